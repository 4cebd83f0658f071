/*
 * Turns a JSON manifest into up to two sound banks and loads their clips. Parse reads the text
 * alone and needs no audio device; Load adds the file access and then fills each row's clip. Bad
 * rows and absent files are logged and passed over, so one mistake does not cost the rest of the
 * bank.
 */
#include "toolkit/audio/SoundBankDefinition.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/data/AssetPaths.h"
#include "platform/log/Log.h"

namespace Orvel {
namespace SoundBankFormat {

constexpr const char* EFFECTS = "effects";
constexpr const char* MUSIC = "music";

// A value of the wrong type counts as absent: a volume written as the string "0.5" yields the
// fallback.
float NumberOr(const nlohmann::json& row, const char* key, float fallback) {
    const auto found = row.find(key);
    return found != row.end() && found->is_number() ? found->get<float>() : fallback;
}

bool BoolOr(const nlohmann::json& row, const char* key, bool fallback) {
    const auto found = row.find(key);
    return found != row.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

std::string TextOr(const nlohmann::json& row, const char* key) {
    const auto found = row.find(key);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// An absent key gives no bank and no message, since a manifest may hold just one of the two; a key
// that is not a list is logged. An empty list still gives a bank, with no rows.
std::optional<SoundBankDefinition> ReadBank(const nlohmann::json& root, const char* key, std::string_view fileName) {
    const auto found = root.find(key);
    if (found == root.end()) {
        return std::nullopt;
    }
    if (!found->is_array()) {
        Log::Error("Sound manifest {}: '{}' is not a list", fileName, key);
        return std::nullopt;
    }
    SoundBankDefinition bank;
    for (const nlohmann::json& row : *found) {
        if (!row.is_object() || TextOr(row, "name").empty()) {
            Log::Error("Sound manifest {}: a row of '{}' has no name", fileName, key);
            continue;
        }
        SoundDefinition definition;
        definition.Name = TextOr(row, "name");
        definition.File = TextOr(row, "file");
        definition.Volume = NumberOr(row, "volume", 0.0f);
        definition.Loop = BoolOr(row, "loop", false);
        bank.SoundDefinitions.push_back(std::move(definition));
    }
    return bank;
}

// Files are resolved relative to the manifest's own folder: "a.ogg" listed in "audio/bank.json" is
// sought as "audio/a.ogg". A row without a file, or whose file is not found, keeps an empty clip.
void LoadClips(SoundBankDefinition& bank, const Engine::AssetPaths& paths, const std::filesystem::path& folder,
               Platform::AudioDevice* device, bool streamed) {
    for (SoundDefinition& row : bank.SoundDefinitions) {
        if (row.File.empty()) {
            continue;
        }
        const auto file = paths.Resolve((folder / row.File).generic_string());
        if (!file) {
            Log::Warning("The sound file {} of '{}' is missing; it stays silent", row.File, row.Name);
            continue;
        }
        row.AudioClip = Engine::AudioClip::Load(device, file->string(), {streamed, row.Loop});
    }
}

} // namespace SoundBankFormat

// Returns the first match if names repeat. The pointer refers into the vector and is invalidated
// when the vector reallocates.
SoundDefinition* SoundBankDefinition::GetSoundDefinition(std::string_view name) {
    for (SoundDefinition& row : SoundDefinitions) {
        if (row.Name == name) {
            return &row;
        }
    }
    return nullptr;
}

const SoundDefinition* SoundBankDefinition::GetSoundDefinition(std::string_view name) const {
    // The cast is sound because the other overload modifies nothing, and the result becomes const
    // again on return.
    return const_cast<SoundBankDefinition*>(this)->GetSoundDefinition(name);
}

SoundBankFile SoundBankFile::Parse(std::string_view text, std::string_view fileName) {
    // The last argument turns exceptions off; malformed text then yields a discarded value, which
    // is not an object and takes the error path below.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Log::Error("Sound manifest {} is not a JSON object", fileName);
        return {};
    }
    return {SoundBankFormat::ReadBank(root, SoundBankFormat::EFFECTS, fileName),
            SoundBankFormat::ReadBank(root, SoundBankFormat::MUSIC, fileName)};
}

SoundBankFile SoundBankFile::Load(const Engine::AssetPaths& paths, std::string_view fileName,
                                  Platform::AudioDevice* device) {
    const std::optional<std::string> text = paths.ReadText(fileName);
    if (!text) {
        Log::Error("Sound manifest {} cannot be read", fileName);
        return {};
    }
    SoundBankFile banks = Parse(*text, fileName);
    const std::filesystem::path folder = std::filesystem::path(std::string(fileName)).parent_path();
    if (banks.Effects) {
        // Effects are loaded with the streamed flag off, the music bank with it on.
        SoundBankFormat::LoadClips(*banks.Effects, paths, folder, device, false);
    }
    if (banks.Music) {
        SoundBankFormat::LoadClips(*banks.Music, paths, folder, device, true);
    }
    return banks;
}

} // namespace Orvel
