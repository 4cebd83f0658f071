/*
 * Runs the OpenAL mixer into memory and hands out the mix as interleaved floats or 16-bit samples.
 * The format given at opening is kept, and both kinds of render go through one helper that checks
 * the sample type against it and turns a sample count into frames. Sounds advance only as frames
 * are rendered, so fades and streams need rendering between updates to move on.
 */
#include "platform/audio/LoopbackAudioDevice.h"

#include <algorithm>

#include "platform/audio/AlContext.h"
#include "platform/log/Log.h"

namespace Platform {

std::unique_ptr<LoopbackAudioDevice> LoopbackAudioDevice::Open(const LoopbackFormat& format,
                                                               const AudioSettings& settings) {
    std::string whyNot;
    std::unique_ptr<AlContext> context = AlContext::OpenLoopback(format, whyNot);
    if (!context) {
        Log::Error("Cannot open a loopback sound device: {}", whyNot);
        return nullptr;
    }
    return std::make_unique<LoopbackAudioDevice>(std::move(context), format, settings);
}

LoopbackAudioDevice::LoopbackAudioDevice(std::unique_ptr<AlContext> context, const LoopbackFormat& format,
                                         const AudioSettings& settings)
    : OpenAlAudioDevice(std::move(context), settings), m_Format(format) {
}

void LoopbackAudioDevice::Render(std::span<float> interleaved) {
    // On a mismatch the helper returns without touching the memory, so the silence has to be
    // written here first.
    if (m_Format.Type != LoopbackSampleType::Float32) {
        std::fill(interleaved.begin(), interleaved.end(), 0.0f);
    }
    RenderInto(interleaved.data(), interleaved.size(), LoopbackSampleType::Float32);
}

void LoopbackAudioDevice::Render(std::span<std::int16_t> interleaved) {
    if (m_Format.Type != LoopbackSampleType::Int16) {
        std::fill(interleaved.begin(), interleaved.end(), std::int16_t{0});
    }
    RenderInto(interleaved.data(), interleaved.size(), LoopbackSampleType::Int16);
}

void LoopbackAudioDevice::RenderInto(void* out, std::size_t samples, LoopbackSampleType type) {
    if (type != m_Format.Type) {
        Log::Error("A loopback device renders one sample type only; this one was opened for the other");
        return;
    }
    // The span counts samples over all channels, but the mixer counts frames: 960 stereo samples
    // are 480 frames, or 10 ms at 48000 Hz.
    Context().Render(out, static_cast<int>(samples / static_cast<std::size_t>(m_Format.Channels)));
}

} // namespace Platform
