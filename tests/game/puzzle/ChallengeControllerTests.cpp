#include <gtest/gtest.h>

#include "engine/data/DataLoader.h"
#include "engine/ui/UiComponents.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "puzzle/PuzzleComponents.h"
#include "puzzle/controllers/OrvelGameController_Challenge.h"
#include "puzzle/controllers/OrvelGameController_TapChallenge.h"
#include "screens/gameover/UIGameOverChallengeResults.h"
#include "screens/level/UIOrvelGameTapChallengePanel.h"
#include "screens/level/UIOrvelGameTimeChallengePanel.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/core/Statics.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/save/SaveManager.h"
#include "ui/UiFrameworkComponents.h"
#include "ui/layers/UICanvas.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

// The time left rates a level against fractions of its limit: 81 % for three stars, half for two, 30 % for one.
TEST(ChallengeRules, StarsOfTheTimeLeft) {
    struct Case {
        float left;
        int stars;
    };
    for (const Case c : {Case{60, 3}, Case{48.6f, 3}, Case{48.5f, 2}, Case{30, 2}, Case{29.9f, 1}, Case{18, 1},
                         Case{17.9f, 0}, Case{-3, 0}}) {
        EXPECT_EQ(OrvelGameController_Challenge::StarsForTime(c.left, 60), c.stars) << c.left;
    }
}

// The tap limits are multiples of the fewest moves, rounded down; the level is lost above the sum of all four.
TEST(ChallengeRules, TapLimitsAndStars) {
    struct Limits {
        int fewest, three, two, one, zero;
    };
    for (const Limits c :
         {Limits{1, 1, 1, 1, 4}, Limits{5, 5, 7, 8, 29}, Limits{10, 11, 15, 17, 62}, Limits{20, 23, 30, 34, 125}}) {
        const auto limits = OrvelGameController_TapChallenge::LimitsFor(c.fewest);
        EXPECT_EQ(limits.three, c.three) << c.fewest;
        EXPECT_EQ(limits.two, c.two) << c.fewest;
        EXPECT_EQ(limits.one, c.one) << c.fewest;
        EXPECT_EQ(limits.zero, c.zero) << c.fewest;
    }
    const auto ten = OrvelGameController_TapChallenge::LimitsFor(10);
    struct Stars {
        int taps, stars;
    };
    for (const Stars c : {Stars{10, 3}, Stars{11, 3}, Stars{12, 2}, Stars{15, 2}, Stars{16, 1}, Stars{17, 1},
                          Stars{18, 0}, Stars{62, 0}}) {
        EXPECT_EQ(OrvelGameController_TapChallenge::StarsForTaps(ten, c.taps), c.stars) << c.taps;
    }
}

// What the level panels and result scrolls show: whole seconds rounded up and never below zero, bars that stay in
// their track, and a full tap bar while the limit is not yet known.
TEST(ChallengeRules, PanelsShowTimeAndTapsInRange) {
    EXPECT_EQ(UIOrvelGameTimeChallengePanel::SecondsShown(12.01f), 13);
    EXPECT_EQ(UIOrvelGameTimeChallengePanel::SecondsShown(-0.4f), 0);
    EXPECT_EQ(UIOrvelGameTimeChallengePanel::SecondsShown(-7), 0);
    EXPECT_FLOAT_EQ(UIOrvelGameTimeChallengePanel::TimeLeftFill(30, 60), 0.5f);
    EXPECT_FLOAT_EQ(UIOrvelGameTimeChallengePanel::TimeLeftFill(-2, 60), 0);
    EXPECT_FLOAT_EQ(UIOrvelGameTimeChallengePanel::TimeLeftFill(5, 0), 0);
    EXPECT_FLOAT_EQ(UIOrvelGameTapChallengePanel::TapsLeftFill(0, 0), 1) << "no limit known yet";
    EXPECT_FLOAT_EQ(UIOrvelGameTapChallengePanel::TapsLeftFill(3, 0), 1);
    EXPECT_FLOAT_EQ(UIOrvelGameTapChallengePanel::TapsLeftFill(31, 62), 0.5f);
    EXPECT_FLOAT_EQ(UIOrvelGameTapChallengePanel::TapsLeftFill(70, 62), 0);
    EXPECT_EQ(UIGameOverTimeChallenge::SecondsUsed(60, 12.3f), 48);
    EXPECT_EQ(UIGameOverTimeChallenge::SecondsUsed(60, 60), 0);
    EXPECT_EQ(UIGameOverTimeChallenge::SecondsUsed(59, -0.02f), 59) << "a clock run out took the whole limit";
}

