/*
 * Checks how game progress is loaded, fitted to its level counts, advanced by completions and
 * cleared, with the manager running on an in-memory store. The fixture enables four games and
 * listens to two manager events, so a test acts through the manager and then compares progress
 * entries, the recorded events, the starting game or the stored text. Stored JSON has to be put in
 * place before LoadLocal, and LoadLocal has to run before progress is read or a level completed.
 */
#include <gtest/gtest.h>

#include "ProgressionTestWorld.h"
#include "platform/log/Log.h"
#include "progression/progress/GameProgressManager.h"
#include "progression/settings/Settings.h"

namespace Orvel {
namespace {

// Member order matters: world comes first so that the store is installed before the manager is
// built and outlives it, and settings and starting precede the manager because its constructor
// takes them.
class GameProgressTest : public ::testing::Test {
protected:
    GameProgressTest() {
        // The manager is already built when this body runs, so the list counts only because the
        // manager reads it later, during the load.
        settings.EnabledGames = {GameType::OrvelStandard, GameType::OrvelTimeChallenge, GameType::OrvelTapChallenge,
                                 GameType::Hard};
        manager.OnGameLevelUnlocked.AddListener(
            ZarnTools::Callback<int, const LevelProgressData*, const LevelProgressData*>::Lambda(
                this, [this](int, const LevelProgressData*, const LevelProgressData* next) {
                    // next is read without a check, so the event has to carry a next level:
                    // completing level 20 of 20 below must not raise it with null.
                    unlocked.push_back(next->Level);
                }));
        // Keeps the raw pointer, null included, so that a test can compare it with the address of
        // an entry in LevelsProgress.
        manager.OnGameProgressChanged.AddListener(ZarnTools::Callback<int, const LevelProgressData*>::Lambda(
            this, [this](int, const LevelProgressData* entry) { changed.push_back(entry); }));
    }
    // Dereferences the lookup directly, so ask only for a game that the loaded manager holds.
    GameProgressData& Game(GameType type) { return *manager.GetGameProgressData(GameId(type)); }
    void Complete(GameType type, int level, int stars, int score = 0) {
        manager.SetLevelComplete(GameId(type), level, stars, score);
    }

