#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "ui/carousel/Draggable.h"

namespace SwipeGuardTests {
namespace {

constexpr float SwipeGuardFrame = 1.0f / 60;

/// A rectangle that takes touches and draws nothing.
class TouchArea : public Engine::Graphic {
public:
    void DrawGraphic(Engine::DrawList& /*list*/, const Engine::UiDrawContext& /*context*/) override {}
};

/// A sideways pager around one page; the page's button sits in the middle of the screen under a guarded group.
class SwipeGuard : public ::testing::Test {
protected:
    SwipeGuard() {
        runtime.GetScreen().height = Engine::Screen::MIN_HEIGHT;
        runtime.AddSystem(layout);
        Engine::Object& canvas = runtime.CreateObject("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        Engine::Object& pager = Box("Pager", canvas, {1080, 1920});
        Engine::Object& strip = Box("Strip", pager, {1080, 1920}, false);
        scroll = &pager.AddComponent<Engine::ScrollRect>();
        scroll->SetContent(strip.GetComponent<Engine::RectTransform>());
        scroll->SetAxes(true, false);
        page = &Box("Page", strip, {1080, 1920});
        Engine::Object& controls = Box("Controls", *page, {1080, 1920}, false);
        group = &controls.AddComponent<Engine::CanvasGroup>();
        guard = &page->AddComponent<Orvel::Draggable>();
        guard->SetScrollCanvasGroup(*group);
        Box("Button", controls, {400, 200}).AddComponent<Engine::Button>().OnClick.Connect([this] { ++clicks; });
        Frames(1);
    }

    Engine::Object& Box(const char* name, Engine::Object& parent, Engine::Vec2 size, bool touchable = true) {
        Engine::Object& object = runtime.CreateObject(name, &parent);
        object.AddComponent<Engine::RectTransform>().SetSizeDelta(size);
        if (touchable) {
            object.AddComponent<TouchArea>();
        }
        return object;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(SwipeGuardFrame);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / SwipeGuardFrame + 0.5f)); }
    /// Presses on the button, moves the finger by `travel` in a few frames, and lifts it.
    void Drag(Engine::Vec2 travel) {
        Engine::Vec2 finger = ButtonCentre;
        runtime.GetInput().PointerDown(finger);
        Frames(1);
        constexpr int steps = 6;
        for (int i = 0; i < steps; ++i) {
            finger = finger + travel * (1.0f / steps);
            runtime.GetInput().PointerMove(finger);
            Frames(1);
        }
        duringDrag = group->Interactable() || group->BlocksRaycasts();
        runtime.GetInput().PointerUp(finger);
        Frames(1);
        // The pager settles back, so the button is under the middle of the screen again.
        scroll->StopMovement();
        scroll->Content()->SetAnchoredPosition({0, 0});
    }
    void Tap() {
        runtime.GetInput().PointerDown(ButtonCentre);
        Frames(1);
        runtime.GetInput().PointerUp(ButtonCentre);
        Frames(1);
    }
    bool ControlsOn() const { return group->Interactable() && group->BlocksRaycasts(); }

    static constexpr Engine::Vec2 ButtonCentre{Engine::Screen::WIDTH / 2.0f, Engine::Screen::MIN_HEIGHT / 2.0f};

    Engine::Runtime runtime;
    Engine::UiLayoutSystem layout{runtime};
    Engine::EventSystem events{runtime};
    Engine::ScrollRect* scroll = nullptr;
    Engine::Object* page = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Orvel::Draggable* guard = nullptr;
    int clicks = 0;
    bool duringDrag = true;
};

// A sideways swipe that starts on a button never presses it, and the button ignores taps until a second after the
// finger lifts; then it works again.
TEST_F(SwipeGuard, SidewaysSwipeSilencesTheControlsUntilASecondAfterRelease) {
    Tap();
    ASSERT_EQ(clicks, 1) << "the button works before any swipe";

    Drag({300, 20});
    EXPECT_FALSE(duringDrag) << "the group neither takes nor blocks touches during the swipe";
    EXPECT_EQ(clicks, 1) << "the swipe did not press the button under the finger";
    EXPECT_TRUE(guard->IsRestorePending());

    Seconds(0.5f);
    Tap();
    EXPECT_EQ(clicks, 1) << "half a second after the swipe the button still ignores a tap";

    Seconds(0.6f);
    EXPECT_TRUE(ControlsOn());
    EXPECT_FALSE(guard->IsRestorePending());
    Tap();
    EXPECT_EQ(clicks, 2) << "a second after the swipe the button works again";
}

// The wait starts when the finger lifts, not when the swipe began: a long hold keeps the controls quiet.
TEST_F(SwipeGuard, RestoreWaitsForTheFingerToLift) {
    runtime.GetInput().PointerDown(ButtonCentre);
    Frames(1);
    runtime.GetInput().PointerMove(ButtonCentre + Engine::Vec2{200, 0});
    Frames(1);
    Seconds(2);
    EXPECT_FALSE(ControlsOn()) << "still held";
    runtime.GetInput().PointerUp(ButtonCentre + Engine::Vec2{200, 0});
    Frames(1);
    Seconds(0.9f);
    EXPECT_FALSE(ControlsOn());
    Seconds(0.2f);
    EXPECT_TRUE(ControlsOn());
}

// A mostly vertical drag leaves the controls usable at once; so does showing the page again mid-wait.
TEST_F(SwipeGuard, VerticalDragsAndReenablingKeepTheControlsOn) {
    Drag({20, 300});
    EXPECT_TRUE(duringDrag) << "a vertical drag keeps the group on";
    EXPECT_TRUE(ControlsOn());
    Tap();
    EXPECT_EQ(clicks, 1);

    Drag({-300, 0});
    ASSERT_FALSE(ControlsOn());
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_TRUE(ControlsOn()) << "enabling the page turns its controls on";
}

} // namespace
} // namespace SwipeGuardTests
