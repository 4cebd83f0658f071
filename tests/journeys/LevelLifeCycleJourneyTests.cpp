#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "journeys/Journey.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/ApplicationFlowController.h"
#include "toolkit/save/SaveManager.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

int LifeCycleState() {
    const ZarnTools::IBaseState* state = ApplicationFlowController::Instance()->StateMachine().CurrentState();
    return state != nullptr ? state->GetStateId() : -1;
}

using LevelLifeCycleJourney = Journey;

// A game that starts at level 0, a player without a won level, plays level 1; the level-loaded event still carries
// the data's 0, and the end-of-mode message does not show.
TEST_F(LevelLifeCycleJourney, AFirstStartAtLevelZeroPlaysLevelOne) {
    ASSERT_TRUE(EnterGame(0));
    EXPECT_EQ(Controller()->CurrentLevel, 1);
    EXPECT_EQ(Game()->CurrentlyLoadedLevel, 0);
    EXPECT_EQ(UIManager::Instance()->GetPanel(PanelID::SimplePopup), nullptr);
}

// A won level is rated, paid its periodic gold on every fifth level, recorded in progress, and the highest level
// reached keeps the larger of the stored and the won level.
TEST_F(LevelLifeCycleJourney, AWonLevelIsRatedPaidAndRecorded) {
    ASSERT_TRUE(EnterGame());
    ZarnTools::SaveManager& save = ZarnTools::SaveManager::Get();
    struct Case {
        int level;
        const char* stored;
        int gold;
        const char* highest;
    };
    for (const Case c : {Case{4, "", 0, "4"}, Case{5, "", 25, "5"}, Case{7, "12", 0, "12"}, Case{10, "9", 25, "10"}}) {
        SCOPED_TRACE(c.level);
        save.SaveString("max_level_reached_OrvelStandard", c.stored);
        ASSERT_TRUE(StartStage(EGameMode::Level, c.level, 0));
        Play(SolutionFromHere());
        ASSERT_TRUE(WaitForCompletion(30));
        EXPECT_EQ(Controller()->CollectedStars, 3);
        EXPECT_EQ(Controller()->GoldCollectedOnLevel, c.gold);
        EXPECT_EQ(save.LoadString("max_level_reached_OrvelStandard"), c.highest);
        const GameProgressData* progress = OrvelApp::Instance().GetGameProgressManager().GetGameProgressData(1);
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->LevelsProgress.at(static_cast<std::size_t>(c.level - 1)).Stars, 3);
        EXPECT_EQ(progress->LevelsProgress.at(static_cast<std::size_t>(c.level - 1)).Score, c.gold);
    }

    // Four taps on one tile turn it full circle: four taps over the target.
    ASSERT_TRUE(StartStage(EGameMode::Level, 6, 0));
    const int target = Controller()->OrvelTapTarget;
    const Vec2Int cell = TappableCells().front();
    for (int i = 0; i < 4; ++i) {
        TapCell(cell);
    }
    Play(SolutionFromHere());
    ASSERT_TRUE(WaitForCompletion(30));
    EXPECT_EQ(Controller()->PipeTapCounter, target + 4);
    EXPECT_EQ(Controller()->CollectedStars, target * 1.5 >= target + 4 ? 2 : 1);
}

// The back key during a level asks for the hub without ending the game, and the game state goes back to the hub.
TEST_F(LevelLifeCycleJourney, TheBackKeyLeavesForTheHub) {
    ASSERT_TRUE(EnterGame());
    int ends = 0;
    Game()->OnGameEnd.AddListener(
        ZarnTools::Callback<EGameEndReason>::Lambda(this, [&ends](EGameEndReason /*reason*/) { ++ends; }));
    Wait(1);
    ASSERT_EQ(LifeCycleState(), StateNumber(ApplicationStateId::Game));
    Back();
    Wait(1);
    EXPECT_EQ(LifeCycleState(), StateNumber(ApplicationStateId::MainHub));
    EXPECT_EQ(ends, 0);
}

// A section tapped while the screen fades to the level does not stay behind: back on the hub, its play button plays.
TEST_F(LevelLifeCycleJourney, ASectionTappedDuringTheFadeToALevelLeavesTheHubPlayable) {
    ASSERT_TRUE(OpenToHub({.prepare = {PAST_TUTORIAL}}));
    Wait(2);
    const nlohmann::json look = Look();
    const nlohmann::json play = FindButton(look, "CarouselMainMenu", "Play");
    const nlohmann::json quests = FindButton(look, "MainHub", "m_QuestsSectionButton");
    ASSERT_TRUE(play.is_object() && quests.is_object());
    Tap(play);
    Tap(quests);
    ASSERT_TRUE(WaitForState("Game", 10));
    Wait(2);
    Back();
    ASSERT_TRUE(WaitForState("MainHub", 10));
    ASSERT_TRUE(Press("CarouselMainMenu", "Play", 10));
    EXPECT_TRUE(WaitForState("Game", 10)) << "the hub's play button starts a level again";
}

} // namespace
} // namespace Orvel
