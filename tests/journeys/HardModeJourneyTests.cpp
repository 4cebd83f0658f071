#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/PageCurl.h"
#include "journeys/JourneyPlayer.h"
#include "puzzle/controllers/OrvelGameController_Hard.h"
#include "puzzle/pieces/BoardElement_Pipe.h"
#include "screens/loading/UICurlingPagePanel.h"
#include "shell/app/OrvelApp.h"
#include "shell/tutorials/FlowchartsManager.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace {

/// The hub's tutorial is behind this player: the sections are open from the start.
const std::string HARD_JOURNEY_PAST_TUTORIAL =
    R"(pref achievements {"achievements":[{"achi":4,"date":null,"tier":1}]})";
constexpr int HARD_JOURNEY_PRICE = 6000;

OrvelGameController_Hard* HardController(JourneyPlayer& player) {
    return dynamic_cast<OrvelGameController_Hard*>(player.Controller());
}

/// From the hub's game page, through the hard mode's door, into its next level.
bool EnterHardMode(JourneyPlayer& player) {
    if (!player.TapButton("CarouselMainMenu", "HardMode") || !player.WaitForPanel("PayPerPlayPanel", 3)) {
        return false;
    }
    player.Wait(0.5);
    if (!player.TapButton("PayPerPlayPanel", "m_PlayButton")) {
        return false;
    }
    return player.WaitForState("Game") && player.WaitForInput() && HardController(player) != nullptr;
}

/// Waits until the won panel offers its continue button, passing any praise on the way.
bool WaitForWonPanel(JourneyPlayer& player) {
    for (int step = 0; step < 400; ++step) {
        if (!player.Button("GameOver", "m_ContinueButton").is_null()) {
            return true;
        }
        player.Wait(0.05);
    }
    return false;
}

bool NothingLockedOrDimmed(JourneyPlayer& player) {
    const PlayerActionsManager& locks = OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
    for (EPlayerActionType action :
         {EPlayerActionType::PlayerProfile, EPlayerActionType::Calendar, EPlayerActionType::Quests,
          EPlayerActionType::Shop, EPlayerActionType::Challenges, EPlayerActionType::CustomGame}) {
        if (!locks.CanPerformAction(action)) {
            return false;
        }
    }
    return !player.HasPanel("ShadowTutorialPanel") && !player.HasPanel("TutorialDialog");
}

// The hard mode bought by taps with exactly its price in gold, then one level played through: the fluid runs
// unseen, the won board shows its solution tube by tube in the order it was filled, fluid after fluid, and only
// then comes the won panel; its continue turns the page, behind which the next level waits and then zooms in.
TEST(HardModeJourney, BoughtForItsPriceAndPlayedThroughTheRevealAndThePageTurn) {
    JourneyPlayer player("hard_bought");
    ASSERT_TRUE(player.OpenToHub({HARD_JOURNEY_PAST_TUTORIAL}));
    player.Wait(1);
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    inventory.AddCurrency(ECurrencyType::Gold,
                          Engine::BigInt(HARD_JOURNEY_PRICE) - inventory.GetCurrencyAmount(ECurrencyType::Gold));

    ASSERT_TRUE(player.TapButton("CarouselMainMenu", "HardMode"));
    ASSERT_TRUE(player.WaitForPanel("PayPerPlayPanel", 3));
    player.Wait(0.5);
    EXPECT_TRUE(player.Button("PayPerPlayPanel", "m_PlayButton").is_null()) << "locked: no way in yet";
    ASSERT_TRUE(player.TapButton("PayPerPlayPanel", "m_BuyForCurrencyButton"));
    player.Wait(0.5);
    EXPECT_EQ(player.Look()["gold"], "0");
    ASSERT_TRUE(player.WaitForPanel("SimplePopup", 2)) << "the unlock is confirmed";
    ASSERT_TRUE(player.TapButton("SimplePopup", "m_ConfirmButton"));
    player.Wait(0.5);
    ASSERT_TRUE(player.TapButton("PayPerPlayPanel", "m_PlayButton"));
    ASSERT_TRUE(player.WaitForState("Game"));
    ASSERT_TRUE(player.WaitForInput());
    OrvelGameController_Hard* hard = HardController(player);
    ASSERT_NE(hard, nullptr);
    nlohmann::json board = player.Look()["board"];
    EXPECT_EQ(board["mode"], "Hard");
    const int level = board["level"];
    EXPECT_FALSE(player.HasPanel("TutorialDialog")) << "no dialog in this mode";

    player.SolveByTaps();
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
        EXPECT_FALSE(player.HasPanel("GameOver")) << "no won panel during the reveal";
        player.Frame();
    }
    ASSERT_TRUE(hard->LevelWasFinished);
    ASSERT_GE(order.size(), 2u) << "the level's tubes were listed as they filled";
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_GE(refilledAt[i], 0) << "tube " << i << " was shown";
        if (i > 0) {
            EXPECT_GT(refilledAt[i], refilledAt[i - 1]) << "one tube after another, in filling order";
        }
    }

    ASSERT_TRUE(WaitForWonPanel(player));
    ASSERT_TRUE(player.TapButton("GameOver", "m_ContinueButton"));
    ASSERT_TRUE(player.WaitForPanel("PageAnimationPanel", 4)) << "the page turn follows the zoom-out";
    UICurlingPagePanel* page = hard->PageAnimPanel();
    ASSERT_NE(page, nullptr);
    const Engine::PageCurl* curl = page->GetObject().GetComponentInChildren<Engine::PageCurl>();
    ASSERT_NE(curl, nullptr);
    float lastProgress = 0;
    bool sawMidTurn = false;
    for (int step = 0; step < 60 * 5 && player.HasPanel("PageAnimationPanel"); ++step) {
        lastProgress = curl->Progress();
        if (lastProgress > 0.3f && lastProgress < 0.7f) {
            sawMidTurn = true;
            EXPECT_EQ(player.Look()["board"]["level"], level + 1) << "the next level is built beneath the page";
        }
        player.Frame();
    }
    EXPECT_TRUE(sawMidTurn);
    EXPECT_FALSE(player.HasPanel("PageAnimationPanel")) << "the page goes once it has turned";
    EXPECT_EQ(hard->PageAnimPanel(), nullptr);
    ASSERT_TRUE(player.WaitForInput(5));
    board = player.Look()["board"];
    EXPECT_EQ(board["level"], level + 1);
    EXPECT_EQ(board["mode"], "Hard");
    EXPECT_FALSE(board["won"].get<bool>());
}

