/*
 * Makes clips and gives back what they hold: with a device, an unstreamed clip is loaded into it
 * and unloaded on destruction, while other clips only have their file's length read.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundFile.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(Platform::AudioDevice* device, const std::string& path, Options options) {
    Platform::ClipId id;
    double length = 0.0;
    if (device != nullptr && !options.Streamed) {
        id = device->LoadClip(path);
        if (!id.IsValid()) {
            return nullptr;
        }
        length = device->ClipSeconds(id);
    } else {
        const std::optional<double> seconds = Platform::SoundFileSeconds(path);
        if (!seconds) {
            return nullptr;
        }
        length = *seconds;
    }
    // The constructor is private, which rules out make_shared.
    return std::shared_ptr<AudioClip>(new AudioClip(device, path, length, options, id));
}

// The name is taken from m_Path, not from the parameter already moved away, so m_Path must stay
// declared before m_Name.
AudioClip::AudioClip(Platform::AudioDevice* device, std::string path, double length, Options options,
                     Platform::ClipId id)
    : m_Device(device), m_Path(std::move(path)), m_Name(std::filesystem::path(m_Path).stem().string()),
      m_Length(length), m_Options(options), m_Id(id) {
}

AudioClip::~AudioClip() {
    if (m_Device != nullptr && m_Id.IsValid()) {
        m_Device->UnloadClip(m_Id);
    }
}

} // namespace Engine
