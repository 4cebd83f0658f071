#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {
class AssetPaths;
}

namespace Platform {
class AudioDevice;
}

namespace Orvel {

/// One row of a sound bank: the name callers play it by, its clip and its volume.
struct SoundDefinition {
    std::string Name;
    /// Empty while its file is missing (a track waiting for its download).
    std::shared_ptr<Engine::AudioClip> AudioClip;
    /// Applied to the source only when above 0.
    float Volume = 0.0f;
    /// The file, relative to the sound manifest's folder.
    std::string File;
    bool Loop = false;
};

/// An ordered list of sound rows.
class SoundBankDefinition {
public:
    std::vector<SoundDefinition> SoundDefinitions;

    /// The first row of that exact name, or null.
    SoundDefinition* GetSoundDefinition(std::string_view name);
    const SoundDefinition* GetSoundDefinition(std::string_view name) const;
};

/// The sound manifest: the bank of effects ("effects") and the bank of music ("music"), each an ordered list of
/// rows {name, file, volume, loop} with files relative to the manifest. A bank that the file lacks stays absent.
struct SoundBankFile {
    std::optional<SoundBankDefinition> Effects;
    std::optional<SoundBankDefinition> Music;

    /// Reads the manifest's text; logs what is wrong (naming `fileName`) and keeps what could be read.
    static SoundBankFile Parse(std::string_view text, std::string_view fileName);
    /// Reads the manifest from the asset folders and loads every clip it names: effects whole into the device,
    /// music as streams. A missing or broken manifest gives no banks; a missing clip file leaves its row empty.
    static SoundBankFile Load(const Engine::AssetPaths& paths, std::string_view fileName,
                              Platform::AudioDevice* device);
};

} // namespace Orvel
