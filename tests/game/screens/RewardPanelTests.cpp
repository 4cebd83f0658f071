/*
 * Plays the gold reward panel and the instant gold popup frame by frame and checks how much gold
 * each way through them pays. The panel tests set a starting balance, open a panel, let frames
 * pass or press its buttons, and answer the placeholder advert card as watched or skipped. Gold()
 * reads the running inventory, while StoredGold() loads a second one from the store, so a payment
 * that was never written shows as a difference between the two. A last group checks the coin type
 * chosen for an amount without opening any panel.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/screens/RewardsTestWorld.h"
#include "puzzle/effects/EVFXType.h"
#include "screens/rewards/UIGoldInstantPopup.h"
#include "screens/rewards/UIGoldRewardPanel.h"
#include "toolkit/time/TimeManagement.h"
#include "ui/controls/RVButtonView.h"
#include "ui/numbers/UINumberLabel.h"

namespace RewardsTests {
namespace {

using Orvel::PanelID;

class GoldRewardPanelTest : public RewardsWorld {
protected:
    // Amount, buttons and listener are set before Show, so the panel starts with its final values
    // and every answer it gives lands in `answers`.
    Orvel::UIGoldRewardPanel* Open(const std::string& amount, bool offerDouble) {
        auto* panel = manager->CreatePanel<Orvel::UIGoldRewardPanel>(PanelID::GoldRewardPanel);
        EXPECT_NE(panel, nullptr);
        EXPECT_EQ(loader->ErrorCount(), 0);
        panel->SetRewardCurrencyValue(amount);
        panel->InitializeButtons(offerDouble, PanelID::Calendar);
        panel->OnAdWatched.AddListener(
            ZarnTools::Callback<bool>::Lambda(this, [this](bool doubled) { answers.push_back(doubled); }));
        panel->Show();
        return panel;
    }
    // Looks the panel up by its identifier at each call, so it works only while the panel is open:
    // once closed, GetPanel gives null.
    Orvel::UIButton* Claim() {
        return static_cast<Orvel::UIButton*>(manager->GetPanel(PanelID::GoldRewardPanel)
                                                 ->GetObject()
                                                 .Find("Frame/Main/Window/Claim")
                                                 ->GetComponent<Orvel::UIButton>());
    }
    Orvel::UIButton* DoubleButton(Orvel::UIGoldRewardPanel& panel) { return panel.DoubleRewardButton()->Button(); }

    // One entry for each OnAdWatched call, in order: true after a watched doubling advert, false
    // for a claim without doubling.
    std::vector<bool> answers;
};

TEST_F(GoldRewardPanelTest, PaysOnceWhenItsCountEndsAndOnceMoreForTheDoublingAdvert) {
    SetGold(0);
    Orvel::UIGoldRewardPanel* panel = Open("100", true);
    // At 60 frames a second the 1.5 seconds of waiting and shaking are 90 frames: 60 fall short of
    // them, 60 + 40 = 100 are past them.
    Frames(60);
    EXPECT_FALSE(panel->MainPanelShown()) << "the scroll shakes for a second after half a second";
    EXPECT_EQ(Gold(), 0);
    Frames(40);
    ASSERT_TRUE(panel->MainPanelShown());
    Frames(70);
    EXPECT_EQ(Gold(), 100) << "granted when the count-up ends";
    EXPECT_EQ(StoredGold(), 100) << "and written at once, so a restart keeps it";

    Press(DoubleButton(*panel));
    // The second 100 is paid when the advert ends, before the number has counted up to 200.
    WatchAdvert(true);
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(answers, std::vector<bool>{true});
    Frames(70);
    EXPECT_EQ(Gold(), 200) << "the doubled count's end grants nothing more";
    Press(Claim());
    Frames(30);
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "no false after a doubled reward";
    EXPECT_EQ(manager->GetPanel(PanelID::GoldRewardPanel), nullptr);
    EXPECT_EQ(StoredGold(), 200);
}

TEST_F(GoldRewardPanelTest, ASkippedDoublingAdvertPaysNothingMoreAndTheOfferComesBack) {
    SetGold(0);
    Orvel::UIGoldRewardPanel* panel = Open("150", true);
    Frames(200);
    ASSERT_EQ(Gold(), 150);
    Orvel::RVButtonView* offer = panel->DoubleRewardButton();
    Press(offer->Button());
    WatchAdvert(false);
    EXPECT_EQ(Gold(), 150);
    EXPECT_NE(manager->GetPanel(PanelID::SimplePopup), nullptr) << "the player is told the advert was skipped";
    EXPECT_FALSE(offer->Button()->IsInteractable()) << "until the spinner has run";
    Frames(400);
    EXPECT_TRUE(offer->Button()->IsInteractable());
    // A skip gives no answer at all, not false, because the offer is still open.
    EXPECT_TRUE(answers.empty());
}

TEST_F(GoldRewardPanelTest, LeavingBeforeTheCountEndsStillPaysOnceAndUnpausesTheGame) {
    SetGold(10);
    Orvel::TimeManagement::Get().SetPauseState(true);
    Open("75", false);
    // After 100 frames the window is up but the count is still running, so the claim itself has to
    // pay: 10 + 75 = 85.
    Frames(100);
    Press(Claim());
    EXPECT_EQ(Gold(), 85);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(Orvel::TimeManagement::Get().IsPaused());
    Frames(120);
    EXPECT_EQ(Gold(), 85) << "the count that was cut short grants nothing more";
    EXPECT_EQ(StoredGold(), 85);
}

TEST_F(GoldRewardPanelTest, ATextThatIsNoNumberIsShownAndGrantsNothing) {
    SetGold(5);
    // The text starts with digits on purpose: reading only the leading number would pay 30 and
    // leave 35.
    Orvel::UIGoldRewardPanel* panel = Open("30 min", false);
    Frames(200);
    EXPECT_EQ(panel->GetObject().Find("Frame/Main/Window/AmountRow/Amount")->GetComponent<Engine::Label>()->Text(),
              "30 min");
    Press(Claim());
    EXPECT_EQ(Gold(), 5);
}

TEST(RewardCoins, TheFlightFollowsTheAmount) {
    using T = Orvel::SplineVFXType;
    struct Case {
        int amount;
        std::optional<T> coins;
    };
    // Both sides of each border are tried: 150 gives three stars, 75 to 149 two, 1 to 74 one, and
    // 0 sends no coins.
    for (const Case& c : {Case{150, T::ThreeStarCoin}, Case{149, T::TwoStarCoin}, Case{75, T::TwoStarCoin},
                          Case{74, T::OneStarCoin}, Case{1, T::OneStarCoin}, Case{0, std::nullopt}}) {
        EXPECT_EQ(Orvel::UIRewardPanel::CoinTypeFor(c.amount), c.coins) << c.amount;
    }
}

TEST_F(GoldRewardPanelTest, TheInstantGoldOfferPaysTwoHundredPerWatchedAdvertAndCloses) {
    SetGold(0);
    auto* popup = manager->CreatePanel<Orvel::UIGoldInstantPopup>(PanelID::GoldInstant);
    ASSERT_NE(popup, nullptr);
    popup->Show();
    Frames(2);
    auto* watch = popup->GetObject().Find("Frame/Window/Watch")->GetComponent<Orvel::UIButton>();
    Press(watch);
    WatchAdvert(false);
    EXPECT_EQ(Gold(), 0) << "a skipped advert pays nothing";
    // The popup has to stay open after a skip, since the same button is pressed again once these
    // frames have passed.
    Frames(400);
    Press(watch);
    WatchAdvert(true);
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(StoredGold(), 200);
    Frames(1);
    EXPECT_EQ(manager->GetPanel(PanelID::GoldInstant), nullptr);
}

} // namespace
} // namespace RewardsTests
