/*
 * Chooses the audio device: OpenAL when its output opens, otherwise a silent one with the reason
 * logged, so callers get a device in both cases.
 */
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/OpenAlAudioDevice.h"
#include "platform/log/Log.h"

namespace Platform {

std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioSettings& settings) {
    std::string whyNot;
    if (std::unique_ptr<OpenAlAudioDevice> device = OpenAlAudioDevice::Open(settings, whyNot)) {
        return device;
    }
    Log::Warning("No sound: {}; the game plays silently", whyNot);
    return std::make_unique<NullAudioDevice>();
}

} // namespace Platform
