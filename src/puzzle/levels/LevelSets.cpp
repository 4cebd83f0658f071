/*
 * Builds the level-set database from a JSON registry and picks the set that matches the remote
 * variant. Load reads the registry text, and Parse turns each usable entry into a set by loading
 * the level list it names. The controller keeps the database and a plain pointer to the chosen set
 * inside it, so the pointer has to be picked again whenever the database is replaced.
 */
#include "puzzle/levels/LevelSets.h"

#include <nlohmann/json.hpp>

#include "engine/data/AssetPaths.h"
#include "platform/log/Log.h"
#include "puzzle/levels/LevelDataAssets.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfig.h"

namespace Orvel {

namespace LevelSetsReading {
/// The registry names each set's list relative to the game data folder.
constexpr std::string_view GAME_DATA_FOLDER = "GameData/";
constexpr std::string_view FILE_EXTENSION = ".json";
} // namespace LevelSetsReading

std::unique_ptr<LevelSetsDatabase> LevelSetsDatabase::Load(const Engine::AssetPaths& assets, std::string_view path) {
    const std::string file = std::string(path) + std::string(LevelSetsReading::FILE_EXTENSION);
    const std::optional<std::string> text = assets.ReadText(file);
    if (!text) {
        Log::Error("The level-set registry {} is missing", file);
        return nullptr;
    }
    return Parse(assets, *text, file);
}

std::unique_ptr<LevelSetsDatabase> LevelSetsDatabase::Parse(const Engine::AssetPaths& assets, std::string_view json,
                                                            std::string_view source) {
    // With exceptions turned off, a text that does not parse gives a discarded value; that is not
    // an object, so the check below rejects it.
    const nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    const auto sets = root.is_object() ? root.find("LevelsSets") : root.end();
    if (!root.is_object() || sets == root.end() || !sets->is_array()) {
        Log::Error("{}: not a readable level-set registry", source);
        return nullptr;
    }
    auto database = std::make_unique<LevelSetsDatabase>();
    for (const nlohmann::json& entry : *sets) {
        const auto tag = entry.is_object() ? entry.find("LevelsSet") : entry.end();
        const auto list = entry.is_object() ? entry.find("Levels") : entry.end();
        if (!entry.is_object() || tag == entry.end() || !tag->is_number_integer() || list == entry.end() ||
            !list->is_string()) {
            Log::Error("{}: a level set without a tag or a level list is left out", source);
            continue;
        }
        LevelSet set;
        // The tag is cast without a range check, so a number that ELevelsSet does not name is kept
        // and is found only by that same number.
        set.m_LevelsSet = static_cast<ELevelsSet>(tag->get<int>());
        set.m_Levels = LevelDataAssets::LoadList(assets, std::string(LevelSetsReading::GAME_DATA_FOLDER) +
                                                             list->get<std::string>());
        database->m_LevelsSets.push_back(std::move(set));
    }
    return database;
}

// The result points into this database and lives no longer than it does.
const LevelSet* LevelSetsDatabase::GetLevelsSetByType(ELevelsSet set) const {
    for (const LevelSet& candidate : m_LevelsSets) {
        if (candidate.m_LevelsSet == set) {
            return &candidate;
        }
    }
    return nullptr;
}

const std::vector<LevelData>* LevelSetsDatabase::GetLevelsBySet(ELevelsSet set) const {
    const LevelSet* found = GetLevelsSetByType(set);
    return found != nullptr ? &found->m_Levels : nullptr;
}

void LevelSetsController::Initialize(const Engine::AssetPaths& assets) {
    m_RemoteConfig = AdsManager::Instance().GetRemoteConfig();
    if (!m_RemoteConfig) {
        // Reads the remote values of the running services, or none: a missing value reads as 0, set A.
        m_RemoteConfig = std::make_shared<RemoteConfig>();
    }
    // Replacing the database destroys the sets of the previous one, so LoadLevelsSet has to follow
    // to renew the current set. It also needs the configuration chosen above.
    m_Database = LevelSetsDatabase::Load(assets, DATABASE_PATH);
    LoadLevelsSet();
}

void LevelSetsController::LoadLevelsSet() {
    const int variant = m_RemoteConfig ? m_RemoteConfig->LevelSetVariant() : 0;
    // Variant 0 asks for SetA and 1 for SetB. A variant without a matching set gives null; there
    // is no fallback to another set.
    m_CurrentLevelsSet = m_Database ? m_Database->GetLevelsSetByType(static_cast<ELevelsSet>(variant)) : nullptr;
}

} // namespace Orvel
