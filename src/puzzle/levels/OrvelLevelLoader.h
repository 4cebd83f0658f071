#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"
#include "puzzle/levels/EGameMode.h"
#include "puzzle/levels/LevelDefiniton.h"
#include "puzzle/levels/LevelSets.h"
#include "toolkit/core/Singleton.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

/// The level catalogue of a game scene: which level asset is level n of a mode, its stages and their records,
/// its fewest taps, and how many levels each mode has. The standard and hard modes play the level set that the
/// remote configuration picks; the two challenges play the lists that the scene names.
class OrvelLevelLoader final : public ZarnTools::Singleton<OrvelLevelLoader> {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "Orvel.OrvelLevelLoader";

    static constexpr int StandardLevelNum = 130;
    static constexpr int LimitedMovesChallengeLevelNum = 24;
    static constexpr int TimeChallengeLevelNum = 20;
    static constexpr int HardLevelNum = 130;

    static constexpr std::string_view PREFAB_ASSETS_PATH = "Prefabs/Levels/";
    static constexpr std::string_view PREFAB_ASSETS_TAP_PATH = "Prefabs/Levels/TapChallenge/";
    static constexpr std::string_view PREFAB_ASSETS_TIME_PATH = "Prefabs/Levels/TimeChallenge/";
    static constexpr std::string_view PREFAB_ASSETS_HARD_PATH = "Prefabs/Levels/";
    static constexpr std::string_view LEVEL_ASSETS_PATH = "GameData/JSONLevels/Standard/";
    static constexpr std::string_view LEVEL_ASSETS_TAP_PATH = "GameData/JSONLevels/TapChallenge/";
    static constexpr std::string_view LEVEL_ASSETS_TIME_PATH = "GameData/JSONLevels/TimeChallenge/";
    static constexpr std::string_view LEVEL_ASSETS_HARD_PATH = "GameData/JSONLevels/Standard/";
    static constexpr std::string_view PREFAB_PATH_FORMAT = "{0}{1}";
    static constexpr std::string_view DEFAULT_LEVEL_NAME_FORMAT = "Level_{0}";
    static constexpr std::string_view TAP_CHALL_LEVEL_PREFAB_FORMAT = "TpC_Level_{0}";
    static constexpr std::string_view HARD_LEVEL_PREFAB_FORMAT = "Level_{0}";
    static constexpr std::string_view DEFAULT_LEVEL_DATA_FORMAT = "Standard_Level_{0}";
    static constexpr std::string_view TIME_CHALL_LEVEL_DATA_FORMAT = "Challenge_Level_{0}";
    static constexpr std::string_view TAP_CHALL_LEVEL_DATA_FORMAT = "LimitedMoves_Level_{0}";
    static constexpr std::string_view HARD_LEVEL_DATA_FORMAT = "Standard_Level_{0}";
    static constexpr std::string_view GAMETYPE_LEVEL_PATH_FORMAT = "{0}/{1}";
    static constexpr std::string_view DEFAULT_HINT_NAME_FORMAT = "{0}_Hint";
    static constexpr std::string_view HINT_PATH = "LevelSolutions/";
    static constexpr std::string_view LEVELDATA_PATH_STANDARD = "GameData/PipeGame/Levels/StandardLevels/";
    static constexpr std::string_view LEVELDATA_PATH_TIME_CHALLENGE = "GameData/PipeGame/Levels/ChallengeLevels/";
    static constexpr std::string_view LEVELDATA_PATH_TAP_CHALLENGE =
        "GameData/PipeGame/Levels/LimitedMovesChallengeLevels/";
    static constexpr std::string_view LEVELDATA_PATH_HARD_MODE = "GameData/PipeGame/Levels/StandardLevels/";
    static constexpr std::string_view JSON_SAVE_PATH = "Assets/Resources/GameData/JSONLevels";
    static constexpr std::string_view JSON_RESOURCE_PATH = "GameData/JSONLevels";
    /// The level list of each data folder: a level asset "<data folder><name>" is the entry of that name.
    static constexpr std::string_view STANDARD_LEVELS_LIST = "GameData/JSONLevels/Standard/Levels.json";
    static constexpr std::string_view TIME_CHALLENGE_LEVELS_LIST = "GameData/JSONLevels/TimeChallenge/Levels.json";
    static constexpr std::string_view TAP_CHALLENGE_LEVELS_LIST = "GameData/JSONLevels/TapChallenge/Levels.json";