// The back key at any moment of a reveal or of a page turn leads to a hub that works: nothing of the level lies
// over it, nothing is locked or dimmed, and its buttons take the player into the hard mode again. The levels on
// the way include ones with their own tutorial, which says nothing in this mode and leaves nothing behind.
TEST(HardModeJourney, TheBackKeyAtAnyMomentOfARevealOrAPageTurnLeadsToAWorkingHub) {
    JourneyPlayer player("hard_back");
    ASSERT_TRUE(player.OpenToHub({HARD_JOURNEY_PAST_TUTORIAL}));
    // A player who has bought the hard mode before.
    ZarnTools::SaveManager::Get().SaveBool("payperplay_product_1_is_active", true);
    player.Wait(1);
    enum class Moment { RevealStart, MidReveal, WonPanel, ZoomOut, PageCaptured, MidTurn, PageGone };
    for (const Moment moment : {Moment::RevealStart, Moment::MidReveal, Moment::WonPanel, Moment::ZoomOut,
                                Moment::PageCaptured, Moment::MidTurn, Moment::PageGone}) {
        SCOPED_TRACE(static_cast<int>(moment));
        ASSERT_TRUE(EnterHardMode(player));
        OrvelGameController_Hard* hard = HardController(player);
        EXPECT_FALSE(player.HasPanel("TutorialDialog"));
        player.SolveByTaps();
        for (int frame = 0; frame < 60 * 10 && !hard->IsShowingSolution(); ++frame) {
            player.Frame();
        }
        ASSERT_TRUE(hard->IsShowingSolution());
        if (moment == Moment::MidReveal) {
            player.Wait(0.3);
            ASSERT_TRUE(hard->IsShowingSolution());
        } else if (moment != Moment::RevealStart) {
            ASSERT_TRUE(WaitForWonPanel(player));
            if (moment != Moment::WonPanel) {
                ASSERT_TRUE(player.TapButton("GameOver", "m_ContinueButton"));
                player.Frame();
            }
            if (moment >= Moment::PageCaptured) {
                ASSERT_TRUE(player.WaitForPanel("PageAnimationPanel", 4));
                const Engine::PageCurl* curl =
                    hard->PageAnimPanel()->GetObject().GetComponentInChildren<Engine::PageCurl>();
                const float until = moment == Moment::PageCaptured ? 0.01f : moment == Moment::MidTurn ? 0.5f : 2;
                for (int frame = 0; frame < 60 * 5 && hard->PageAnimPanel() != nullptr && curl->Progress() < until;
                     ++frame) {
                    player.Frame();
                }
            }
            if (moment == Moment::PageGone) {
                player.Wait(0.3);
                EXPECT_FALSE(player.HasPanel("PageAnimationPanel"));
            }
        }
        player.Back();
        ASSERT_TRUE(player.WaitForState("MainHub", 10));
        EXPECT_FALSE(player.HasPanel("PageAnimationPanel")) << "no page of the level lies over the hub";
        player.Wait(2);
        EXPECT_FALSE(player.HasPanel("GameOver"));
        EXPECT_TRUE(NothingLockedOrDimmed(player));
        EXPECT_FALSE(player.Button("CarouselMainMenu", "Play").is_null()) << "the hub answers";
    }
    EXPECT_FALSE(FlowchartsManager::Instance()->IsFlowchartActive("Tutorial_Level12"));
}

} // namespace
} // namespace Orvel