/// A runtime with the app object over a store in memory and the two challenge controllers over a one-level
/// catalogue. No layouts: neither the extra-attempt popup nor a result panel can be made, so a limit that runs out
/// only blocks input and ends the level.
class ChallengeControllerTest : public ::testing::Test {
protected:
    ChallengeControllerTest() : loader(runtime, registry, paths) {
        paths.AddRoot(ORVEL_TEST_DATA);
        Engine::RegisterUiCoreComponents(registry);
        RegisterUiFrameworkComponents(registry);
        RegisterPuzzleComponents(registry);
        runtime.SetService<Engine::DataLoader>(&loader);
        toolkit.Paths = &paths;
        runtime.AddSystem(toolkit);
        ZarnTools::SaveManager::Get().SetStore(&store);
        Engine::Object& canvas = runtime.CreateObject("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<UICanvas>();
        UIManager::Instance();
        Engine::Object* root = loader.Instantiate("Prefabs/Test/ChallengeClocks");
        clock = root->Find("Time")->GetComponent<OrvelGameController_Challenge>();
        taps = root->Find("Taps")->GetComponent<OrvelGameController_TapChallenge>();
        runtime.Step(1.0f / 60);
        clock->SetGameMode(EGameMode::TimeChallenge);
        taps->SetGameMode(EGameMode::TapChallenge);
    }
    ~ChallengeControllerTest() override { ZarnTools::SaveManager::Get().SetStore(nullptr); }

    struct StaticsReset {
        ~StaticsReset() { ZarnTools::ResetStatics(); }
    } statics;
    Platform::MemoryPreferenceStore store;
    Engine::Runtime runtime;
    Engine::ComponentRegistry registry;
    Engine::AssetPaths paths;
    ZarnTools::ToolkitServices toolkit;
    Engine::DataLoader loader;
    OrvelGameController_Challenge* clock = nullptr;
    OrvelGameController_TapChallenge* taps = nullptr;
};

// A running clock at or below zero has run out, even when one long frame carried it from above zero to below half a
// second under it:
// input closes, the level ends and the clock stops where it stood.
TEST_F(ChallengeControllerTest, AClockCarriedPastZeroByALongFrameRunsOut) {
    clock->RestartTresholdTime();
    ASSERT_FLOAT_EQ(clock->GameOverTime(), 60);
    ASSERT_FALSE(clock->BlockInput);
    // Frames of a third of a second on a clock sped up threefold: a second of game time each.
    runtime.GetTime().SetTimeScale(3);
    runtime.Step(0.2f);
    for (int second = 0; second < 59; ++second) {
        runtime.Step(1.0f / 3);
    }
    ASSERT_GT(clock->GameOverTime(), 0);
    ASSERT_LT(clock->GameOverTime(), 0.5f);
    runtime.Step(1.0f / 3);
    ASSERT_LT(clock->GameOverTime(), -0.5f);
    EXPECT_FALSE(clock->LevelWasFinished) << "the frame that crossed zero only counted";
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(clock->LevelWasFinished);
    EXPECT_TRUE(clock->BlockInput);
    EXPECT_FALSE(clock->IsClockRunning());
    const float stopped = clock->GameOverTime();
    runtime.Step(1.0f / 3);
    EXPECT_FLOAT_EQ(clock->GameOverTime(), stopped);

    // A stopped clock never runs out, however low it stands; the extra attempt gives the whole limit back.
    clock->LevelWasFinished = false;
    runtime.Step(1.0f / 60);
    EXPECT_FALSE(clock->LevelWasFinished);
    clock->RestartTresholdTime();
    EXPECT_FLOAT_EQ(clock->GameOverTime(), 60);
    EXPECT_FALSE(clock->BlockInput);
}

// The level is lost on the tap past the sum of the limits and not before; the extra attempt counts from no taps.
TEST_F(ChallengeControllerTest, TheTapPastTheLimitLosesTheLevel) {
    taps->SetTapInfo();
    ASSERT_EQ(taps->RequiredTapsForZeroStars(), 62);
    taps->BlockInput = false;
    taps->PipeTapCounter = 62;
    runtime.Step(1.0f / 60);
    EXPECT_FALSE(taps->LevelWasFinished);
    EXPECT_FALSE(taps->BlockInput);
    taps->PipeTapCounter = 63;
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(taps->LevelWasFinished);
    EXPECT_TRUE(taps->BlockInput);
    taps->RestartTapsCounterStar();
    EXPECT_EQ(taps->PipeTapCounter, 0);
    EXPECT_FALSE(taps->LevelWasFinished);
    EXPECT_FALSE(taps->BlockInput);
}

} // namespace
} // namespace Orvel
