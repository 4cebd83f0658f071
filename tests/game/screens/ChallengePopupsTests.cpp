/*
 * Drives the time and tap challenge popups, the hard mode purchase panel and the extra attempt
 * popup through their own buttons. Apart from the time format check, a test opens a popup, presses
 * buttons found by their path in it, lets frames run, and then reads labels, gold, open panels and
 * listener counters. The two derived fixtures share the path helpers of the first and add an
 * opener of their own. Choosing a level goes through one helper, which sets the level, the advert
 * state and the star values before the popup is shown.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/screens/RewardsTestWorld.h"
#include "progression/unlocks/PayPerPlayData.h"
#include "screens/challenges/UIChallengeInfoPanel.h"
#include "screens/charges/UIAdditionalAttemptPopup.h"
#include "screens/unlocks/PayPerPlayPanel.h"

namespace RewardsTests {
namespace {

using Orvel::PanelID;

class ChallengePopupsTest : public RewardsWorld {
protected:
    /// Opens a challenge's popup for a level as the challenge menu does: created hidden, then filled and shown.
    template <class Panel> Panel* ChooseLevel(Panel* panel, PanelID id, int level) {
        // A null panel asks for a new one. Passing the returned panel back in reuses the same
        // instance, so everything that depends on the level is set again below.
        if (panel == nullptr) {
            panel = manager->CreatePanel<Panel>(id);
            EXPECT_NE(panel, nullptr);
            panel->Hide();
        }
        panel->m_Level = level;
        panel->SetRvState(level);
        // The two popup types name their preparation differently. The branch not taken is
        // discarded at compile time, so a panel needs just the method of its own kind.
        if constexpr (std::is_same_v<Panel, Orvel::UITimeChallengeInfoPanel>) {
            panel->PrepareRequiredTimeForStars();
        } else {
            panel->PrepareRequiredTaps();
        }
        panel->Show();
        Frames(2);
        EXPECT_EQ(loader->ErrorCount(), 0);
        return panel;
    }
    static std::string Text(Orvel::UIPanel& panel, const std::string& path) {
        Engine::Object* object = panel.GetObject().Find(path);
        return object != nullptr ? object->GetComponent<Engine::Label>()->Text() : "<none>";
    }
    // Values come in the order one, two, three stars, which the expected lists rely on: time
    // values rise along it (17 s to 47 s) while tap values fall (17 to 11).
    static std::vector<std::string> StarValues(Orvel::UIPanel& panel) {
        std::vector<std::string> values;
        for (const char* row : {"OneStar", "TwoStars", "ThreeStars"}) {
            values.push_back(Text(panel, std::string("Frame/Window/Stars/") + row + "/Value"));
        }
        return values;
    }
    static Orvel::UIButton* Button(Orvel::UIPanel& panel, const char* path) {
        Engine::Object* object = panel.GetObject().Find(path);
        return object != nullptr ? object->GetComponent<Orvel::UIButton>() : nullptr;
    }
};

// The cases cover the padding and the carry: 5 s needs a leading zero, 60 s turns over to "1:00",
// and 75 s splits into one minute and 15 seconds.
TEST_F(ChallengePopupsTest, TimeIsWrittenAsMinutesAndTwoDigitSeconds) {
    const std::pair<int, const char*> cases[] = {{48, "0:48"}, {75, "1:15"}, {5, "0:05"}, {60, "1:00"}, {0, "0:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Orvel::UITimeChallengeInfoPanel::TimeText(seconds), text) << seconds;
    }
}

TEST_F(ChallengePopupsTest, EachStarShowsWhatTheShippedLevelAsks) {
    // Time level 1 allows 59 s and level 9 allows 119 s; tap level 9 is solved in 10 taps at the fewest.
    Orvel::UITimeChallengeInfoPanel* time =
        ChooseLevel<Orvel::UITimeChallengeInfoPanel>(nullptr, PanelID::TimeChallengeInfoPanel, 1);
    EXPECT_EQ(StarValues(*time), (std::vector<std::string>{"0:17", "0:29", "0:47"}));
    manager->ClosePanel(PanelID::TimeChallengeInfoPanel);
    Frames(1);
    // A fresh popup is filled for level 1 first and then for level 9 on the same instance, so
    // values left over from the earlier choice would show in the next check.
    time = ChooseLevel<Orvel::UITimeChallengeInfoPanel>(nullptr, PanelID::TimeChallengeInfoPanel, 1);
    ChooseLevel(time, PanelID::TimeChallengeInfoPanel, 9);
    EXPECT_EQ(StarValues(*time), (std::vector<std::string>{"0:35", "0:59", "1:36"})) << "a new choice, new values";

    Orvel::UITapChallengeInfoPanel* taps =
        ChooseLevel<Orvel::UITapChallengeInfoPanel>(nullptr, PanelID::TapChallengeInfoPanel, 9);
    EXPECT_EQ(StarValues(*taps), (std::vector<std::string>{"17", "15", "11"}));
}

// One popup goes through levels 1, 5 and 3 with a single listener on it, so the advert rule has to
// follow the latest choice and not the level the popup was created with. Level 3 is the lowest
// that asks for an advert; level 2 is covered by the next test.
TEST_F(ChallengePopupsTest, FromTheThirdLevelPlayWaitsForAWatchedAdvert) {
    int plays = 0;
    Orvel::UITapChallengeInfoPanel* info =
        ChooseLevel<Orvel::UITapChallengeInfoPanel>(nullptr, PanelID::TapChallengeInfoPanel, 1);
    info->OnPlayPressed.AddListener(ZarnTools::Callback<>::Lambda(this, [&plays] { ++plays; }));

    // The first level is chosen and let go; the fifth still asks for its advert.
    ChooseLevel(info, PanelID::TapChallengeInfoPanel, 5);
    Press(Button(*info, "Frame/Window/Play"));
    Frames(1);
    WatchAdvert(false);
    EXPECT_EQ(plays, 0) << "a skipped advert starts nothing";
    EXPECT_TRUE(info->IsVisible());
    // The skipped advert leaves a message popup to clear before the next press. The count is still
    // 0 here, so the later 1 comes from level 3 alone.
    manager->ClosePanel(PanelID::SimplePopup);

    ChooseLevel(info, PanelID::TapChallengeInfoPanel, 3);
    Press(Button(*info, "Frame/Window/Play"));
    Frames(1);
    EXPECT_EQ(plays, 0);
    WatchAdvert(true);
    EXPECT_EQ(plays, 1) << "a watched advert starts the level";
}

// Level 2 is the upper edge of the free range, so the press has to raise the play event without an
// advert card in between.
TEST_F(ChallengePopupsTest, TheFirstTwoLevelsPlayOnAPlainPress) {
    Orvel::UITimeChallengeInfoPanel* info =
        ChooseLevel<Orvel::UITimeChallengeInfoPanel>(nullptr, PanelID::TimeChallengeInfoPanel, 2);
    int plays = 0;
    info->OnPlayPressed.AddListener(ZarnTools::Callback<>::Lambda(this, [&plays] { ++plays; }));
    Press(Button(*info, "Frame/Window/Play"));
    Frames(1);
    EXPECT_EQ(Card(), nullptr) << "no advert for a free level";
    EXPECT_EQ(plays, 1);
}

// Closing hides this popup and keeps it registered with the manager under the same pointer. The
// next choice therefore gets the old instance back, and its close button has to accept presses
// again.
TEST_F(ChallengePopupsTest, ClosingHidesThePopupForTheNextChoice) {
    Orvel::UITimeChallengeInfoPanel* info =
        ChooseLevel<Orvel::UITimeChallengeInfoPanel>(nullptr, PanelID::TimeChallengeInfoPanel, 4);
    Press(Button(*info, "Frame/Window/CloseButton"));
    Frames(60);
    ASSERT_EQ(manager->GetPanel(PanelID::TimeChallengeInfoPanel), info) << "it stays for the menu";
    EXPECT_FALSE(info->IsVisible());
    ChooseLevel(info, PanelID::TimeChallengeInfoPanel, 1);
    EXPECT_TRUE(info->IsVisible());
    EXPECT_TRUE(Button(*info, "Frame/Window/CloseButton")->IsInteractable());
}

class HardModeUnlockTest : public ChallengePopupsTest {
protected:
    Orvel::PayPerPlayPanel* Open() {
        auto* panel = manager->CreatePanel<Orvel::PayPerPlayPanel>(PanelID::PayPerPlayPanel);
        EXPECT_NE(panel, nullptr);
        panel->Show();
        panel->Initialize(std::make_shared<Orvel::PayPerPlayData>(
                              1, "hard_mode", Orvel::Currency(Orvel::ECurrencyType::Gold, Engine::BigInt(6000))),
                          "hard_mode_request_popup_description");
        Frames(1);
        return panel;
    }
    // Asks a newly built data object with the same id and name, so the answer can't come from the
    // object the panel holds. Its price of 1 plays no part: with 5999 gold the mode still counts
    // as locked.
    bool Unlocked() {
        return Orvel::PayPerPlayData(1, "hard_mode", Orvel::Currency(Orvel::ECurrencyType::Gold, Engine::BigInt(1)))
            .IsActive();
    }
    // A null button counts as not shown, so a wrong path fails the checks that expect a visible
    // button.
    static bool Shown(Orvel::UIButton* button) { return button != nullptr && button->IsActiveAndEnabled(); }
};

// The refused case has to run first, because an unlock lasts for the rest of the test. One gold
// short, 5999 stays untouched; exactly 6000 buys the mode and leaves 0.
TEST_F(HardModeUnlockTest, TheGoldIsPaidOnceAndThePlayButtonStaysFromThenOn) {
    struct Case {
        int gold;
        bool bought;
        int goldAfter;
    };
    for (const Case& c : {Case{5999, false, 5999}, Case{6000, true, 0}}) {
        SetGold(c.gold);
        Orvel::PayPerPlayPanel* panel = Open();
        Orvel::UIButton* buy = Button(*panel, "Frame/Window/Buttons/Buy");
        EXPECT_EQ(Text(*panel, "Frame/Window/Buttons/Buy/Caption"), "6000");
        EXPECT_EQ(buy->State(), c.bought ? Orvel::EUIButtonState::Selected : Orvel::EUIButtonState::Disabled);
        Press(buy);
        // The second press checks that a repeated tap changes nothing, whether the first one
        // bought the mode or was refused.
        Press(buy);
        Frames(1);
        EXPECT_EQ(Gold(), c.goldAfter) << c.gold;
        EXPECT_EQ(Unlocked(), c.bought);
        EXPECT_EQ(Shown(Button(*panel, "Frame/Window/Buttons/Play")), c.bought);
        EXPECT_EQ(Shown(buy), !c.bought);
        EXPECT_EQ(manager->GetPanel(PanelID::SimplePopup) != nullptr, c.bought) << "the success popup";
        manager->ClosePanel(PanelID::SimplePopup);
        manager->ClosePanel(PanelID::PayPerPlayPanel);
        Frames(1);
    }

    // 9000 gold would cover the price again, so the buy button is hidden because the mode is
    // unlocked and not for lack of gold. The unchanged balance at the end shows that playing costs
    // nothing.
    SetGold(9000);
    Orvel::PayPerPlayPanel* again = Open();
    EXPECT_TRUE(Shown(Button(*again, "Frame/Window/Buttons/Play"))) << "an unlocked mode opens on its play button";
    EXPECT_FALSE(Shown(Button(*again, "Frame/Window/Buttons/Buy")));
    int plays = 0;
    again->OnPlayPressed.AddListener(ZarnTools::Callback<>::Lambda(this, [&plays] { ++plays; }));
    Press(Button(*again, "Frame/Window/Buttons/Play"));
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(Gold(), 9000);
}

class ExtraAttemptTest : public ChallengePopupsTest {
protected:
    // Listeners are attached while the popup is hidden, before the final Show. They write to the
    // fixture's counters, so popups opened in the same test add to the same totals.
    Orvel::UIAdditionalAttemptPopup* Open(int gold) {
        SetGold(gold);
        auto* popup = manager->CreatePanel<Orvel::UIAdditionalAttemptPopup>(PanelID::AdditionalAttemptPanel);
        EXPECT_NE(popup, nullptr);
        popup->SetActionAfterCountDown(ZarnTools::Callback<>::Lambda(this, [this] { ++restarts; }));
        popup->Initialize();
        popup->Hide();
        popup->OnClosePopup.AddListener(
            ZarnTools::Callback<bool>::Lambda(this, [this](bool lost) { closedAsLost = lost; }));
        popup->OnPaymentSuccessful.AddListener(ZarnTools::Callback<>::Lambda(this, [this] { ++payments; }));
        popup->Show();
        Frames(1);
        return popup;
    }

    int restarts = 0;
    int payments = 0;
    bool closedAsLost = false;
};

TEST_F(ExtraAttemptTest, PayingCountsDownAndThenRestartsTheLimit) {
    Orvel::UIAdditionalAttemptPopup* popup = Open(150);
    EXPECT_EQ(Text(*popup, "Frame/Window/Buttons/Gold/Caption"), "100");
    Press(Button(*popup, "Frame/Window/Buttons/Gold"));
    Frames(1);
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(payments, 1);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_NE(manager->GetPanel(PanelID::TimeChallengeCountdownPanel), nullptr) << "the 3-2-1 count runs";
    EXPECT_EQ(restarts, 0);
    // 420 frames are seven seconds at 60 frames a second, enough for the count's four steps of 1.4
    // s (5.6 s) with room to spare.
    Frames(60 * 7);
    EXPECT_EQ(restarts, 1) << "the limit starts again once the count is over";
}

// With 99 gold against a price of 100 the gold button is disabled, yet the advert still pays and
// leaves the gold alone. The second popup then covers giving up, which reports the try as lost.
TEST_F(ExtraAttemptTest, WithoutTheGoldOnlyTheAdvertOrGivingUpRemain) {
    Orvel::UIAdditionalAttemptPopup* popup = Open(99);
    Orvel::UIButton* gold = Button(*popup, "Frame/Window/Buttons/Gold");
    EXPECT_EQ(gold->State(), Orvel::EUIButtonState::Disabled);
    EXPECT_FALSE(gold->IsInteractable());

    Press(Button(*popup, "Frame/Window/Buttons/Video"));
    Frames(1);
    WatchAdvert(true);
    EXPECT_EQ(payments, 1) << "a watched advert pays for the try";
    EXPECT_EQ(Gold(), 99);

    Orvel::UIAdditionalAttemptPopup* second = Open(0);
    Press(Button(*second, "Frame/Window/CloseButton"));
    EXPECT_TRUE(closedAsLost);
    EXPECT_FALSE(second->IsVisible());
}

} // namespace
} // namespace RewardsTests
