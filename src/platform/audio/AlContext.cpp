/*
 * Opens an OpenAL device with one context on it, either for a real output or for a loopback device
 * whose mix is fetched through Render. Both ways of opening end in CreateContext, which makes the
 * new context current. A failure gives null and puts the reason in whyNot; on success whyNot is
 * not touched. The finished object owns device and context and releases both.
 */
#include "platform/audio/AlContext.h"

#include <fmt/format.h>

namespace Platform {

namespace AlContextDetail {

// Gives null when the library lacks the function. The caller must name the pointer type that
// belongs to the name, as the cast checks nothing.
template <class Function> Function LoadAlcFunction(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

// Every count other than 1 maps to stereo, so the caller has to check the range itself.
ALCenum LoopbackChannels(int channels) {
    return channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT;
}

ALCenum LoopbackType(LoopbackSampleType type) {
    return type == LoopbackSampleType::Int16 ? ALC_SHORT_SOFT : ALC_FLOAT_SOFT;
}

} // namespace AlContextDetail

std::unique_ptr<AlContext> AlContext::OpenOutput(const std::string& deviceName, std::string& whyNot) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        whyNot = deviceName.empty() ? "no default output device" : fmt::format("no output device '{}'", deviceName);
        return nullptr;
    }
    // Without a render function, Render does nothing on this context.
    return CreateContext(device, nullptr, nullptr, whyNot);
}

std::unique_ptr<AlContext> AlContext::OpenLoopback(const LoopbackFormat& format, std::string& whyNot) {
    using namespace AlContextDetail;
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        whyNot = "the OpenAL library has no loopback devices";
        return nullptr;
    }
    auto openLoopback = LoadAlcFunction<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    auto isSupported = LoadAlcFunction<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
    auto render = LoadAlcFunction<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    // Checked before a device is opened, so there is nothing to close on this way out.
    if (!openLoopback || !isSupported || !render) {
        whyNot = "the OpenAL library lacks the loopback functions";
        return nullptr;
    }
    ALCdevice* device = openLoopback(nullptr);
    if (!device) {
        whyNot = "cannot open a loopback device";
        return nullptr;
    }
    const ALCenum channels = LoopbackChannels(format.Channels);
    const ALCenum type = LoopbackType(format.Type);
    // The channel range is tested apart from the library's answer: 6 channels would have been
    // mapped to stereo and could pass as supported. No object owns the device yet, so it has to be
    // closed here.
    if (format.Channels < 1 || format.Channels > 2 ||
        isSupported(device, format.SampleRate, channels, type) != ALC_TRUE) {
        alcCloseDevice(device);
        whyNot = fmt::format("unsupported loopback format: {} Hz, {} channels", format.SampleRate, format.Channels);
        return nullptr;
    }
    // Measurements need the plain mix: no head filtering and no limiter bending the levels.
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 format.SampleRate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 channels,
                                 ALC_FORMAT_TYPE_SOFT,
                                 type,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    return CreateContext(device, attributes, render, whyNot);
}

// Takes over the device in every case: it is closed when no context can be made, and otherwise
// belongs to the result.
std::unique_ptr<AlContext> AlContext::CreateContext(ALCdevice* device, const ALCint* attributes,
                                                    LPALCRENDERSAMPLESSOFT render, std::string& whyNot) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        // The error is kept on the device, so it has to be read before the device is closed.
        whyNot = fmt::format("cannot create a context (error {:#x})", alcGetError(device));
        alcCloseDevice(device);
        return nullptr;
    }
    auto result = std::make_unique<AlContext>(Key{}, device, context, render);
    result->MakeCurrent();
    return result;
}

AlContext::AlContext(Key, ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render)
    : m_Device(device), m_Context(context), m_Render(render) {
}

// The order matters: a context should not be current when it is destroyed, and a device cannot be
// closed while it still has a context. Another context that is current stays so.
AlContext::~AlContext() {
    if (alcGetCurrentContext() == m_Context) {
        alcMakeContextCurrent(nullptr);
    }
    alcDestroyContext(m_Context);
    alcCloseDevice(m_Device);
}

void AlContext::MakeCurrent() const {
    if (alcGetCurrentContext() != m_Context) {
        alcMakeContextCurrent(m_Context);
    }
}

// alIsExtensionPresent asks the current context, so this one is made current first and remains so
// afterwards.
bool AlContext::HasExtension(const char* name) const {
    MakeCurrent();
    return alIsExtensionPresent(name) == AL_TRUE;
}

// Fills out with the next frames of the mix, in the sample type and channels the loopback was
// opened with; out must have room for frames times channels samples. On an output context, or with
// no frames to render, out is left as it was.
void AlContext::Render(void* out, int frames) const {
    if (m_Render && frames > 0) {
        m_Render(m_Device, out, frames);
    }
}

} // namespace Platform
