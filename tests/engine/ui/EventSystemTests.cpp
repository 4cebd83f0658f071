/*
 * Checks who receives a touch when buttons, covers, lists and the board all want the same finger.
 * A test builds a Stage, lays boxes on it and drives the pointer through Press, MoveTo, Release
 * and Tap, which run frames as they go; then it reads click counts, selection states and raycast
 * results. BoardProbe reads the same Input from outside the interface, so it shows which frames
 * the interface claimed. Listeners are connected before the touch they count, and a change such as
 * a disabled group gets a frame before its effect is read.
 */
#include <gtest/gtest.h>

#include "UiTestStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UiTest {
namespace {

/// Counts the clicks of a button.
struct ClickCount {
    explicit ClickCount(Button& button) {
        // The listener keeps this object's address, so the counter must stay in place and alive
        // while the button can still click; a copy would not count, as the clicks would go on
        // landing in the original.
        button.OnClick.Connect([this] { ++clicks; });
    }
    int clicks = 0;
};

/// Stands for the board: it counts the taps that reach it, as the game's board reads the finger.
class BoardProbe : public Component {
public:
    int taps = 0;
    int takenFrames = 0;

protected:
    void OnUpdate() override {
        const Input& input = GetRuntime().GetInput();
        // Asked before the lift: on the frame where a touch held by the interface ends, the lift
        // must count as taken and not as a tap on the board.
        if (input.IsPointerTaken()) {
            ++takenFrames;
        } else if (input.PointerWentUp()) {
            ++taps;
        }
    }
};

// The ways two buttons can be stacked: both on the stage's canvas, on two canvases of different
// order, or on two canvases of equal order where creation order decides.
enum class Layering { LaterSibling, HigherCanvasOrder, EqualOrderLaterCanvas };

struct TopmostCase {
    Layering layering;
    bool firstWins;
};

class TopmostTest : public ::testing::TestWithParam<TopmostCase> {};

TEST_P(TopmostTest, ClickReachesOnlyTheTopmostButton) {
    Stage stage;
    const TopmostCase& c = GetParam();
    Object* firstParent = stage.canvas;
    Object* secondParent = stage.canvas;
    if (c.layering != Layering::LaterSibling) {
        // The first canvas gets order 1 only in the HigherCanvasOrder case, where it must win
        // although it was made earlier. With 0 on both, the later canvas wins.
        firstParent = &stage.AddCanvas("First", c.layering == Layering::HigherCanvasOrder ? 1 : 0);
        secondParent = &stage.AddCanvas("Second", 0);
    }
    auto& first = stage.Box("A", {0, 0}, {300, 150}, firstParent).AddComponent<Button>();
    auto& second = stage.Box("B", {50, 0}, {300, 150}, secondParent).AddComponent<Button>();
    ClickCount a(first);
    ClickCount b(second);
    // A spans x from -150 to 150 and B from -100 to 200, so x = 20 lies in both, while the later
    // tap at -140 lies in A alone.
    stage.Tap(Stage::ScreenOf({20, 0}));
    EXPECT_EQ(a.clicks, c.firstWins ? 1 : 0);
    EXPECT_EQ(b.clicks, c.firstWins ? 0 : 1);
    // The raycast lists the covered button too; only the order of the hits says which one gets the
    // click.
    const auto hits = stage.events.RaycastAll(Stage::ScreenOf({20, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.Get(), &(c.firstWins ? first : second).GetObject()) << "topmost first";
    stage.Tap(Stage::ScreenOf({-140, 0}));
    EXPECT_EQ(a.clicks, c.firstWins ? 2 : 1) << "where only one lies, it takes the tap";
}

INSTANTIATE_TEST_SUITE_P(Layers, TopmostTest,
                         ::testing::Values(TopmostCase{Layering::LaterSibling, false},
                                           TopmostCase{Layering::HigherCanvasOrder, true},
                                           TopmostCase{Layering::EqualOrderLaterCanvas, false}));

enum class CoverKind { Plain, GroupLetsThrough, NotARaycastTarget, Inactive, OutsideItsClip };

class CoverTest : public ::testing::TestWithParam<CoverKind> {};

TEST_P(CoverTest, OnlyACoverThatTakesTouchesHidesTheButton) {
    Stage stage;
    auto& button = stage.Box("Button", {0, 0}, {300, 150}).AddComponent<Button>();
    ClickCount count(button);
    Object& clip = stage.Box("Clip", {0, 400}, {200, 200}, nullptr, false);
    clip.AddComponent<RectMask>();
    // At 1000 units the cover spans the tapped point in each case. Under the clip it can be seen
    // only within the mask, 200 units high and 400 away, so the tap there must pass it by.
    Object& cover = stage.Box("Cover", {0, 0}, {1000, 1000}, GetParam() == CoverKind::OutsideItsClip ? &clip : nullptr);
    switch (GetParam()) {
    case CoverKind::GroupLetsThrough:
        cover.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
        break;
    case CoverKind::NotARaycastTarget:
        cover.GetComponent<Panel>()->SetRaycastTarget(false);
        break;
    case CoverKind::Inactive:
        cover.SetActive(false);
        break;
    default:
        break;
    }
    stage.Tap(Stage::ScreenOf({0, 0}));
    EXPECT_EQ(count.clicks, GetParam() == CoverKind::Plain ? 0 : 1);
    // Holds in each case, since either the cover or the button lies under the point; it does not
    // tell which of them took the touch.
    EXPECT_TRUE(stage.events.IsPointerOverUi(Stage::ScreenOf({0, 0})));
}

INSTANTIATE_TEST_SUITE_P(Covers, CoverTest,
                         ::testing::Values(CoverKind::Plain, CoverKind::GroupLetsThrough, CoverKind::NotARaycastTarget,
                                           CoverKind::Inactive, CoverKind::OutsideItsClip));

TEST(EventSystem, ANonInteractableGroupDisablesItsControlsButStillTakesTheTouch) {
    Stage stage;
    Object& panel = stage.Box("Panel", {0, 0}, {600, 600}, nullptr, false);
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& button = stage.Box("Button", {0, 0}, {300, 150}, &panel).AddComponent<Button>();
    Object& board = stage.runtime.CreateObject("Board");
    auto& probe = board.AddComponent<BoardProbe>();
    ClickCount count(button);
    group.SetInteractable(false);
    // The group's change shows in the button's state after one frame; the ten frames that follow
    // let the tint finish its fade, as the colour is compared exactly.
    stage.Frame();
    EXPECT_EQ(button.State(), SelectionState::Disabled);
    stage.Frame(10);
    EXPECT_EQ(button.TargetGraphic()->StateTint(), button.Colors().disabled);
    stage.Tap(Stage::ScreenOf({0, 0}));
    EXPECT_EQ(count.clicks, 0);
    EXPECT_EQ(probe.taps, 0) << "a disabled button still covers the board";

    group.SetInteractable(true);
    stage.Frame();
    EXPECT_EQ(button.State(), SelectionState::Normal);
    stage.Tap(Stage::ScreenOf({0, 0}));
    EXPECT_EQ(count.clicks, 1);
}

TEST(EventSystem, APressOnAChildReachesTheButtonWhichShrinksWhileHeld) {
    Stage stage;
    Object& object = stage.Box("Button", {0, 0}, {300, 150});
    auto& button = object.AddComponent<Button>();
    // The label lies over the button's centre and has no Button of its own, so the press lands on
    // the child and has to find the button on its parent.
    stage.Box("Label", {0, 0}, {280, 60}, &object);
    ClickCount count(button);
    stage.Press(Stage::ScreenOf({0, 0}));
    // Thirty frames let both the shrinking and the tint settle at their end values before they are
    // compared; the same wait follows the release.
    stage.Frame(30);
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    EXPECT_NEAR(object.LocalScale().x, Button::HELD_SCALE, 1e-4);
    EXPECT_EQ(button.TargetGraphic()->StateTint(), button.Colors().pressed);
    stage.Release();
    stage.Frame(30);
    EXPECT_EQ(count.clicks, 1);
    EXPECT_EQ(button.State(), SelectionState::Normal);
    EXPECT_NEAR(object.LocalScale().x, 1, 1e-4);
    EXPECT_EQ(button.TargetGraphic()->StateTint(), button.Colors().normal);
}

TEST(EventSystem, LiftingOffTheButtonIsNoClick) {
    Stage stage;
    auto& button = stage.Box("Button", {0, 0}, {300, 150}).AddComponent<Button>();
    ClickCount count(button);
    stage.Press(Stage::ScreenOf({0, 0}));
    // The button reaches 75 units up from its centre, so a finger at 300 is well outside it while
    // still held down.
    stage.MoveTo(Stage::ScreenOf({0, 300}), 4);
    EXPECT_EQ(button.State(), SelectionState::Normal) << "a finger that slid off shows the button unpressed";
    stage.Release();
    EXPECT_EQ(count.clicks, 0);
}

struct SlideCase {
    float distance;
    bool clicks;
};

class SlideTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlideTest, ADragPastTheThresholdIsNoClick) {
    Stage stage;
    Object& view = stage.Box("View", {0, 0}, {600, 800});
    Object& content = stage.Box("Content", {0, 0}, {600, 2000}, &view);
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(content.GetComponent<RectTransform>());
    auto& button = stage.Box("Button", {0, 0}, {300, 150}, &content).AddComponent<Button>();
    ClickCount count(button);
    const Vec2 start = Stage::ScreenOf({0, 0});
    stage.Press(start);
    // The distance is subtracted after the conversion to screen space, because the drag threshold
    // is measured in pixels and not in canvas units. Two pixels below the threshold still clicks;
    // 60 pixels makes it a drag that takes the press away from the button.
    stage.MoveTo(start - Vec2{0, GetParam().distance}, 3);
    EXPECT_EQ(button.IsPressed(), GetParam().clicks) << "a drag of the list releases the button";
    stage.Release();
    EXPECT_EQ(count.clicks, GetParam().clicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, SlideTest,
                         ::testing::Values(SlideCase{0, true}, SlideCase{EventSystem::DRAG_THRESHOLD_PIXELS - 2, true},
                                           SlideCase{60, false}));

TEST(EventSystem, ATouchTakenByTheInterfaceNeverReachesTheBoard) {
    Stage stage;
    auto& button = stage.Box("Button", {0, 0}, {300, 150}).AddComponent<Button>();
    ClickCount count(button);
    auto& probe = stage.runtime.CreateObject("Board").AddComponent<BoardProbe>();
    stage.Press(Stage::ScreenOf({0, 0}));
    stage.MoveTo(Stage::ScreenOf({0, 500}), 5);
    stage.Release();
    EXPECT_EQ(probe.taps, 0);
    // One frame for the press, five for the move and one for the release make 7, although the
    // finger left the button on the way.
    EXPECT_EQ(probe.takenFrames, 7) << "every frame of the touch, the lift included";

    stage.Tap(Stage::ScreenOf({0, 500}));
    EXPECT_EQ(probe.taps, 1) << "a tap beside the interface is the board's";

    // A tap that goes down and up between two frames, as a fast finger or the driver gives it.
    stage.runtime.GetInput().PointerDown(Stage::ScreenOf({0, 0}));
    // No frame runs between the two calls, so a single update has to see both the press and the
    // lift. The click count goes from 0 to 1, and the board stays at the one tap it had.
    stage.runtime.GetInput().PointerUp(Stage::ScreenOf({0, 0}));
    stage.Frame();
    EXPECT_EQ(count.clicks, 1);
    EXPECT_EQ(probe.taps, 1);
    EXPECT_FALSE(stage.events.IsPointerOverUi(Stage::ScreenOf({0, 500})));
}

TEST(EventSystem, DestroyingAButtonFromItsOwnClickIsHarmless) {
    Stage stage;
    Object& object = stage.Box("Button", {0, 0}, {300, 150});
    stage.Box("Label", {0, 0}, {200, 50}, &object);
    auto& button = object.AddComponent<Button>();
    // The handle becomes empty once the button is gone, which a plain reference could not show.
    Handle<Button> handle(button);
    int later = 0;
    Signal<>::ConnectionId self = 0;
    // The listener needs its own connection id, which is known only when Connect returns. It
    // captures self by reference and reads it at the click, by which time it is set.
    self = button.OnClick.Connect([&] {
        handle->OnClick.Disconnect(self);
        handle->GetObject().Destroy();
    });
    button.OnClick.Connect([&] { ++later; });
    stage.Tap(Stage::ScreenOf({0, 0}));
    stage.Frame(20);
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_EQ(later, 1) << "the listeners after the one that destroyed it still run";
    stage.Tap(Stage::ScreenOf({0, 0}));
    // The label was a child of the button, so finding nothing here shows that it left the raycast
    // along with its parent.
    EXPECT_FALSE(stage.events.IsPointerOverUi(Stage::ScreenOf({0, 0})));
}

} // namespace
} // namespace Engine::UiTest
