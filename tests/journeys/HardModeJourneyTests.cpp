#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/PageCurl.h"
#include "journeys/Journey.h"
#include "puzzle/controllers/OrvelGameController_Hard.h"
#include "puzzle/pieces/BoardElement_Pipe.h"
#include "puzzle/praise/MessagePraiseManager.h"
#include "screens/loading/UICurlingPagePanel.h"
#include "shell/app/OrvelApp.h"
#include "shell/tutorials/FlowchartsManager.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace {

constexpr int HARD_JOURNEY_PRICE = 6000;

class HardModeJourney : public Journey {
protected:
    OrvelGameController_Hard* HardController() { return dynamic_cast<OrvelGameController_Hard*>(Controller()); }

    /// From the hub's game page, through the hard mode's door, into its next level.
    bool EnterHardMode() {
        if (!Press("CarouselMainMenu", "HardMode", 0) || !WaitForPanel("PayPerPlayPanel", 3)) {
            return false;
        }
        Wait(0.5);
        if (!Press("PayPerPlayPanel", "m_PlayButton", 0)) {
            return false;
        }
        return WaitForState("Game", 20) && WaitForInput() && HardController() != nullptr;
    }

    /// Waits until the won panel offers its continue button, passing any praise on the way.
    bool WaitForWonPanel() { return !WaitForButton("GameOver", "m_ContinueButton", 20).is_null(); }

    bool NothingLockedOrDimmed() {
        const PlayerActionsManager& locks = OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
        for (EPlayerActionType action :
             {EPlayerActionType::PlayerProfile, EPlayerActionType::Calendar, EPlayerActionType::Quests,
              EPlayerActionType::Shop, EPlayerActionType::Challenges, EPlayerActionType::CustomGame}) {
            if (!locks.CanPerformAction(action)) {
                return false;
            }
        }
        return !HasPanel("ShadowTutorialPanel") && !HasPanel("TutorialDialog");
    }
};

// The hard mode bought by taps with exactly its price in gold, then one level played through: the fluid runs
// unseen, the won board shows its solution tube by tube in the order it was filled, fluid after fluid, and only
// then comes the won panel; its continue turns the page, behind which the next level waits and then zooms in.
TEST_F(HardModeJourney, BoughtForItsPriceAndPlayedThroughTheRevealAndThePageTurn) {
    ASSERT_TRUE(OpenToHub({.prepare = {PAST_TUTORIAL}}));
    Wait(1);
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    inventory.AddCurrency(ECurrencyType::Gold,
                          Engine::BigInt(HARD_JOURNEY_PRICE) - inventory.GetCurrencyAmount(ECurrencyType::Gold));

    ASSERT_TRUE(Press("CarouselMainMenu", "HardMode", 0));
    ASSERT_TRUE(WaitForPanel("PayPerPlayPanel", 3));
    Wait(0.5);
    EXPECT_TRUE(FindButton(Look(), "PayPerPlayPanel", "m_PlayButton").is_null()) << "locked: no way in yet";
    ASSERT_TRUE(Press("PayPerPlayPanel", "m_BuyForCurrencyButton", 0));
    Wait(0.5);
    EXPECT_EQ(Look()["gold"], "0");
    ASSERT_TRUE(WaitForPanel("SimplePopup", 2)) << "the unlock is confirmed";
    ASSERT_TRUE(Press("SimplePopup", "m_ConfirmButton", 0));
    Wait(0.5);
    ASSERT_TRUE(Press("PayPerPlayPanel", "m_PlayButton", 0));
    ASSERT_TRUE(WaitForState("Game", 20));
    ASSERT_TRUE(WaitForInput());
    OrvelGameController_Hard* hard = HardController();
    ASSERT_NE(hard, nullptr);
    nlohmann::json board = Look()["board"];
    EXPECT_EQ(board["mode"], "Hard");
    const int level = board["level"];
    EXPECT_FALSE(HasPanel("TutorialDialog")) << "no dialog in this mode";

    Play(SolutionFromHere());
    // The reveal: each tube's first frame refilled, against the order of the board's lists when the show began.
    std::vector<Engine::Handle<BoardElement_Pipe>> order;
    std::vector<int> refilledAt;
    int frame = 0;
    for (; frame < 60 * 30 && !hard->LevelWasFinished; ++frame) {
        if (order.empty() && hard->IsShowingSolution()) {
            for (const auto& [fluid, pipes] : *hard->GetOrvelGameBoard()->GetOrvelToRefill()) {
                order.insert(order.end(), pipes.begin(), pipes.end());
            }
            refilledAt.assign(order.size(), -1);
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (refilledAt[i] < 0 && order[i].Get() != nullptr && order[i].Get()->Refilled) {
                refilledAt[i] = frame;
            }
        }
        EXPECT_FALSE(HasPanel("GameOver")) << "no won panel during the reveal";
        Frame();
    }
    ASSERT_TRUE(hard->LevelWasFinished);
    ASSERT_GE(order.size(), 2u) << "the level's tubes were listed as they filled";
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_GE(refilledAt[i], 0) << "tube " << i << " was shown";
        if (i > 0) {
            EXPECT_GT(refilledAt[i], refilledAt[i - 1]) << "one tube after another, in filling order";
        }
    }

    ASSERT_TRUE(WaitForWonPanel());
    ASSERT_TRUE(Press("GameOver", "m_ContinueButton", 0));
    ASSERT_TRUE(WaitForPanel("PageAnimationPanel", 4)) << "the page turn follows the zoom-out";
    UICurlingPagePanel* page = hard->PageAnimPanel();
    ASSERT_NE(page, nullptr);
    const Engine::PageCurl* curl = page->GetObject().GetComponentInChildren<Engine::PageCurl>();
    ASSERT_NE(curl, nullptr);
    float lastProgress = 0;
    bool sawMidTurn = false;
    for (int step = 0; step < 60 * 5 && HasPanel("PageAnimationPanel"); ++step) {
        lastProgress = curl->Progress();
        if (lastProgress > 0.3f && lastProgress < 0.7f) {
            sawMidTurn = true;
            EXPECT_EQ(Look()["board"]["level"], level + 1) << "the next level is built beneath the page";
        }
        Frame();
    }
    EXPECT_TRUE(sawMidTurn);
    EXPECT_FALSE(HasPanel("PageAnimationPanel")) << "the page goes once it has turned";
    EXPECT_EQ(hard->PageAnimPanel(), nullptr);
    ASSERT_TRUE(WaitForInput(5));
    board = Look()["board"];
    EXPECT_EQ(board["level"], level + 1);
    EXPECT_EQ(board["mode"], "Hard");
    EXPECT_FALSE(board["won"].get<bool>());
}

