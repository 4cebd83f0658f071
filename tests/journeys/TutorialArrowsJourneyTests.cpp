#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"
#include "journeys/Journey.h"
#include "puzzle/board/OrvelGameBoardElement.h"
#include "puzzle/registry/OrvelManager.h"
#include "shell/app/OrvelApp.h"
#include "shell/tutorials/FlowchartsManager.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

/// The points of the tutorials at which a player may put the game away; the journey counts them in this order.
enum class TutorialStep {
    HubGreeting,
    LevelWelcome,
    LevelArrow,
    LevelWon,
    SectionsOpened,
    MoreSectionsOpened,
    HubFirstMessage,
    HubSecondMessage,
    Done
};

/// The last level of the hub tutorial: the one whose start opens the last sections.
constexpr int TUTORIAL_LAST_SECTIONS_LEVEL = 6;
/// How far from a tile's centre, in screen pixels, the place an arrow points at may lie.
constexpr float TUTORIAL_ARROW_REACH = 60;
/// How far beyond the arrow's tip, in screen pixels, a player taps what it points at.
constexpr float TUTORIAL_ARROW_LEAD = 48;

class TutorialArrowsJourney : public Journey {
protected:
    /// The turns that a cell still needs to reach its solution.
    int TurnsNeeded(Vec2Int cell) const {
        for (const GameEntry::CellTaps& each : SolutionFromHere()) {
            if (each.cell == cell) {
                return each.taps;
            }
        }
        return 0;
    }

    /// Where the tutorial's arrow points, while one shows: just beyond its tip, the way it points.
    std::optional<Engine::Vec2> ArrowTip() {
        UIManager* ui = UIManager::Existing();
        UIPanel* dialog = ui != nullptr ? ui->GetPanel(PanelID::TutorialDialog) : nullptr;
        Engine::Object* arrow = dialog != nullptr ? dialog->GetObject().Find("Arrow") : nullptr;
        auto* canvas = arrow != nullptr ? arrow->GetComponentInParent<Engine::Canvas>() : nullptr;
        if (arrow == nullptr || canvas == nullptr || !arrow->IsActiveInHierarchy()) {
            return std::nullopt;
        }
        // The arrow's pivot is its tip; unturned, it points down the screen.
        const Engine::Vec2 tip = Engine::UiScreen::CanvasToScreen(
            Driver().Session().GetRuntime(), arrow->WorldPosition().XY(), &canvas->DrawingCanvas());
        const float radians = arrow->WorldRotation() * static_cast<float>(M_PI) / 180;
        return Engine::Vec2{tip.x + std::sin(radians) * TUTORIAL_ARROW_LEAD,
                            tip.y + std::cos(radians) * TUTORIAL_ARROW_LEAD};
    }

    /// The tile that the arrow points at: the turnable one nearest its tip, within reach.
    std::optional<Vec2Int> ArrowedTile(Engine::Vec2 tip) {
        std::optional<Vec2Int> nearest;
        float best = TUTORIAL_ARROW_REACH;
        for (const OrvelGameBoardElement* element : Controller()->LoadedLevel()->OrvelInLevel()) {
            const Engine::Vec2 at = CellOnScreen(element->MyPos());
            const float distance = std::hypot(at.x - tip.x, at.y - tip.y);
            if (distance <= best) {
                best = distance;
                nearest = element->MyPos();
            }
        }
        return nearest;
    }

