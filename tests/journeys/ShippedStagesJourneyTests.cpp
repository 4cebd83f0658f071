#include <gtest/gtest.h>

#include <fmt/format.h>
#include <random>

#include "journeys/Journey.h"
#include "puzzle/hints/HintSystem.h"
#include "puzzle/levels/OrvelLevelLoader.h"

namespace Orvel {
namespace {

/// Game seconds a stage may take to fill its exits once its last tap is in.
constexpr double SHIPPED_STAGE_FILL_SECONDS = 30;

struct ShippedStage {
    EGameMode mode;
    int level;
    int stage;
    std::string Name() const { return fmt::format("{} level {} stage {}", GameModeName(mode), level, stage); }
};

std::vector<ShippedStage> ShippedStagesOf(OrvelLevelLoader& catalogue, EGameMode mode,
                                          const std::vector<LevelData>& levels) {
    std::vector<ShippedStage> stages;
    for (const LevelData& level : levels) {
        for (int stage = 0; stage < catalogue.GetStagesCount(mode, level.levelId); ++stage) {
            stages.push_back({mode, level.levelId, stage});
        }
    }
    return stages;
}

class ShippedStagesJourney : public Journey {
protected:
    /// Plays one stage three ways on the same scene: its solution, the skip, and random taps then the way back.
    void PlayThreeWays(const ShippedStage& stage, std::mt19937& random) {
        SCOPED_TRACE(stage.Name());
        OrvelGameController& controller = *Controller();

        ASSERT_TRUE(StartStage(stage.mode, stage.level, stage.stage)) << "the stage never took taps";
        ASSERT_FALSE(controller.LevelWasFinished) << "won before the first tap";
        const int target = controller.OrvelTapTarget;
        if (stage.mode == EGameMode::Level || stage.mode == EGameMode::TapChallenge) {
            EXPECT_EQ(target, controller.GetSumOfRequiredTaps()) << "the catalogue's fewest taps";
        }
        Play(SolutionFromHere());
        EXPECT_TRUE(WaitForCompletion(SHIPPED_STAGE_FILL_SECONDS)) << "the solution did not win";
        EXPECT_EQ(controller.PipeTapCounter, target) << "the solution took another number of taps than the target";

        ASSERT_TRUE(StartStage(stage.mode, stage.level, stage.stage));
        Game()->SkipLevel();
        EXPECT_TRUE(WaitForCompletion(SHIPPED_STAGE_FILL_SECONDS)) << "the skip did not win";
        EXPECT_EQ(controller.PipeTapCounter, 0) << "the skip counts no tap";

        ASSERT_TRUE(StartStage(stage.mode, stage.level, stage.stage));
        const std::vector<Vec2Int> cells = TappableCells();
        ASSERT_FALSE(cells.empty());
        std::uniform_int_distribution<std::size_t> pick(0, cells.size() - 1);
        std::uniform_int_distribution<int> burst(3, 9);
        std::uniform_int_distribution<int> pause(0, 15);
        for (int i = burst(random); i > 0 && !controller.LevelWasFinished; --i) {
            TapCell(cells[pick(random)]);
            Wait(pause(random) / 60.0);
        }
        if (controller.LevelWasFinished) {
            return;
        }
        const int tapsBefore = controller.PipeTapCounter;
        const int stillNeeded = controller.GetHintSystem()->GetMovesRequiredToCompleteLevel();
        Play(SolutionFromHere());
        EXPECT_TRUE(WaitForCompletion(SHIPPED_STAGE_FILL_SECONDS)) << "the way back from random taps did not win";
        EXPECT_EQ(controller.PipeTapCounter - tapsBefore, stillNeeded) << "the way back took another number of taps";
    }

    void PlayEvery(const std::vector<ShippedStage>& stages) {
        std::mt19937 random(2024);
        for (const ShippedStage& stage : stages) {
            PlayThreeWays(stage, random);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
};

// Every shipped stage, played on the real board of the standard game scene through the real touch path: its stored
// solution wins it in exactly the target taps; the skip wins it; and after a burst of random taps at random moments,
// the taps the hint system counts from the new state win it too.
TEST_F(ShippedStagesJourney, EveryStandardStageIsWonByItsSolutionTheSkipAndAfterRandomTaps) {
    ASSERT_TRUE(EnterGame());
    OrvelLevelLoader& catalogue = *Controller()->LevelLoader();
    const std::vector<ShippedStage> stages = ShippedStagesOf(catalogue, EGameMode::Level, catalogue.StandardLevels());
    ASSERT_EQ(stages.size(), 130u);
    PlayEvery(stages);
}

// The stages of both challenges play the same way on the same scene.
TEST_F(ShippedStagesJourney, EveryChallengeStagePlaysTheSameWay) {
    ASSERT_TRUE(EnterGame());
    OrvelLevelLoader& catalogue = *Controller()->LevelLoader();
    std::vector<ShippedStage> stages =
        ShippedStagesOf(catalogue, EGameMode::TimeChallenge, catalogue.ChallengeLevels());
    const std::vector<ShippedStage> taps =
        ShippedStagesOf(catalogue, EGameMode::TapChallenge, catalogue.LimitedMovesChallengeLevels());
    stages.insert(stages.end(), taps.begin(), taps.end());
    ASSERT_GT(stages.size(), 80u);
    PlayEvery(stages);
}

// The second level set, which the remote configuration can pick for the standard game, plays the same way.
TEST_F(ShippedStagesJourney, TheSecondLevelSetPlaysTheSameWay) {
    ASSERT_TRUE(EnterGame(1, {.remote = R"({"level_set_variant": 1})"}));
    OrvelLevelLoader& catalogue = *Controller()->LevelLoader();
    const std::vector<ShippedStage> stages = ShippedStagesOf(catalogue, EGameMode::Level, catalogue.StandardLevels());
    ASSERT_EQ(stages.size(), 130u);
    ASSERT_NE(catalogue.StandardLevels().front().jsonLevelData.front().find("SetB"), std::string::npos);
    PlayEvery(stages);
}

} // namespace
} // namespace Orvel
