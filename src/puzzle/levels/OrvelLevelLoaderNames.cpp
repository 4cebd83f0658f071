/*
 * Answers questions about a game id or mode from fixed tables and finds one level asset by its
 * path. Functions that pick a count, name format or folder by raw game id go through ByGame, where
 * an id without a column of its own takes the last, standard one. GetGameMode has its own switch
 * and sends such an id to the tap challenge, so its result cannot stand in for the ByGame columns.
 * Only LoadLevelDataAsset reads assets; the rest depend on their arguments alone.
 */
#include <fmt/format.h>

#include "platform/log/Log.h"
#include "progression/progress/GameType.h"
#include "puzzle/levels/LevelDataAssets.h"
#include "puzzle/levels/OrvelLevelLoader.h"

// The catalogue's answers that need no scene: level counts, modes of game ids, names and folders.
namespace Orvel {

namespace LevelNames {

std::string Format(std::string_view format, int level) {
    // The format is picked at run time, so fmt cannot check it while compiling; a malformed format
    // constant would throw fmt::format_error here.
    return fmt::format(fmt::runtime(format), level);
}

/// The four columns of the name and folder tables: time challenge, tap challenge, hard, and every other game.
template <class T> T ByGame(int game, T time, T tap, T hard, T other) {
    switch (static_cast<GameType>(game)) {
    case GameType::OrvelTimeChallenge:
        return time;
    case GameType::OrvelTapChallenge:
        return tap;
    case GameType::Hard:
        return hard;
    default:
        return other;
    }
}

} // namespace LevelNames

int OrvelLevelLoader::GetTotalLevelCount(int gameMode) {
    return LevelNames::ByGame(gameMode, TimeChallengeLevelNum, LimitedMovesChallengeLevelNum, HardLevelNum,
                              StandardLevelNum);
}

EGameMode OrvelLevelLoader::GetGameMode(int gameId) {
    switch (static_cast<GameType>(gameId)) {
    case GameType::OrvelStandard:
        return EGameMode::Level;
    case GameType::OrvelTimeChallenge:
        return EGameMode::TimeChallenge;
    case GameType::Hard:
        return EGameMode::Hard;
    default:
        return EGameMode::TapChallenge;
    }
}

std::string OrvelLevelLoader::GetLevelName(int game, int level) {
    // The time challenge shares the default format: level 3 is "Level_3" there and in the standard
    // and hard games, but "TpC_Level_3" in the tap challenge.
    return LevelNames::Format(LevelNames::ByGame(game, DEFAULT_LEVEL_NAME_FORMAT, TAP_CHALL_LEVEL_PREFAB_FORMAT,
                                                 HARD_LEVEL_PREFAB_FORMAT, DEFAULT_LEVEL_NAME_FORMAT),
                              level);
}

std::string OrvelLevelLoader::GetLevelDataName(int game, int level) {
    // Unlike the prefab names, these differ for the time challenge: level 3 gives
    // "Challenge_Level_3", "LimitedMoves_Level_3" for the tap challenge, and "Standard_Level_3"
    // for hard and all other ids.
    return LevelNames::Format(LevelNames::ByGame(game, TIME_CHALL_LEVEL_DATA_FORMAT, TAP_CHALL_LEVEL_DATA_FORMAT,
                                                 HARD_LEVEL_DATA_FORMAT, DEFAULT_LEVEL_DATA_FORMAT),
                              level);
}

std::string_view OrvelLevelLoader::GetLevelDataDirectory(int game) {
    return LevelNames::ByGame(game, LEVELDATA_PATH_TIME_CHALLENGE, LEVELDATA_PATH_TAP_CHALLENGE,
                              LEVELDATA_PATH_HARD_MODE, LEVELDATA_PATH_STANDARD);
}

std::string_view OrvelLevelLoader::GetLevelDataPath(EGameMode gameMode) {
    switch (gameMode) {
    case EGameMode::TimeChallenge:
        return LEVELDATA_PATH_TIME_CHALLENGE;
    case EGameMode::TapChallenge:
        return LEVELDATA_PATH_TAP_CHALLENGE;
    case EGameMode::Hard:
        return LEVELDATA_PATH_HARD_MODE;
    default:
        return LEVELDATA_PATH_STANDARD;
    }
}

std::string_view OrvelLevelLoader::GetLevelPrefabDirs(int game) {
    return LevelNames::ByGame(game, PREFAB_ASSETS_TIME_PATH, PREFAB_ASSETS_TAP_PATH, PREFAB_ASSETS_HARD_PATH,
                              PREFAB_ASSETS_PATH);
}

std::string_view OrvelLevelLoader::GetJsonLevelDirectory(int game) {
    return LevelNames::ByGame(game, LEVEL_ASSETS_TIME_PATH, LEVEL_ASSETS_TAP_PATH, LEVEL_ASSETS_HARD_PATH,
                              LEVEL_ASSETS_PATH);
}

int OrvelLevelLoader::GetInitLevel(int game) {
    constexpr int HARD_INIT_LEVEL = 9;
    return game == static_cast<int>(GameType::Hard) ? HARD_INIT_LEVEL : 0;
}

std::string_view OrvelLevelLoader::GetLevelPrefix(EGameMode mode) {
    // Put before "Level_5", the tap prefix gives "TpC_Level_5", the name GetLevelName builds, so
    // it must change together with TAP_CHALL_LEVEL_PREFAB_FORMAT.
    return mode == EGameMode::TapChallenge ? "TpC_" : "";
}

std::optional<LevelData> OrvelLevelLoader::LoadLevelDataAsset(const Engine::AssetPaths& assets, std::string_view path) {
    struct Folder {
        std::string_view dataFolder;
        std::string_view list;
    };
    // The standard and hard folders name the first level set; both sets carry the same asset names.
    const Folder folders[] = {
        {LEVELDATA_PATH_STANDARD, STANDARD_LEVELS_LIST},
        {LEVELDATA_PATH_TIME_CHALLENGE, TIME_CHALLENGE_LEVELS_LIST},
        {LEVELDATA_PATH_TAP_CHALLENGE, TAP_CHALLENGE_LEVELS_LIST},
    };
    for (const Folder& folder : folders) {
        if (!path.starts_with(folder.dataFolder)) {
            continue;
        }
        // The folder constants end in "/", so the rest is the bare asset name:
        // "GameData/PipeGame/Levels/ChallengeLevels/Challenge_Level_3" leaves "Challenge_Level_3",
        // which must equal an entry's name exactly.
        const std::string_view name = path.substr(folder.dataFolder.size());
        for (LevelData& level : LevelDataAssets::LoadList(assets, folder.list)) {
            if (level.name == name) {
                return std::move(level);
            }
        }
        // No folder in the table is a prefix of another, so once one has matched, the remaining
        // rows cannot. An unknown folder and an unknown name both end in the error below.
        break;
    }
    Log::Error("No level asset at {}", path);
    return std::nullopt;
}

} // namespace Orvel
