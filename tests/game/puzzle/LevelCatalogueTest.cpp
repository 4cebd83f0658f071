/*
 * Checks the level catalogue against the shipped assets: level counts, names and stages for the
 * game modes, the level set chosen by a remote value, and the answers for levels that do not
 * exist. The fixture's Open puts an OrvelLevelLoader on an object of a small runtime and steps it
 * once, after which tests query it by mode, level and stage. Levels are numbered from 1 and stages
 * from 0. The plain tests at the end need no scene and cover lookup by number, numbers in file
 * names and solving stages again.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/data/AssetPaths.h"
#include "platform/remote/RemoteValues.h"
#include "progression/progress/GameType.h"
#include "puzzle/levels/OrvelJSONConverter.h"
#include "puzzle/levels/OrvelLevelLoader.h"
#include "puzzle/levels/idle/LevelUtils.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfig.h"
#include "toolkit/core/Statics.h"
#include "toolkit/core/ToolkitServices.h"

namespace Orvel {
namespace {

/// A game scene's catalogue over the shipped assets, with a remote level-set variant when one is given.
class LevelCatalogueTest : public ::testing::Test {
protected:
    LevelCatalogueTest() {
        assets.AddRoot(ORVEL_TEST_DATA "/../../assets");
        services.Paths = &assets;
        runtime.AddSystem(services);
    }

    // Gives a loader that has been active for one frame. A variant is published before the loader
    // exists; without one the remote config is left as it stands, so an earlier variant is not
    // cleared.
    OrvelLevelLoader& Open(std::optional<int> variant = std::nullopt, bool challengeScene = true) {
        if (variant) {
            remoteValues.ActivateDocument(fmt::format(R"({{"level_set_variant": {}}})", *variant));
            AdsManager::Instance().SetRemoteConfig(std::make_shared<RemoteConfig>(&remoteValues));
        }
        Engine::Object& object = runtime.CreateObject("Catalogue");
        // Kept inactive until the challenge lists are set, so the loader has them when its object
        // becomes active.
        object.SetActive(false);
        OrvelLevelLoader& loader = object.AddComponent<OrvelLevelLoader>();
        if (challengeScene) {
            loader.SetChallengeLevelLists({std::string(OrvelLevelLoader::TIME_CHALLENGE_LEVELS_LIST)},
                                          {std::string(OrvelLevelLoader::TAP_CHALLENGE_LEVELS_LIST)});
        }
        object.SetActive(true);
        runtime.Step(1.0f / 60);
        return loader;
    }

    // Declared first and so destroyed last: the statics are reset after the runtime and the
    // services are gone. For the same reason the runtime, declared last, goes before the paths and
    // services it was given.
    struct StaticsReset {
        ~StaticsReset() { ZarnTools::ResetStatics(); }
    } statics;
    Engine::AssetPaths assets;
    ZarnTools::ToolkitServices services;
    Platform::RemoteValues remoteValues;
    Engine::Runtime runtime;
};

// The catalogue and the shipped data agree: every mode holds its level count, named as the catalogue names its
// level assets, and each of them is found again by its asset path.
TEST_F(LevelCatalogueTest, EveryModeShipsItsLevelsUnderTheNamesTheCatalogueGives) {
    OrvelLevelLoader& loader = Open();
    const struct {
        GameType game;
        EGameMode mode;
    } modes[] = {
        {GameType::OrvelStandard, EGameMode::Level},
        {GameType::Hard, EGameMode::Hard},
        {GameType::OrvelTimeChallenge, EGameMode::TimeChallenge},
        {GameType::OrvelTapChallenge, EGameMode::TapChallenge},
    };
    for (const auto& m : modes) {
        const int game = GameId(m.game);
        const int count = OrvelLevelLoader::GetTotalLevelCount(game);
        EXPECT_EQ(OrvelLevelLoader::GetGameMode(game), m.mode);
        for (int level = 1; level <= count; ++level) {
            const LevelData* data = loader.GetLevelData(m.mode, level);
            ASSERT_NE(data, nullptr) << game << " " << level;
            EXPECT_EQ(data->name, OrvelLevelLoader::GetLevelDataName(game, level));
            ASSERT_TRUE(loader.ContainsLevel(m.mode, level, 0));
            // The stage count is itself one past the last stage: a level of two stages has 0 and
            // 1, and 2 must be refused.
            EXPECT_FALSE(loader.ContainsLevel(m.mode, level, loader.GetStagesCount(m.mode, level)));
            const std::optional<LevelData> asset = OrvelLevelLoader::LoadLevelDataAsset(
                assets, std::string(OrvelLevelLoader::GetLevelDataDirectory(game)) + data->name);
            ASSERT_TRUE(asset.has_value()) << data->name;
            EXPECT_EQ(asset->minMovesRequired, data->minMovesRequired) << data->name;
        }
        EXPECT_FALSE(loader.ContainsLevel(m.mode, count + 1, 0)) << game;
        EXPECT_EQ(loader.GetStagesCount(m.mode, count + 1), 0) << game;
    }
    // Odd ids get an answer, not an error: the Invalid type counts 130 levels, and 3 and -1 both
    // give TapChallenge. A caller that needs a valid game must check the id itself.
    EXPECT_EQ(OrvelLevelLoader::GetTotalLevelCount(GameId(GameType::Invalid)), 130);
    EXPECT_EQ(OrvelLevelLoader::GetGameMode(3), EGameMode::TapChallenge);
    EXPECT_EQ(OrvelLevelLoader::GetGameMode(-1), EGameMode::TapChallenge);
}

TEST_F(LevelCatalogueTest, AStageIsReadFromItsTextAndMissingOnesAnswerEmpty) {
    OrvelLevelLoader& loader = Open();
    const LevelDefiniton first = loader.GetLevelDefiniton(EGameMode::TimeChallenge, 1, 0);
    EXPECT_EQ(first.Solutions.size(), static_cast<size_t>(BOARD_CELLS));
    EXPECT_FALSE(first.PipeInfos.empty());
    EXPECT_EQ(loader.GetSumOfRequiredTapsFromLevel(EGameMode::TapChallenge, 1),
              loader.GetLevelData(EGameMode::TapChallenge, 1)->minMovesRequired);
    // Three ways to miss: a level past the 130 of the mode, a second stage in a level that has
    // one, and a mode that holds no levels. Each gives the empty record, so callers test IsEmpty.
    EXPECT_TRUE(loader.GetLevelDefiniton(EGameMode::Level, 131, 0).IsEmpty());
    EXPECT_TRUE(loader.GetLevelDefiniton(EGameMode::Level, 1, 1).IsEmpty());
    EXPECT_TRUE(loader.GetLevelDefiniton(EGameMode::Any, 1, 0).IsEmpty());
    EXPECT_EQ(loader.GetSumOfRequiredTapsFromLevel(EGameMode::AutoPlayLevel, 1), 0);
    // A negative stage would build an empty board, which the victory test counts as won.
    EXPECT_FALSE(loader.ContainsLevel(EGameMode::Level, 1, -1));
    EXPECT_FALSE(OrvelLevelLoader::LoadLevelDataAsset(assets, "GameData/PipeGame/Levels/ChallengeLevels/Nothing"));
}

TEST_F(LevelCatalogueTest, TheRemoteVariantPicksTheLevelSet) {
    const auto sets = LevelSetsDatabase::Load(assets, LevelSetsController::DATABASE_PATH);
    ASSERT_NE(sets, nullptr);
    const std::vector<LevelData>* setA = sets->GetLevelsBySet(ELevelsSet::SetA);
    const std::vector<LevelData>* setB = sets->GetLevelsBySet(ELevelsSet::SetB);
    ASSERT_TRUE(setA != nullptr && setB != nullptr);
    // With equal sets, the cases below would pass whichever one the loader had picked.
    ASSERT_NE(*setA, *setB) << "the two sets differ";
    // The case without a variant has to come first, as the config set by a later case would still
    // apply to it. Variant 7 names no set and leaves both the standard and the hard levels empty,
    // with no fallback to set A.
    const struct {
        std::optional<int> variant;
        const std::vector<LevelData>* levels;
    } cases[] = {{std::nullopt, setA}, {0, setA}, {1, setB}, {7, nullptr}};
    for (const auto& c : cases) {
        OrvelLevelLoader& loader = Open(c.variant);
        EXPECT_EQ(loader.StandardLevels(), c.levels != nullptr ? *c.levels : std::vector<LevelData>{});
        EXPECT_EQ(loader.GetLevelData(EGameMode::Hard, 1) != nullptr, c.levels != nullptr);
        // The old loader is destroyed and a frame stepped before the next case opens its own.
        loader.GetObject().Destroy();
        runtime.Step(1.0f / 60);
    }
}

TEST_F(LevelCatalogueTest, ASceneWithoutChallengeListsHasNoChallengeLevels) {
    OrvelLevelLoader& loader = Open(std::nullopt, false);
    // Standard levels come from the level sets, so they are there even when no challenge list was
    // given.
    EXPECT_EQ(loader.GetLevelData(EGameMode::TimeChallenge, 1), nullptr);
    EXPECT_NE(loader.GetLevelData(EGameMode::Level, 1), nullptr);
}

TEST(LevelCatalogue, TheFirstLevelWithANumberWins) {
    std::vector<LevelData> levels(3);
    levels[0].levelId = 4;
    levels[1].levelId = 5;
    levels[1].name = "first";
    levels[2].levelId = 5;
    levels[2].name = "second";
    // The search goes by levelId, not by index: 5 is found at index 1, and the duplicate at index
    // 2 is never reached. An unknown number and a null list both give null.
    EXPECT_EQ(OrvelLevelLoader::GetLevelDataForLevel(&levels, EGameMode::Level, 5)->name, "first");
    EXPECT_EQ(OrvelLevelLoader::GetLevelDataForLevel(&levels, EGameMode::Level, 6), nullptr);
    EXPECT_EQ(OrvelLevelLoader::GetLevelDataForLevel(nullptr, EGameMode::Level, 5), nullptr);
}

TEST(LevelCatalogue, LevelNumbersComeFromFileNames) {
    const struct {
        const char* path;
        bool found;
        int level;
    } cases[] = {{"Level_12.json", true, 12},
                 {"Level_x.json", false, -1},
                 {"Level_.json", false, -1},
                 {"TpC_Level_7.json.json", true, 7},
                 {"12", true, 12}};
    for (const auto& c : cases) {
        // Starts at 0 so that the -1 expected on failure proves the function wrote it. The
        // extension may be missing or doubled: "12" gives 12 and "TpC_Level_7.json.json" gives 7.
        int level = 0;
        EXPECT_EQ(LevelUtils::ExtractLevelNumberFromName(c.path, "json", level), c.found) << c.path;
        EXPECT_EQ(level, c.level) << c.path;
    }
}

TEST(LevelCatalogue, RegenerationSolvesEveryReadableStageAgain) {
    // One shipped stage, one broken text and a file that is no stage, under a root of their own.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "orvel-level-regeneration";
    // Clears what an earlier run may have left; a failed ASSERT returns before the removal at the
    // end.
    std::filesystem::remove_all(root);
    const std::filesystem::path folder = root / LevelUtils::LEVELS_PATH / "Standard";
    std::filesystem::create_directories(folder);
    const std::filesystem::path shipped = ORVEL_TEST_DATA "/../../assets/GameData/JSONLevels/Standard/Level_1.json";
    std::filesystem::copy_file(shipped, folder / "Level_1.json");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // folder is read.
    std::ofstream(folder / "Level_2.json") << "{";
    std::ofstream(folder / "notes.txt") << "not a stage";
    Engine::AssetPaths assets;
    assets.AddRoot(root);

    const std::vector<LevelUtilsStage> stages = LevelUtils::GetAllLevelData(assets);
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0].path, "GameData/JSONLevels/Standard/Level_1.json");

    Engine::AssetPaths shippedAssets;
    shippedAssets.AddRoot(ORVEL_TEST_DATA "/../../assets");
    const LevelDefiniton expected = OrvelJSONConverter::ConvertToLevelDefinition(
        *shippedAssets.ReadText("GameData/JSONLevels/Standard/Level_1.json"));
    const std::vector<LevelUtilsStage> solved = LevelUtils::RegenerateAllLevelsData(assets);
    ASSERT_EQ(solved.size(), 1u);
    // The stored solution is the yardstick: solving must reproduce it exactly, so a solver that
    // settles on another equally short answer fails here.
    EXPECT_EQ(solved[0].level.Solutions, expected.Solutions);
    EXPECT_EQ(solved[0].level.PipeInfos, expected.PipeInfos);
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace Orvel
