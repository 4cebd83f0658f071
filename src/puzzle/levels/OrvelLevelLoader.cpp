/*
 * Holds the level lists of the game modes and answers queries about levels and their stages. The
 * two challenge lists are loaded on creation, while the standard list is filled once, on start or
 * at the first query that needs it. Queries go through LevelsOfMode to a list and then search it
 * by level id. Stage texts are not kept: each request for a definition reads and parses its file
 * again.
 */
#include "puzzle/levels/OrvelLevelLoader.h"

#include "engine/data/AssetPaths.h"
#include "platform/log/Log.h"
#include "puzzle/levels/LevelDataAssets.h"
#include "puzzle/levels/OrvelJSONConverter.h"
#include "toolkit/core/ToolkitServices.h"

namespace Orvel {

void OrvelLevelLoader::DescribeFields(Engine::Fields& fields) {
    fields.Optional("ChallengeLevelsList", m_ChallengeLevelsList);
    fields.Optional("LimitedMovesChallengeLevelsList", m_LimitedMovesChallengeLevelsList);
}

const Engine::AssetPaths* OrvelLevelLoader::Assets() {
    // Only a found pointer is remembered; while the services are not there, each call looks for
    // them again.
    if (m_Assets == nullptr) {
        const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::FindCurrent();
        m_Assets = services != nullptr ? services->Paths : nullptr;
    }
    return m_Assets;
}

void OrvelLevelLoader::OnCreate() {
    // The challenge lists are there as soon as the scene is.
    const Engine::AssetPaths* assets = Assets();
    if (assets == nullptr) {
        Log::Error("The level catalogue has no asset folders to read levels from");
        return;
    }
    // An empty list name is allowed and leaves that mode with an empty list, without an error
    // line.
    if (!m_ChallengeLevelsList.IsEmpty()) {
        challengeLevels = LevelDataAssets::LoadList(*assets, m_ChallengeLevelsList.value);
    }
    if (!m_LimitedMovesChallengeLevelsList.IsEmpty()) {
        limitedMovesChallengeLevels = LevelDataAssets::LoadList(*assets, m_LimitedMovesChallengeLevelsList.value);
    }
}

void OrvelLevelLoader::OnStart() {
    SetSceneLifetime();
    InitializeLevels();
}

void OrvelLevelLoader::InitializeLevels() {
    // A query that comes before the first frame (a controller whose first frame runs first) fills the lists too.
    if (m_LevelsInitialized) {
        // Filling the list a second time would replace the elements that pointers from earlier
        // GetLevelData calls refer to.
        return;
    }
    m_LevelsInitialized = true;
    const Engine::AssetPaths* assets = Assets();
    if (assets == nullptr) {
        return;
    }
    levelSetsController.Initialize(*assets);
    const LevelSet* set = levelSetsController.CurrentSet();
    // The levels are copied, so standardLevels does not depend on the lifetime of the database.
    // When no set matches the remote variant, the list is empty.
    standardLevels = set != nullptr ? set->Levels() : std::vector<LevelData>{};
}

const std::vector<LevelData>* OrvelLevelLoader::LevelsOfMode(EGameMode gameMode) {
    switch (gameMode) {
    case EGameMode::Level:
    case EGameMode::Hard:
        // The hard mode plays the same levels as the standard one.
        InitializeLevels();
        return &standardLevels;
    case EGameMode::TimeChallenge:
        return &challengeLevels;
    case EGameMode::TapChallenge:
        return &limitedMovesChallengeLevels;
    default:
        // Any and the two auto-play modes have no list here. Null makes the searches that follow
        // find no level, just as an empty list would.
        return nullptr;
    }
}

const LevelData* OrvelLevelLoader::GetLevelData(EGameMode gameMode, int levelId) {
    return GetLevelDataForLevel(LevelsOfMode(gameMode), gameMode, levelId);
}

// Levels are matched by their id and not by their place in the list, so ids may have gaps and come
// in any order; if two levels share an id, the first one is found. The result points into the
// given list.
const LevelData* OrvelLevelLoader::GetLevelDataForLevel(const std::vector<LevelData>* levels, EGameMode /*gameMode*/,
                                                        int levelId) {
    if (levels == nullptr) {
        return nullptr;
    }
    for (const LevelData& level : *levels) {
        if (level.levelId == levelId) {
            return &level;
        }
    }
    return nullptr;
}

// An unknown level, a stage out of range, an unreadable file and absent asset folders all give the
// empty record, which the caller can recognise with IsEmpty.
LevelDefiniton OrvelLevelLoader::GetLevelDefiniton(EGameMode gameMode, int levelId, int stageNumber) {
    const LevelData* data = GetLevelData(gameMode, levelId);
    const Engine::AssetPaths* assets = Assets();
    return assets != nullptr ? GetLevelDefinition(*assets, data, levelId, stageNumber) : LevelDefiniton{};
}

LevelDefiniton OrvelLevelLoader::GetLevelDefinition(const Engine::AssetPaths& assets, const LevelData* data,
                                                    int /*levelId*/, int stageNumber) {
    if (data == nullptr) {
        return {};
    }
    const std::optional<std::string> text = LevelDataAssets::ReadStage(assets, *data, stageNumber);
    if (!text) {
        return {};
    }
    // The index is in range here, because ReadStage gives no text for a stage number outside the
    // list. The path serves as the source name in error lines.
    return OrvelJSONConverter::ConvertToLevelDefinition(*text, data->jsonLevelData[static_cast<size_t>(stageNumber)]);
}

int OrvelLevelLoader::GetStagesCount(EGameMode gameMode, int levelId) {
    const LevelData* data = GetLevelData(gameMode, levelId);
    return data != nullptr ? static_cast<int>(data->jsonLevelData.size()) : 0;
}

// Only the list is consulted, not the stage file. With three stages listed, 0 to 2 are contained
// and 3 is not.
bool OrvelLevelLoader::ContainsLevel(EGameMode gameMode, int levelId, int stageNumber) {
    const LevelData* data = GetLevelData(gameMode, levelId);
    // A negative stage is no stage: it would build an empty board, which counts as won.
    return data != nullptr && stageNumber >= 0 && stageNumber < static_cast<int>(data->jsonLevelData.size());
}

// An unknown level gives 0, but a known level whose text states no minimum gives -1, so a caller
// that adds up results has to tell these apart.
int OrvelLevelLoader::GetSumOfRequiredTapsFromLevel(EGameMode gameMode, int levelId) {
    const LevelData* data = GetLevelData(gameMode, levelId);
    return data != nullptr ? data->minMovesRequired : 0;
}

} // namespace Orvel