    bool WaitForArrow(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.05) {
            if (ArrowTip()) {
                return true;
            }
            Wait(0.05);
        }
        return false;
    }

    /// Plays the level on screen as the tutorial shows it: the continue button of a message that waits for it, then
    /// the tile under the arrow as often as it needs, then the rest of the board; then the won panel's continue.
    void PlayLevelFollowingTheArrow(int level, TutorialStep& step, TutorialStep quitAt) {
        ASSERT_TRUE(WaitForInput());
        ASSERT_EQ(Look()["board"]["level"], level);
        if (level == 1) {
            ASSERT_TRUE(WaitForPanel("TutorialDialog", 3));
            if ((step = TutorialStep::LevelWelcome) == quitAt) {
                return;
            }
            ASSERT_TRUE(Press("TutorialDialog", "m_ContinueButton", 0)) << "the greeting waits for its button";
        }
        const bool tutorialLevel = level == 1 || level == 3;
        if (tutorialLevel) {
            ASSERT_TRUE(WaitForArrow(3)) << "level " << level << " points at its new tile";
            if (level == 1 && (step = TutorialStep::LevelArrow) == quitAt) {
                return;
            }
            const Engine::Vec2 tip = *ArrowTip();
            const std::optional<Vec2Int> tile = ArrowedTile(tip);
            ASSERT_TRUE(tile.has_value()) << "the arrow ends on a tile";
            const int turns = TurnsNeeded(*tile);
            EXPECT_GT(turns, 0) << "the tile pointed at is one to turn";
            for (int i = 0; i < turns; ++i) {
                Tap(tip.x, tip.y);
            }
            EXPECT_EQ(TurnsNeeded(*tile), 0) << "tapping where the arrow points turns that tile";
        }
        Play(SolutionFromHere());
        for (int frame = 0; frame < 60 * 20 && FindButton(Look(), "GameOver", "m_ContinueButton").is_null(); ++frame) {
            Wait(0.05);
        }
        if (level == 1 && (step = TutorialStep::LevelWon) == quitAt) {
            return;
        }
        ASSERT_TRUE(Press("GameOver", "m_ContinueButton", 0));
    }

    /// A new player's first run, following the tutorials, up to `quitAt`; `step` tells how far it came.
    void FollowTheTutorials(TutorialStep& step, TutorialStep quitAt, const std::string& remote = "{}") {
        ASSERT_TRUE(OpenToHub({.remote = remote}));
        ASSERT_TRUE(WaitForPanel("ShadowTutorialPanel", 5)) << "the hub dims all but the way to play";
        ASSERT_TRUE(WaitForArrow(3));
        if ((step = TutorialStep::HubGreeting) == quitAt) {
            return;
        }
        const Engine::Vec2 tip = *ArrowTip();
        Tap(tip.x, tip.y);
        ASSERT_TRUE(WaitForState("Game", 20))
            << "the arrow leads to the play button; it points at " << tip.x << " " << tip.y;
        for (int level = 1; level <= TUTORIAL_LAST_SECTIONS_LEVEL; ++level) {
            SCOPED_TRACE(level);
            PlayLevelFollowingTheArrow(level, step, quitAt);
            if (step == quitAt || ::testing::Test::HasFatalFailure()) {
                return;
            }
            if (level + 1 == 3 || level + 1 == TUTORIAL_LAST_SECTIONS_LEVEL) {
                ASSERT_TRUE(WaitForInput());
                step = level + 1 == 3 ? TutorialStep::SectionsOpened : TutorialStep::MoreSectionsOpened;
                if (step == quitAt) {
                    return;
                }
            }
        }
        ASSERT_TRUE(WaitForInput());
        ASSERT_TRUE(Press("OrvelGamePanel", "m_MainHubButton", 0));
        ASSERT_TRUE(WaitForState("MainHub", 20));
        // Mirelda tells of the sections that opened, one message after the other, each waiting for its button.
        for (const TutorialStep message : {TutorialStep::HubFirstMessage, TutorialStep::HubSecondMessage}) {
            bool shown = false;
            for (int wait = 0; wait < 200 && !shown; ++wait) {
                shown = !FindButton(Look(), "TutorialDialog", "m_ContinueButton").is_null();
                Wait(0.05);
            }
            ASSERT_TRUE(shown);
            if ((step = message) == quitAt) {
                return;
            }
            ASSERT_TRUE(Press("TutorialDialog", "m_ContinueButton", 0));
            Wait(0.5);
        }
        step = TutorialStep::Done;
    }
};

int LockedActions() {
    const PlayerActionsManager& locks = OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
    int locked = 0;
    for (EPlayerActionType action :
         {EPlayerActionType::PlayerProfile, EPlayerActionType::Calendar, EPlayerActionType::Quests,
          EPlayerActionType::Shop, EPlayerActionType::Challenges, EPlayerActionType::CustomGame}) {
        locked += locks.CanPerformAction(action) ? 0 : 1;
    }
    return locked;
}

// A new player who does only what the tutorials show, in either level set, gets through all of them: the hub's
// arrow leads to the play button, each level's arrow ends on the tile it is about, and at the end nothing is
// locked, dimmed or waiting.
TEST_F(TutorialArrowsJourney, ANewPlayerWhoFollowsTheArrowsGetsThroughTheTutorials) {
    for (const char* remote : {"{}", R"({"level_set_variant": 1})"}) {
        SCOPED_TRACE(remote);
        ForgetProfile();
        TutorialStep step = TutorialStep::HubGreeting;
        FollowTheTutorials(step, TutorialStep::Done, remote);
        ASSERT_EQ(step, TutorialStep::Done);
        Wait(1);
        EXPECT_EQ(LockedActions(), 0);
        EXPECT_FALSE(HasPanel("ShadowTutorialPanel"));
        EXPECT_FALSE(HasPanel("TutorialDialog"));
        EXPECT_TRUE(HasPanel("CalendarUnlockedPopup")) << "the calendar is told of last";
        EXPECT_NE(OrvelApp::Instance().GetAchievementManager().GetAchievement(EAchivement::TutorialCompleted), nullptr);
        Quit();
    }
}

// A new player who puts the game away at any step of the tutorials and comes back is never stuck: the hub opens
// with nothing locked or dimmed, and its play button leads to a level that takes taps, whose way back leads to the
// same free hub.
TEST_F(TutorialArrowsJourney, QuittingAtAnyStepAndReturningIsNeverStuck) {
    for (int quit = 0; quit < static_cast<int>(TutorialStep::Done); ++quit) {
        SCOPED_TRACE(quit);
        ForgetProfile();
        TutorialStep step = TutorialStep::Done;
        FollowTheTutorials(step, static_cast<TutorialStep>(quit));
        ASSERT_EQ(static_cast<int>(step), quit);
        Quit();

        ASSERT_TRUE(OpenToHub());
        Wait(2);
        EXPECT_EQ(LockedActions(), 0);
        EXPECT_FALSE(HasPanel("ShadowTutorialPanel"));
        EXPECT_FALSE(HasPanel("TutorialDialog"));
        ASSERT_TRUE(Press("CarouselMainMenu", "Play", 0));
        ASSERT_TRUE(WaitForState("Game", 20));
        EXPECT_TRUE(WaitForInput());
        ASSERT_TRUE(Press("OrvelGamePanel", "m_MainHubButton", 0));
        ASSERT_TRUE(WaitForState("MainHub", 20));
        Wait(2);
        EXPECT_EQ(LockedActions(), 0);
        EXPECT_FALSE(HasPanel("ShadowTutorialPanel"));
        EXPECT_FALSE(HasPanel("TutorialDialog"));
        Quit();
    }
}

} // namespace
} // namespace Orvel
