/*
 * Drives the UI manager through the life of its panels: building, registering, layering, sizing,
 * fading and closing. Panels are looked up by identifier, so building the same one twice returns
 * the existing panel until it is closed. Each test calls Start first, since the fixture's manager
 * pointer is null before that. Closing and fade completion partly take effect at once and partly
 * on a later frame, so the place of each Frame call matters.
 */
#include <gtest/gtest.h>

#include "game/ui/UiTestFixture.h"

#include "engine/data/DataLoader.h"
#include "engine/ui/UiComponents.h"
#include "platform/log/Log.h"
#include "screens/common/UIBlackScreenPanel.h"
#include "toolkit/core/Statics.h"
#include "ui/UiFrameworkComponents.h"
#include "ui/layers/UICanvas.h"
#include "ui/panels/Fade.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

using UIManagerTest = UiTestFixture;

TEST_F(UIManagerTest, BuildsEachPanelOnceAndForgetsItOnClose) {
    Start();
    int created = 0;
    int dummy = 0;
    manager->OnPanelCreated.AddListener(ZarnTools::Callback<UIPanel&>::Lambda(&dummy, [&](UIPanel&) { ++created; }));
    UIPanel* first = manager->CreatePanel(PanelID::MainHub);
    ASSERT_NE(first, nullptr);
    // A handle, unlike the raw pointer, can still be tested after the panel is destroyed.
    Engine::Handle<UIPanel> firstHandle(first);
    EXPECT_EQ(manager->CreatePanel(PanelID::MainHub), first);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(first->GetPanelID(), PanelID::MainHub);
    EXPECT_EQ(first->GetObject().Parent()->Name(), "Canvas");
    EXPECT_EQ(manager->CreatePanel<UIBlackScreenPanel>(PanelID::SimplePopup), nullptr)
        << "a panel of another class reads as none";
    EXPECT_NE(manager->GetPanel(PanelID::SimplePopup), nullptr) << "yet it stays built and registered";

    // Close empties the registry entry at once, but the object itself is only expected to be gone
    // after the Frame call below.
    first->Close();
    EXPECT_EQ(manager->GetPanel(PanelID::MainHub), nullptr) << "a panel that closes itself leaves the registry";
    // The capture has to exist before the failing call to record its message.
    Log::Capture capture;
    EXPECT_FALSE(manager->ClosePanel(PanelID::MainHub));
    EXPECT_TRUE(capture.Contains(" Tried to close panel MainHub that does not exist!"));
    Frame();
    EXPECT_FALSE(firstHandle);
    EXPECT_NE(manager->CreatePanel(PanelID::MainHub), nullptr) << "a closed identifier can be built again";
}

TEST_F(UIManagerTest, LayersOrderPanelsByTheGlobalList) {
    Start();
    manager->SetLayer(std::make_unique<UIGlobalLayer>());
    UIPanel* dialog = manager->CreatePanel(PanelID::TutorialDialog);
    UIPanel* shop = manager->CreatePanel(PanelID::RvShop);
    auto* dialogCanvas = dialog->GetObject().GetComponent<Engine::Canvas>();
    EXPECT_EQ(dialogCanvas->SortingOrder(), 44) << "an identifier listed twice takes its later place";
    EXPECT_TRUE(dialogCanvas->OverrideSorting());
    EXPECT_FLOAT_EQ(dialog->GetObject().LocalPosition().z, -27.0f);
    // This panel is not in the global list, so the layer must leave its sorting order alone.
    EXPECT_EQ(shop->GetObject().GetComponent<Engine::Canvas>()->SortingOrder(), 3) << "unlisted keeps its layout's";
}

TEST_F(UIManagerTest, PanelHeightFollowsTheScreenAspect) {
    Start(2400);
    UIPanel* panel = manager->CreatePanel(PanelID::MainHub);
    // A screen of 2400 gives a panel 2400 high, with one unit allowed for rounding.
    EXPECT_NEAR(panel->GetObject().GetComponent<Engine::RectTransform>()->SizeDelta().y, 2400.0f, 1.0f);
}

TEST_F(UIManagerTest, FadesCompleteInOrderAndWithTheirPanel) {
    Start();
    UIPanel* panel = manager->CreatePanel(PanelID::SimplePopup);
    Fade* fade = panel->GetFade();
    ASSERT_NE(fade, nullptr);
    std::vector<std::string> events;
    fade->FadeIn([&] { events.push_back("in done"); }, true, 0, false);
    EXPECT_EQ(events.size(), 1u) << "an immediate fade calls back before returning";
    // The callback records the alpha at the moment it runs, so the text shows whether the fade had
    // reached its end value.
    fade->FadeOut([&] { events.push_back("out done " + std::to_string(panel->PanelCanvasGroup()->Alpha())); }, false, 0,
                  false);
    // Five frames are about 0.08 seconds, which leaves the fade-out still running when the next
    // fade starts.
    Frame(5);
    fade->FadeIn([&] { events.push_back("second in"); }, false, 0, false);
    EXPECT_EQ(events.back(), "out done 0.000000") << "a new fade completes the running one first, at its end";
    // The second fade-in has had no frame to run, so its callback can come only from the closing
    // of the panel.
    panel->Close();
    Frame();
    EXPECT_EQ(events.back(), "second in") << "a fade ends with its panel";
}

TEST_F(UIManagerTest, BlackScreenStaysOpenAndTransparentAfterItsFades) {
    Start();
    bool faded = false;
    manager->BlackScreenFadeInOut(nullptr, [&] { faded = true; });
    // Sixty frames are one second, enough for the fade in and the fade out together.
    Frame(60);
    EXPECT_TRUE(faded);
    UIPanel* black = manager->GetPanel(PanelID::BlackScreen);
    ASSERT_NE(black, nullptr);
    EXPECT_TRUE(black->IsVisible());
    EXPECT_FLOAT_EQ(black->PanelCanvasGroup()->Alpha(), 0.0f);
}

} // namespace
} // namespace Orvel
