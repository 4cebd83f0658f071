/*
 * Forwards the master volume to the sound device, looked up again on each call; no volume is kept
 * here, so one set without a device is lost.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Runtime.h"
#include "platform/audio/AudioDevice.h"

namespace Engine {

float AudioListener::Volume(const Runtime& runtime) {
    const Platform::AudioDevice* device = runtime.GetService<Platform::AudioDevice>();
    return device != nullptr ? device->MasterVolume() : 1.0f;
}

void AudioListener::SetVolume(Runtime& runtime, float volume) {
    if (Platform::AudioDevice* device = runtime.GetService<Platform::AudioDevice>()) {
        device->SetMasterVolume(volume);
    }
}

} // namespace Engine