    void DescribeFields(Engine::Fields& fields) override;

    /// The asset folders to read from; by default those of the runtime's toolkit services.
    void SetAssets(const Engine::AssetPaths* assets) { m_Assets = assets; }
    /// The level lists of the two challenges, as a scene sets them; read when the catalogue is created.
    void SetChallengeLevelLists(Engine::TextFileName time, Engine::TextFileName tap) {
        m_ChallengeLevelsList = std::move(time);
        m_LimitedMovesChallengeLevelsList = std::move(tap);
    }

    const LevelData* GetLevelData(EGameMode gameMode, int levelId);
    /// The first level of the list with this number, or none.
    static const LevelData* GetLevelDataForLevel(const std::vector<LevelData>* levels, EGameMode gameMode, int levelId);
    LevelDefiniton GetLevelDefiniton(EGameMode gameMode, int levelId, int stageNumber);
    /// The record of one stage, read anew; the empty record when the level or the stage does not exist.
    static LevelDefiniton GetLevelDefinition(const Engine::AssetPaths& assets, const LevelData* data, int levelId,
                                             int stageNumber);
    int GetStagesCount(EGameMode gameMode, int levelId);
    bool ContainsLevel(EGameMode gameMode, int levelId, int stageNumber);
    int GetSumOfRequiredTapsFromLevel(EGameMode gameMode, int levelId);

    /// The level count of a game type (a `GameType` value).
    static int GetTotalLevelCount(int gameMode);
    /// The mode of a game id: every id that is not standard, time challenge or hard counts as the tap challenge.
    static EGameMode GetGameMode(int gameId);
    static std::string GetLevelName(int game, int level);
    static std::string GetLevelDataName(int game, int level);
    static std::string_view GetLevelDataDirectory(int game);
    static std::string_view GetLevelDataPath(EGameMode gameMode);
    static std::string_view GetLevelPrefabDirs(int game);
    static std::string_view GetJsonLevelDirectory(int game);
    static int GetInitLevel(int game);
    static std::string_view GetLevelPrefix(EGameMode mode);

    /// A level asset by its resource path, a mode's data folder followed by the asset's name, such as
    /// "GameData/PipeGame/Levels/ChallengeLevels/Challenge_Level_3"; none when no level carries that name.
    static std::optional<LevelData> LoadLevelDataAsset(const Engine::AssetPaths& assets, std::string_view path);

    const std::vector<LevelData>& StandardLevels() const { return standardLevels; }
    const std::vector<LevelData>& ChallengeLevels() const { return challengeLevels; }
    const std::vector<LevelData>& LimitedMovesChallengeLevels() const { return limitedMovesChallengeLevels; }
    LevelSetsController& GetLevelSetsController() { return levelSetsController; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// Fills the standard and hard lists from the current level set, once.
    void InitializeLevels();
    const Engine::AssetPaths* Assets();
    const std::vector<LevelData>* LevelsOfMode(EGameMode gameMode);

    LevelSetsController levelSetsController;
    std::vector<LevelData> standardLevels;
    std::vector<LevelData> challengeLevels;
    std::vector<LevelData> limitedMovesChallengeLevels;
    /// The level lists of the two challenges, as the scene names them.
    Engine::TextFileName m_ChallengeLevelsList;
    Engine::TextFileName m_LimitedMovesChallengeLevelsList;
    const Engine::AssetPaths* m_Assets = nullptr;
    bool m_LevelsInitialized = false;
};

} // namespace Orvel
