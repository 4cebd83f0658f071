#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/screens/ScreensWorld.h"
#include "platform/network/Reachability.h"
#include "screens/loading/UILoadingScreenPanel.h"
#include "screens/loading/UINoConnectionPanel.h"
#include "services/core/ServiceLinks.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace ScreensTests {
namespace {

using Orvel::PanelID;

TEST(LoadingScreen, RaisesDoneOnceItsTimeHasPassedAndHoldsTheBarBelowFull) {
    ScreensWorld world;
    auto* panel = world.Stage().Manager().CreatePanel<Orvel::UILoadingScreenPanel>(PanelID::LoadingScreen);
    ASSERT_NE(panel, nullptr);
    int done = 0;
    panel->OnDone.AddListener(ZarnTools::Callback<>::Lambda(&done, [&done] { ++done; }));
    panel->SetLoadingScreenTime(5);
    panel->Show();
    const auto share = [&] {
        return At<Orvel::UILabel>(*panel, "Share").Text();
    };

    world.Stage().Seconds(2.5f);
    EXPECT_EQ(share(), "50 %");
    world.Stage().Seconds(2.4f);
    EXPECT_EQ(done, 0);
    world.Stage().Seconds(0.2f);
    EXPECT_EQ(done, 1);
    world.Stage().Seconds(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(share(), "99 %") << "the opener closes the screen; until then it waits just short of full";
    EXPECT_TRUE(world.IsOpen(PanelID::LoadingScreen));
}

/// The device's answer to "is the internet there?", switched by the test.
struct SwitchedReachability final : Platform::Reachability {
    bool IsInternetReachable() const override { return reachable; }
    bool reachable = false;
};

TEST(NoConnectionPanel, OffersToTryAgainUntilConnectedAndThenClosesItself) {
    ScreensWorld world;
    SwitchedReachability network;
    Orvel::ServiceLinks::Get().reachability = &network;
    auto& panel = world.Open<Orvel::UINoConnectionPanel>(PanelID::NoConnection);
    int closed = 0;
    panel.OnPanelClose.AddListener(ZarnTools::Callback<PanelID>::Lambda(&closed, [&closed](PanelID) { ++closed; }));
    auto& tryAgain = At<Orvel::UIButton>(panel, "Window/Status/TryAgain");
    Engine::Object& spinning = *panel.GetObject().Find("Window/Status/Spinning");
    EXPECT_FALSE(tryAgain.GetObject().IsActiveInHierarchy()) << "it spins first";

    world.Stage().Seconds(8); // 8.5 s since it opened
    EXPECT_TRUE(spinning.IsActiveInHierarchy());
    world.Stage().Seconds(0.6f);
    EXPECT_TRUE(tryAgain.GetObject().IsActiveInHierarchy()) << "still offline after three turns";
    EXPECT_FALSE(spinning.IsActiveInHierarchy());

    tryAgain.Click();
    world.Stage().Seconds(1);
    network.reachable = true;
    world.Stage().Seconds(7.5f);
    EXPECT_TRUE(world.IsOpen(PanelID::NoConnection)) << "a connection is noticed when the spin ends";
    world.Stage().Seconds(1);
    EXPECT_FALSE(world.IsOpen(PanelID::NoConnection));
    EXPECT_EQ(closed, 1);
    Orvel::ServiceLinks::Get().reachability = nullptr;
}

} // namespace
} // namespace ScreensTests
