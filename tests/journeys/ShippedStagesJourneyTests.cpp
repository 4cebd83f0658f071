#include <gtest/gtest.h>

#include <fmt/format.h>
#include <random>

#include "journeys/LevelPlayStage.h"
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

/// Plays one stage three ways on the same scene: its solution, the skip, and random taps then the way back.
void ShippedPlayThreeWays(LevelPlayStage& play, const ShippedStage& stage, std::mt19937& random) {
    SCOPED_TRACE(stage.Name());
    OrvelGameController& controller = play.Controller();

    ASSERT_TRUE(play.StartStage(stage.mode, stage.level, stage.stage)) << "the stage never took taps";
    ASSERT_FALSE(controller.LevelWasFinished) << "won before the first tap";
    const int target = controller.OrvelTapTarget;
    if (stage.mode == EGameMode::Level || stage.mode == EGameMode::TapChallenge) {
        EXPECT_EQ(target, controller.GetSumOfRequiredTaps()) << "the catalogue's fewest taps";
    }
    play.Play(play.SolutionFromHere());
    EXPECT_TRUE(play.WaitForCompletion(SHIPPED_STAGE_FILL_SECONDS)) << "the solution did not win";
    EXPECT_EQ(controller.PipeTapCounter, target) << "the solution took another number of taps than the target";

    ASSERT_TRUE(play.StartStage(stage.mode, stage.level, stage.stage));
    play.Game().SkipLevel();
    EXPECT_TRUE(play.WaitForCompletion(SHIPPED_STAGE_FILL_SECONDS)) << "the skip did not win";
    EXPECT_EQ(controller.PipeTapCounter, 0) << "the skip counts no tap";

    ASSERT_TRUE(play.StartStage(stage.mode, stage.level, stage.stage));
    const std::vector<Vec2Int> cells = play.TappableCells();
    ASSERT_FALSE(cells.empty());
    std::uniform_int_distribution<std::size_t> pick(0, cells.size() - 1);
    std::uniform_int_distribution<int> burst(3, 9);
    std::uniform_int_distribution<int> pause(0, 15);
    for (int i = burst(random); i > 0 && !controller.LevelWasFinished; --i) {
        play.TapCell(cells[pick(random)]);
        play.Wait(pause(random) / 60.0);
    }
    if (controller.LevelWasFinished) {
        return;
    }
    const int tapsBefore = controller.PipeTapCounter;
    const int stillNeeded = controller.GetHintSystem()->GetMovesRequiredToCompleteLevel();
    play.Play(play.SolutionFromHere());
    EXPECT_TRUE(play.WaitForCompletion(SHIPPED_STAGE_FILL_SECONDS)) << "the way back from random taps did not win";
    EXPECT_EQ(controller.PipeTapCounter - tapsBefore, stillNeeded) << "the way back took another number of taps";
}

void ShippedPlayEvery(LevelPlayStage& play, const std::vector<ShippedStage>& stages) {
    std::mt19937 random(2024);
    for (const ShippedStage& stage : stages) {
        ShippedPlayThreeWays(play, stage, random);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// Every shipped stage, played on the real board of the standard game scene through the real touch path: its stored
// solution wins it in exactly the target taps; the skip wins it; and after a burst of random taps at random moments,
// the taps the hint system counts from the new state win it too.
TEST(ShippedStagesJourney, EveryStandardStageIsWonByItsSolutionTheSkipAndAfterRandomTaps) {
    LevelPlayStage play("standard_stages");
    ASSERT_TRUE(play.EnterGame());
    OrvelLevelLoader& catalogue = *play.Controller().LevelLoader();
    const std::vector<ShippedStage> stages = ShippedStagesOf(catalogue, EGameMode::Level, catalogue.StandardLevels());
    ASSERT_EQ(stages.size(), 130u);
    ShippedPlayEvery(play, stages);
}

// The stages of both challenges play the same way on the same scene.
TEST(ShippedStagesJourney, EveryChallengeStagePlaysTheSameWay) {
    LevelPlayStage play("challenge_stages");
    ASSERT_TRUE(play.EnterGame());
    OrvelLevelLoader& catalogue = *play.Controller().LevelLoader();
    std::vector<ShippedStage> stages =
        ShippedStagesOf(catalogue, EGameMode::TimeChallenge, catalogue.ChallengeLevels());
    const std::vector<ShippedStage> taps =
        ShippedStagesOf(catalogue, EGameMode::TapChallenge, catalogue.LimitedMovesChallengeLevels());
    stages.insert(stages.end(), taps.begin(), taps.end());
    ASSERT_GT(stages.size(), 80u);
    ShippedPlayEvery(play, stages);
}

// The second level set, which the remote configuration can pick for the standard game, plays the same way.
TEST(ShippedStagesJourney, TheSecondLevelSetPlaysTheSameWay) {
    LevelPlayStage play("second_set", R"({"level_set_variant": 1})");
    ASSERT_TRUE(play.EnterGame());
    OrvelLevelLoader& catalogue = *play.Controller().LevelLoader();
    const std::vector<ShippedStage> stages = ShippedStagesOf(catalogue, EGameMode::Level, catalogue.StandardLevels());
    ASSERT_EQ(stages.size(), 130u);
    ASSERT_NE(catalogue.StandardLevels().front().jsonLevelData.front().find("SetB"), std::string::npos);
    ShippedPlayEvery(play, stages);
}

} // namespace
} // namespace Orvel