// The back key at any moment of a reveal or of a page turn leads to a hub that works: nothing of the level lies
// over it, nothing is locked or dimmed, and its buttons take the player into the hard mode again. The levels on
// the way include ones with their own tutorial, which says nothing in this mode and leaves nothing behind.
TEST_F(HardModeJourney, TheBackKeyAtAnyMomentOfARevealOrAPageTurnLeadsToAWorkingHub) {
    ASSERT_TRUE(OpenToHub({.prepare = {PAST_TUTORIAL}}));
    // A player who has bought the hard mode before.
    ZarnTools::SaveManager::Get().SaveBool("payperplay_product_1_is_active", true);
    Wait(1);
    enum class Moment { RevealStart, MidReveal, WonPanel, ZoomOut, PageCaptured, MidTurn, PageGone };
    for (const Moment moment : {Moment::RevealStart, Moment::MidReveal, Moment::WonPanel, Moment::ZoomOut,
                                Moment::PageCaptured, Moment::MidTurn, Moment::PageGone}) {
        SCOPED_TRACE(static_cast<int>(moment));
        ASSERT_TRUE(EnterHardMode());
        OrvelGameController_Hard* hard = HardController();
        EXPECT_FALSE(HasPanel("TutorialDialog"));
        Play(SolutionFromHere());
        for (int frame = 0; frame < 60 * 10 && !hard->IsShowingSolution(); ++frame) {
            Frame();
        }
        ASSERT_TRUE(hard->IsShowingSolution());
        if (moment == Moment::MidReveal) {
            Wait(0.3);
            ASSERT_TRUE(hard->IsShowingSolution());
        } else if (moment != Moment::RevealStart) {
            ASSERT_TRUE(WaitForWonPanel());
            if (moment != Moment::WonPanel) {
                ASSERT_TRUE(Press("GameOver", "m_ContinueButton", 0));
                Frame();
            }
            if (moment >= Moment::PageCaptured) {
                ASSERT_TRUE(WaitForPanel("PageAnimationPanel", 4));
                const Engine::PageCurl* curl =
                    hard->PageAnimPanel()->GetObject().GetComponentInChildren<Engine::PageCurl>();
                const float until = moment == Moment::PageCaptured ? 0.01f : moment == Moment::MidTurn ? 0.5f : 2;
                for (int frame = 0; frame < 60 * 5 && hard->PageAnimPanel() != nullptr && curl->Progress() < until;
                     ++frame) {
                    Frame();
                }
            }
            if (moment == Moment::PageGone) {
                Wait(0.3);
                EXPECT_FALSE(HasPanel("PageAnimationPanel"));
            }
        }
        Back();
        ASSERT_TRUE(WaitForState("MainHub", 10));
        EXPECT_FALSE(HasPanel("PageAnimationPanel")) << "no page of the level lies over the hub";
        Wait(2);
        EXPECT_FALSE(HasPanel("GameOver"));
        EXPECT_TRUE(NothingLockedOrDimmed());
        EXPECT_FALSE(FindButton(Look(), "CarouselMainMenu", "Play").is_null()) << "the hub answers";
    }
    EXPECT_FALSE(FlowchartsManager::Instance()->IsFlowchartActive("Tutorial_Level12"));
}

// Hard levels one after another, each won board praised by the short cheer, every one ending on the won panel. On
// the last of them the fluid keeps running round one tube after the win, refilling it again and again: the
// solution show takes those fills in and still comes to its end.
TEST_F(HardModeJourney, LevelsInARowEachEndOnTheWonPanel) {
    ASSERT_TRUE(OpenToHub({.prepare = {PAST_TUTORIAL}}));
    ZarnTools::SaveManager::Get().SaveBool("payperplay_product_1_is_active", true);
    Wait(1);
    ASSERT_EQ(Execute("play Hard 21"), "{}");
    // No wheel of fortune comes on these levels: each ends on the won panel.
    for (int level = 21; level <= 24; ++level) {
        SCOPED_TRACE(testing::Message() << "hard level " << level);
        OrvelGameController_Hard* hard = HardController();
        ASSERT_NE(hard, nullptr);
        MessagePraiseManager* praise = hard->GetMessagePraiseManager();
        praise->PercentMessageDisplay = MessagePraiseManager::PercentMax;
        praise->PercentMessageShortenedDisplay = MessagePraiseManager::PercentMax;
        ASSERT_TRUE(Eventually([&](const nlohmann::json& look) {
            return look["board"].is_object() && look["board"]["level"] == level && look["board"]["input"].get<bool>();
        }));
        SolveBoard();
        ASSERT_TRUE(WaitForWonPanel()) << Look().dump();
        ASSERT_TRUE(Press("GameOver", "m_ContinueButton", 0));
    }
}

} // namespace
} // namespace Orvel