    ProgressionTesting::World world;
    ProgressionTesting::StartingData starting;
    Settings settings;
    GameProgressManager manager{settings, starting, ProgressionTesting::LevelCount};
    std::vector<int> unlocked;
    std::vector<const LevelProgressData*> changed;
};

TEST_F(GameProgressTest, FreshInstallHasEveryEnabledGameWithOnlyLevelOneOpen) {
    Log::Capture capture;
    manager.LoadLocal();
    EXPECT_TRUE(capture.Contains("Failed to load GameProgressDefinitions! "));
    const struct {
        GameType type;
        std::size_t levels;
    } games[] = {{GameType::OrvelStandard, 130},
                 {GameType::OrvelTimeChallenge, 20},
                 {GameType::OrvelTapChallenge, 24},
                 {GameType::Hard, 130}};
    for (const auto& game : games) {
        const GameProgressData& data = Game(game.type);
        ASSERT_EQ(data.LevelsProgress.size(), game.levels);
        EXPECT_EQ(data.Progress, 0);
        EXPECT_TRUE(data.LevelsProgress[0].Unlocked);
        EXPECT_FALSE(data.LevelsProgress[1].Unlocked);
        EXPECT_EQ(data.LevelsProgress.back().Level, static_cast<int>(game.levels));
    }
    // StartingData begins with no id and level -1, so 1 and 0 prove that the load handed a game
    // over. The level passed is the game's progress, not a level number.
    EXPECT_EQ(starting.gameId, 1);
    EXPECT_EQ(starting.level, 0);
    // The test never calls SaveLocal: loading from an empty store already writes the fresh
    // progress.
    const std::string stored = world.Stored(GameProgressManager::PLAYER_GAMES_PROGRESS);
    EXPECT_TRUE(stored.starts_with(R"({"uprogress":[{"gameid":1,"progress":0,"total_score":0,"level_progress":[)"
                                   R"({"level":1,"unlocked":true,"score":0,"stars":0},{"level":2,"unlocked":false,)"))
        << stored.substr(0, 160);
    EXPECT_TRUE(stored.ends_with(R"(],"last_gameid":1})"));
}

TEST_F(GameProgressTest, CompletionsKeepTheBestAndOpenTheNextLevel) {
    manager.LoadLocal();
    Complete(GameType::OrvelStandard, 1, 2, 40);
    // Fewer stars and an equal score improve nothing, so the stored 2 stars and 40 points stay.
    Complete(GameType::OrvelStandard, 1, 1, 40);
    Complete(GameType::OrvelStandard, 2, 0, 0);
    // Level 131 is one past the 130 that this game has, so there is no entry to report and the
    // listener gets null.
    Complete(GameType::OrvelStandard, 131, 3, 0);
    Complete(GameType::Invalid, 1, 3, 0);
    const GameProgressData& standard = Game(GameType::OrvelStandard);
    EXPECT_EQ(standard.LevelsProgress[0].Stars, 2);
    EXPECT_EQ(standard.LevelsProgress[0].Score, 40);
    EXPECT_TRUE(standard.LevelsProgress[1].Unlocked);
    EXPECT_FALSE(standard.LevelsProgress[2].Unlocked) << "a completion that changes nothing opens nothing";
    EXPECT_EQ(standard.Progress, 1);
    EXPECT_EQ(unlocked, (std::vector<int>{2}));
    ASSERT_EQ(changed.size(), 5u) << "every completion is told, known or not";
    EXPECT_EQ(changed[0], &standard.LevelsProgress[0]);
    EXPECT_EQ(changed[3], nullptr);
    EXPECT_EQ(changed[4], nullptr);
}

TEST_F(GameProgressTest, ProgressIsTheRunOfStarredLevelsFromTheFirst) {
    manager.LoadLocal();
    Complete(GameType::OrvelStandard, 1, 1);
    Complete(GameType::OrvelStandard, 2, 1);
    // Level 4 gets its star before level 3, so the run stops at the gap and progress stays 2.
    // Starring level 3 closes the gap, and progress jumps to 4.
    Complete(GameType::OrvelStandard, 4, 1);
    EXPECT_EQ(Game(GameType::OrvelStandard).Progress, 2);
    Complete(GameType::OrvelStandard, 3, 1);
    EXPECT_EQ(Game(GameType::OrvelStandard).Progress, 4);
    // Each of the 20 levels gets stars, so the plain run would be 20; completions cap it at 20 - 1
    // = 19.
    for (int level = 1; level <= 20; ++level) {
        Complete(GameType::OrvelTimeChallenge, level, 3);
    }
    EXPECT_EQ(Game(GameType::OrvelTimeChallenge).Progress, 19) << "never past the level count minus one";
}

TEST_F(GameProgressTest, StoredGamesAreFittedToTheirLevelCounts) {
    std::string tenLevels;
    for (int level = 1; level <= 10; ++level) {
        tenLevels += (level > 1 ? "," : "") + std::string(R"({"level":)") + std::to_string(level) +
                     R"(,"unlocked":true,"score":5,"stars":3})";
    }
    // Game 3 has 10 of its 24 levels and a progress above the count, game 2 has a negative
    // progress and a null list, and game 3 then appears again. The first entry for game 3 wins and
    // the repeat is logged.
    world.store.SetString(GameProgressManager::PLAYER_GAMES_PROGRESS,
                          R"({"uprogress":[{"gameid":3,"progress":40,"total_score":0,"level_progress":[)" + tenLevels +
                              R"(]},{"gameid":2,"progress":-5,"total_score":0,"level_progress":null},)"
                              R"({"gameid":3,"progress":1,"total_score":0,"level_progress":[]}],"last_gameid":3})");
    Log::Capture capture;
    manager.LoadLocal();
    EXPECT_TRUE(capture.Contains("Games progress already contains : 3"));
    const GameProgressData& tap = Game(GameType::OrvelTapChallenge);
    ASSERT_EQ(tap.LevelsProgress.size(), 24u);
    // Loading clamps 40 to the full count of 24, whereas completions stop one lower.
    EXPECT_EQ(tap.Progress, 24) << "lowered to the level count";
    // Index 9 is level 10, the last stored one; index 10 is the first entry added to fill the
    // list, locked and numbered 11.
    EXPECT_TRUE(tap.LevelsProgress[9].Unlocked);
    EXPECT_FALSE(tap.LevelsProgress[10].Unlocked);
    EXPECT_EQ(tap.LevelsProgress[10].Level, 11);
    EXPECT_EQ(Game(GameType::OrvelTimeChallenge).Progress, 0);
    EXPECT_EQ(manager.GetGamesProgress().size(), 4u) << "the enabled games missing from the store are added";
    EXPECT_EQ(starting.gameId, 3);
    EXPECT_EQ(starting.level, 24);
}

TEST_F(GameProgressTest, ALastGameWithoutProgressStartsTheStandardGame) {
    // Game 9 has no progress entry, so the start falls back to game 1 and takes its stored
    // progress, 7, as the level.
    world.store.SetString(GameProgressManager::PLAYER_GAMES_PROGRESS,
                          R"({"uprogress":[{"gameid":1,"progress":7,"total_score":0,"level_progress":null}],)"
                          R"("last_gameid":9})");
    manager.LoadLocal();
    EXPECT_EQ(starting.gameId, 1);
    EXPECT_EQ(starting.level, 7);
}

TEST_F(GameProgressTest, ClearingStartsEveryGameAgain) {
    manager.LoadLocal();
    Complete(GameType::OrvelStandard, 1, 3);
    // After the load the starting game is already 1, so it is moved to 4 to make the last check
    // show that clearing resets it.
    starting.gameId = 4;
    manager.SaveLocal();
    manager.ClearAllSavedData(true);
    EXPECT_EQ(Game(GameType::OrvelStandard).Progress, 0);
    EXPECT_EQ(Game(GameType::OrvelStandard).LevelsProgress[0].Stars, 0);
    EXPECT_EQ(starting.gameId, 1);
}

} // namespace
} // namespace Orvel
