/*
 * Drives scroll views through simulated touches and wheel input and checks where the content ends
 * up. A test puts the pointer down, moves it over several frames and lets go, then runs more
 * frames so that gliding or springing back can play out. The distance scrolled is the content's
 * anchored y, 0 at rest at the top and positive once the list has moved up.
 */
#include <gtest/gtest.h>

#include "UiTestStage.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UiTest {
namespace {

// A content of 3000 in a view of 800 leaves 2200 to scroll, far more than the drags here cover, so
// the glide can stop before the far end.
constexpr Vec2 VIEW_SIZE{600, 800};
constexpr float LIST_LENGTH = 3000;

/// A vertical list: a viewport with content hanging from its top.
struct ScrollList {
    ScrollList(Stage& stage, Object* parent = nullptr, Vec2 center = {}) {
        view = &stage.Box("View", center, VIEW_SIZE, parent);
        scroll = &view->AddComponent<ScrollRect>();
        Object& body = stage.Box("Content", {}, {VIEW_SIZE.x, LIST_LENGTH}, view);
        content = body.GetComponent<RectTransform>();
        content->SetAnchors(AnchorPreset::Top);
        content->SetSizeDelta({VIEW_SIZE.x, LIST_LENGTH});
        scroll->SetContent(content);
    }
    /// How far the content has been moved up from its rest at the top.
    float Scrolled() const { return content->AnchoredPosition().y; }

    Object* view;
    ScrollRect* scroll;
    RectTransform* content;
};

TEST(ScrollRect, FollowsTheFingerThenGlidesAndStops) {
    Stage stage;
    ScrollList list(stage);
    stage.Press(Stage::ScreenOf({0, 0}));
    stage.MoveTo(Stage::ScreenOf({0, 300}), 10);
    EXPECT_NEAR(list.Scrolled(), 300, 1e-3) << "the touched point stays under the finger";
    EXPECT_TRUE(stage.events.IsDragging());
    stage.Release();
    const float released = list.Scrolled();
    stage.Frame(5);
    EXPECT_GT(list.Scrolled(), released + 50) << "it glides on after release";
    stage.Frame(600);
    const float rest = list.Scrolled();
    stage.Frame(10);
    // Compared exactly on purpose: the glide has to end in a true standstill, not creep on by ever
    // smaller steps.
    EXPECT_EQ(list.Scrolled(), rest) << "and comes to a stop";
    EXPECT_EQ(list.scroll->Velocity().y, 0);
    EXPECT_GT(list.scroll->NormalizedPosition().y, 0);
    EXPECT_LT(list.scroll->NormalizedPosition().y, 1);

    stage.Press(Stage::ScreenOf({0, 0}));
    stage.MoveTo(Stage::ScreenOf({0, 200}), 4);
    stage.Release();
    stage.Frame(2);
    const float gliding = list.Scrolled();
    stage.Press(Stage::ScreenOf({0, 0}));
    stage.Frame(3);
    // The finger lands without moving, so the press alone must take away the speed left from the
    // previous drag.
    EXPECT_EQ(list.Scrolled(), gliding) << "a finger put down stops the glide";
    stage.Release();
}

struct EndCase {
    ScrollMovement movement;
    float pulled;  // how far past the top the finger takes the list
    float shown;   // how far past the top it shows while held (negative: below its rest)
    float settled; // where it rests after release
};

class ScrollEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(ScrollEndTest, AtItsEndTheListClampsOrSpringsBack) {
    Stage stage;
    ScrollList list(stage);
    const EndCase& c = GetParam();
    list.scroll->SetMovement(c.movement);
    // Without inertia there is no glide, so what moves the list after release is the spring alone.
    list.scroll->SetInertia(false);
    stage.Press(Stage::ScreenOf({0, 0}));
    // Dragging down at the top pulls the list past its start, hence the negative scroll values in
    // the cases.
    stage.MoveTo(Stage::ScreenOf({0, -c.pulled}), 8);
    EXPECT_NEAR(list.Scrolled(), c.shown, 1);
    stage.Release();
    stage.Frame(120);
    EXPECT_NEAR(list.Scrolled(), c.settled, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Movements, ScrollEndTest,
                         ::testing::Values(EndCase{ScrollMovement::Clamped, 200, 0, 0},
                                           // Elastic: half of 200, eased by a quarter of the view's height: 100 / 1.25.
                                           EndCase{ScrollMovement::Elastic, 200, -80, 0},
                                           EndCase{ScrollMovement::Unrestricted, 200, -200, -200}));

TEST(ScrollRect, TheWheelScrollsWithinTheEnds) {
    Stage stage;
    ScrollList list(stage);
    list.scroll->SetScrollSensitivity(100);
    // The pointer is placed over the list first, as the wheel acts on what lies under it.
    stage.runtime.GetInput().PointerMove(Stage::ScreenOf({0, 0}));
    stage.runtime.GetInput().Scroll(-3);
    stage.Frame();
    EXPECT_NEAR(list.Scrolled(), 300, 1e-3) << "the wheel towards the player shows what is below";
    // Ten notches back are worth 1000 while only 300 were scrolled, so the list must stop at 0 and
    // not at -700.
    stage.runtime.GetInput().Scroll(10);
    stage.Frame();
    EXPECT_NEAR(list.Scrolled(), 0, 1e-3);
}

struct NestedCase {
    Vec2 drag;
    bool outerMoves;
};

class NestedScrollTest : public ::testing::TestWithParam<NestedCase> {};

// One drag must move one list and leave the other exactly where it was. The main direction
// decides: {-200, 40} goes to the horizontal pager, {30, -200} to the vertical list inside it.
TEST_P(NestedScrollTest, ADragAcrossTheInnerListGoesToTheOuterOne) {
    Stage stage;
    Object& pager = stage.Box("Pager", {0, 0}, VIEW_SIZE);
    auto& outer = pager.AddComponent<ScrollRect>();
    outer.SetAxes(true, false);
    // The strip is three pages wide and centred at 600, so its left edge meets the pager's at
    // -300. The inner list, 600 left of the strip's centre, then fills the view, and 600 is what
    // has to be subtracted to get the distance moved.
    Object& pages = stage.Box("Pages", {VIEW_SIZE.x, 0}, {VIEW_SIZE.x * 3, VIEW_SIZE.y}, &pager);
    outer.SetContent(pages.GetComponent<RectTransform>());
    ScrollList inner(stage, &pages, {-VIEW_SIZE.x, 0});
    stage.Frame();

    const Vec2 start = Stage::ScreenOf({0, 0});
    stage.Press(start);
    stage.MoveTo(start + GetParam().drag, 6);
    stage.Release();
    const float outerMoved = pages.GetComponent<RectTransform>()->AnchoredPosition().x - VIEW_SIZE.x;
    EXPECT_EQ(outerMoved != 0, GetParam().outerMoves);
    // Read straight after release: the second drag pulls the list past its top, and further frames
    // would let it return to 0.
    EXPECT_EQ(inner.Scrolled() != 0, !GetParam().outerMoves);
}

INSTANTIATE_TEST_SUITE_P(Directions, NestedScrollTest,
                         ::testing::Values(NestedCase{{-200, 40}, true}, NestedCase{{30, -200}, false}));

} // namespace
} // namespace Engine::UiTest
