/*
 * Takes the time boost popup through a skipped advert, a watched advert and its close button,
 * reading the player profile and the gauge after each step. The fixture loads the popup prefab and
 * shows it before the test body starts, so the test begins with a settled popup. Buttons are found
 * by their path in the prefab, and frames run after a press before its effect is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/screens/RewardsTestWorld.h"
#include "progression/profile/PlayerProfile.h"
#include "screens/shop/idle/UITimeBoostPanel.h"

namespace RewardsTests {
namespace {

using Orvel::PanelID;
using Orvel::PlayerProfile;

class TimeBoostPopupTest : public RewardsWorld {
protected:
    TimeBoostPopupTest() {
        Engine::Object* object = loader->Instantiate("Prefabs/Shop/TimeBoostPopup");
        popup = Engine::Handle<Orvel::UITimeBoostPanel>(object->GetComponent<Orvel::UITimeBoostPanel>());
        popup->Show();
        Frames(30);
    }
    Orvel::UIButton* Button(const char* path) { return popup->GetObject().Find(path)->GetComponent<Orvel::UIButton>(); }
    float Gauge() { return popup->GetObject().Find("Frame/Window/Gauge/Bar")->GetComponent<Engine::Slider>()->Value(); }
    PlayerProfile& profile() { return Orvel::OrvelApp::Instance().GetPlayerProfile(); }

    // A handle and not a raw pointer, because the test asks after the close whether the popup
    // still exists.
    Engine::Handle<Orvel::UITimeBoostPanel> popup;
};

// A skipped advert adds nothing and says so; a watched one adds its hours, which the gauge shows against the longest
// boost; the close button takes the popup away.
TEST_F(TimeBoostPopupTest, AWatchedAdvertExtendsTheBoostAndTheCloseButtonEndsThePopup) {
    ASSERT_FALSE(profile().IsTimeBoostActive());
    EXPECT_FLOAT_EQ(Gauge(), 0);

    Press(Button("Frame/Window/Watch"));
    WatchAdvert(false);
    Frames(2);
    EXPECT_FALSE(profile().IsTimeBoostActive());
    EXPECT_NE(manager->GetPanel(PanelID::SimplePopup), nullptr) << "the skip is explained";
    manager->ClosePanel(PanelID::SimplePopup);
    Frames(2);

    Press(Button("Frame/Window/Watch"));
    WatchAdvert(true);
    Frames(2);
    // The boost starts from nothing, so one advert fills the gauge by its own hours over the
    // longest boost.
    const double share = PlayerProfile::BOOST_INCREASE_HOURS / PlayerProfile::MAX_BOOST_TIME_HOURS;
    EXPECT_TRUE(profile().IsTimeBoostActive());
    EXPECT_NEAR(Gauge(), share, 0.01);

    Press(Button("Frame/Window/CloseButton"));
    Frames(60);
    EXPECT_EQ(popup.Get(), nullptr) << "the popup is gone";
}

} // namespace
} // namespace RewardsTests
