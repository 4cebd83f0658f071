/*
 * Checks the ways to gain hints and level skips: buying with gold, watching an advert, and the
 * short-lived double hint offer. A test notes the charge count or spawns an offer, acts through
 * the buttons, and compares the charges, the gold and the count on the reward panel. The
 * no-charges popup and the reward panel are looked up through the panel manager, while the offer
 * is a plain prefab instance followed through a handle.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/screens/RewardsTestWorld.h"
#include "screens/charges/UIChargesRewardPanel.h"
#include "screens/charges/UIDoubleChargeLimited.h"
#include "screens/charges/UINoChargesLeftPopup.h"

namespace RewardsTests {
namespace {

using Orvel::ETipType;
using Orvel::PanelID;

class ChargePopupsTest : public RewardsWorld {
protected:
    // This is the application's own charge system, whose counts carry over between steps, so the
    // tests compare differences instead of fixed totals.
    Orvel::ChargeSystem& charges() { return Orvel::OrvelApp::Instance().GetGlobalGameplayCore().ChargeSystem(); }
    Orvel::UINoChargesLeftPopup* OpenNoCharges(ETipType type) {
        auto* popup = manager->CreatePanel<Orvel::UINoChargesLeftPopup>(PanelID::NoChargesLeftPanel);
        EXPECT_NE(popup, nullptr);
        popup->Show();
        popup->Initialize(type);
        EXPECT_EQ(loader->ErrorCount(), 0);
        return popup;
    }
    Orvel::UIButton* Find(Orvel::UIPanel& panel, const char* path) {
        return panel.GetObject().Find(path)->GetComponent<Orvel::UIButton>();
    }
    // An empty string stands for a closed reward panel, so one comparison checks both that it
    // opened and what it shows.
    std::string ShownCount() {
        auto* panel = manager->GetPanel(PanelID::ChargesRewardPanel);
        return panel != nullptr
                   ? panel->GetObject().Find("Frame/Window/Count/Value")->GetComponent<Engine::Label>()->Text()
                   : "";
    }
};

// Each price is tested one gold short and then affordable: a hint costs 100, and a level skip
// costs 1000, so 1250 leaves 250.
TEST_F(ChargePopupsTest, GoldBuysOneChargeAtItsPriceAndOnlyWhenAffordable) {
    struct Case {
        ETipType type;
        int gold;
        bool bought;
        int goldAfter;
    };
    for (const Case& c : {Case{ETipType::Hint, 99, false, 99}, Case{ETipType::Hint, 100, true, 0},
                          Case{ETipType::SkipLevel, 999, false, 999}, Case{ETipType::SkipLevel, 1250, true, 250}}) {
        SetGold(c.gold);
        const int before = c.type == ETipType::Hint ? charges().Hints() : charges().SkipLevelAmount();
        Orvel::UINoChargesLeftPopup* popup = OpenNoCharges(c.type);
        Orvel::UIButton* gold = Find(*popup, "Frame/Window/Buttons/Gold");
        EXPECT_EQ(gold->State(), c.bought ? Orvel::EUIButtonState::Selected : Orvel::EUIButtonState::Disabled);
        Press(gold);
        Frames(1);
        const int after = c.type == ETipType::Hint ? charges().Hints() : charges().SkipLevelAmount();
        EXPECT_EQ(after - before, c.bought ? 1 : 0) << c.gold;
        EXPECT_EQ(Gold(), c.goldAfter);
        EXPECT_EQ(manager->GetPanel(PanelID::NoChargesLeftPanel) == nullptr, c.bought) << "it closes when it sells";
        EXPECT_EQ(ShownCount(), c.bought ? "1" : "");
        manager->ClosePanel(PanelID::NoChargesLeftPanel);
        // Left open, the reward panel would still show "1" in the next row, where a refused
        // purchase expects an empty count.
        manager->ClosePanel(PanelID::ChargesRewardPanel);
        Frames(1);
    }
}

TEST_F(ChargePopupsTest, AnAdvertGivesOneChargeOnlyWhenWatchedAndAnOpenChargesPanelIsNotOpenedTwice) {
    const int hints = charges().Hints();
    Orvel::UINoChargesLeftPopup* popup = OpenNoCharges(ETipType::Hint);
    Press(Find(*popup, "Frame/Window/Buttons/Video"));
    WatchAdvert(false);
    EXPECT_EQ(charges().Hints(), hints);
    EXPECT_NE(manager->GetPanel(PanelID::NoChargesLeftPanel), nullptr) << "a skipped advert leaves the popup open";
    manager->ClosePanel(PanelID::SimplePopup);
    Press(Find(*popup, "Frame/Window/Buttons/Video"));
    WatchAdvert(true);
    EXPECT_EQ(charges().Hints(), hints + 1);
    EXPECT_EQ(ShownCount(), "1");

    // The reward panel from the advert is still open here. The purchase raises the hints to two
    // above the start, but the panel goes on showing the "1" it was opened with.
    SetGold(100);
    Press(Find(*OpenNoCharges(ETipType::Hint), "Frame/Window/Buttons/Gold"));
    EXPECT_EQ(charges().Hints(), hints + 2) << "the second charge is added";
    EXPECT_EQ(ShownCount(), "1") << "the open charges panel stays as it was";
}

class DoubleHintOfferTest : public ChargePopupsTest {
protected:
    Orvel::UIDoubleChargeLimited* Spawn() {
        Engine::Object* object = loader->Instantiate("Prefabs/Rewards/DoubleChargeLimited");
        EXPECT_NE(object, nullptr);
        auto* offer = object->GetComponent<Orvel::UIDoubleChargeLimited>();
        offer->Initialize();
        return offer;
    }
};

TEST_F(DoubleHintOfferTest, AWatchedAdvertGivesTwoHintsEvenWhenItOutlastsTheOffer) {
    const int hints = charges().Hints();
    // The offer removes itself, so the test holds a handle that turns false once the object is
    // gone; a raw pointer would dangle.
    Engine::Handle<Orvel::UIDoubleChargeLimited> offer(Spawn());
    // Pressing at frame 150 leaves about 50 frames of the offer's life, so the advert is still
    // running when that time is over.
    Frames(150);
    ASSERT_TRUE(offer);
    Press(offer->GetObject().Find("Button")->GetComponent<Orvel::UIButton>());
    WatchAdvert(true);
    EXPECT_EQ(charges().Hints(), hints + 2) << "the advert ran past the offer's 200 frames and still paid";
    EXPECT_EQ(ShownCount(), "2");
    Frames(1);
    EXPECT_FALSE(offer) << "a paid offer removes itself";
}

TEST_F(DoubleHintOfferTest, AnUntouchedOfferGoesAfterAboutTwoHundredFrames) {
    Engine::Handle<Orvel::UIDoubleChargeLimited> offer(Spawn());
    // 195 and then 205 frames bracket the limit of about 200, leaving a few frames of tolerance on
    // either side.
    Frames(195);
    EXPECT_TRUE(offer);
    Frames(10);
    EXPECT_FALSE(offer);
}

} // namespace
} // namespace RewardsTests
