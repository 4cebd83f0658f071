#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioTypes.h"

namespace Platform {
class AudioDevice;
}

namespace Engine {

/// A sound that sources can play: either held whole in the device's memory (effects) or streamed from its file
/// (music). Its name is the file's name without folder or extension. It must go before the device that loaded it.
class AudioClip {
public:
    struct Options {
        /// Read from the file a little at a time while it plays, instead of whole at load.
        bool Streamed = false;
        /// The clip repeats on every source that plays it, whatever the source's own setting.
        bool Loop = false;
    };

    /// Reads the file's length and, for a clip held in memory, loads it into the device. Nothing (logged) when the
    /// file cannot be read. Without a device the clip knows its length but never sounds.
    static std::shared_ptr<AudioClip> Load(Platform::AudioDevice* device, const std::string& path, Options options);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Name() const { return m_Name; }
    const std::string& Path() const { return m_Path; }
    /// Seconds at normal pitch.
    double Length() const { return m_Length; }
    bool IsStreamed() const { return m_Options.Streamed; }
    bool Loops() const { return m_Options.Loop; }
    Platform::AudioDevice* Device() const { return m_Device; }
    /// The device's clip; empty for a streamed clip.
    Platform::ClipId Id() const { return m_Id; }

private:
    AudioClip(Platform::AudioDevice* device, std::string path, double length, Options options, Platform::ClipId id);

    Platform::AudioDevice* m_Device;
    std::string m_Path;
    std::string m_Name;
    double m_Length;
    Options m_Options;
    Platform::ClipId m_Id;
};

} // namespace Engine
