/*
 * Drives sliders and toggles with simulated touches on a test stage. The slider test runs once per
 * direction and compares the value, the fill and the handle after a press and a drag. The toggle
 * test taps three tabs in one group and counts the change reports along the way. Both run a frame
 * before they read what the controls have done to their graphics.
 */
#include <gtest/gtest.h>

#include "UiTestStage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UiTest {
namespace {

// With the range 0 to 10 set below, one whole step is 100 units.
constexpr float TRACK_LENGTH = 1000;

// One direction with a gesture and the values expected from it.
struct SliderCase {
    SliderDirection direction;
    /// Where the finger goes down and where it is dragged to, along the track from its middle.
    float press;
    float dragTo;
    // The value while the finger is still down, before it moves: a press on the track counts by
    // itself.
    float afterPress;
    float afterDrag;
};

class SliderTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderTest, FollowsTapsAndDragsInWholeNumbers) {
    Stage stage;
    const SliderCase& c = GetParam();
    const bool horizontal = c.direction == SliderDirection::LeftToRight || c.direction == SliderDirection::RightToLeft;
    const Vec2 size = horizontal ? Vec2{TRACK_LENGTH, 120} : Vec2{120, TRACK_LENGTH};
    // Puts a distance along the track on the axis the slider uses, so that one test body serves
    // all four directions.
    auto along = [horizontal](float t) {
        return horizontal ? Vec2{t, 0} : Vec2{0, t};
    };

    Object& object = stage.Box("Slider", {0, 0}, size);
    auto& slider = object.AddComponent<Slider>();
    Object& fill = stage.Box("Fill", {0, 0}, {0, 0}, &object, false);
    fill.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    Object& handle = stage.Box("Handle", {0, 0}, {120, 120}, &object);
    slider.SetDirection(c.direction);
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    slider.SetHandleRect(handle.GetComponent<RectTransform>());
    std::vector<float> reported;
    // Connected after the setup, so the list holds only what the gesture causes.
    slider.OnValueChanged.Connect([&](float v) { reported.push_back(v); });

    // The handle rests at the start of the track, away from the place the finger goes down.
    stage.Press(Stage::ScreenOf(along(c.press)));
    EXPECT_EQ(slider.Value(), c.afterPress);
    stage.MoveTo(Stage::ScreenOf(along(c.dragTo)), 7);
    EXPECT_EQ(slider.Value(), c.afterDrag);
    stage.Release();
    for (float v : reported) {
        // Catches a fraction reported in the middle of the drag, which the final value would not
        // show.
        EXPECT_EQ(v, std::round(v));
    }
    // Runs a frame before the fill and handle are measured.
    stage.Frame();
    const Rect fillRect = fill.GetComponent<RectTransform>()->WorldRect();
    const float filled = horizontal ? fillRect.width : fillRect.height;
    EXPECT_NEAR(filled, TRACK_LENGTH * c.afterDrag / 10, 1e-3);
    const Vec2 handleAt = handle.WorldPosition().XY();
    // The handle sits at the moving end of the fill. Left to right at 8, the fill runs from -500
    // to 300 and the handle is at its far edge, 300. Top to bottom at 9, it runs from -400 to 500
    // and the handle is at its lower edge, -400.
    EXPECT_NEAR(
        horizontal ? handleAt.x : handleAt.y,
        (horizontal ? fillRect.x : fillRect.y) +
            (c.direction == SliderDirection::LeftToRight || c.direction == SliderDirection::BottomToTop ? filled : 0),
        1e-3);
}

// Left to right, -130 is 370 from the start, so 3.7 rounds to 4. Right to left, the same point is
// 6.3 and gives 6. Top to bottom, 160 is 340 from the top and gives 3. Drags to 900 and -2000
// leave the track and stop at the end of the range.
INSTANTIATE_TEST_SUITE_P(Directions, SliderTest,
                         ::testing::Values(SliderCase{SliderDirection::LeftToRight, -130, 260, 4, 8},
                                           SliderCase{SliderDirection::RightToLeft, -130, 900, 6, 0},
                                           SliderCase{SliderDirection::BottomToTop, 330, -2000, 8, 0},
                                           SliderCase{SliderDirection::TopToBottom, 160, -440, 3, 9}));

TEST(Toggle, TogglesInAGroupAreExclusive) {
    Stage stage;
    Object& tabs = stage.Box("Tabs", {0, 0}, {900, 200}, nullptr, false);
    auto& group = tabs.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3);
    for (int i = 0; i < 3; ++i) {
        // Centres are 300 apart and tabs 280 wide, so they do not overlap and a tap at a centre
        // hits just one.
        Object& tab = stage.Box("Tab" + std::to_string(i), {(i - 1) * 300.0f, 0}, {280, 200}, &tabs);
        Object& lit = stage.Box("Lit", {0, 0}, {200, 100}, &tab);
        auto& toggle = tab.AddComponent<Toggle>();
        toggle.SetCheckGraphic(lit.GetComponent<Panel>());
        toggle.SetGroup(&group);
        // The index is captured by value because the loop variable changes, while the counters are
        // shared by reference.
        toggle.OnValueChanged.Connect([&changes, i](bool) { ++changes[static_cast<std::size_t>(i)]; });
        toggles.push_back(&toggle);
    }
    stage.Frame();
    // Besides collecting the states, this checks at each call that the check graphics agree with
    // them.
    auto on = [&] {
        std::vector<bool> states;
        for (Toggle* t : toggles) {
            states.push_back(t->IsOn());
            EXPECT_EQ(t->CheckGraphic()->IsEnabled(), t->IsOn());
        }
        return states;
    };
    EXPECT_EQ(on(), (std::vector<bool>{true, false, false})) << "a group that cannot be all off starts with one";
    stage.Tap(Stage::ScreenOf(toggles[1]->GetObject()));
    EXPECT_EQ(on(), (std::vector<bool>{false, true, false}));
    stage.Tap(Stage::ScreenOf(toggles[1]->GetObject()));
    EXPECT_EQ(on(), (std::vector<bool>{false, true, false})) << "the one that is on stays on";
    stage.Tap(Stage::ScreenOf(toggles[2]->GetObject()));
    EXPECT_EQ(on(), (std::vector<bool>{false, false, true}));
    // The first tab went on at the start and off at the first tap, which makes 2. The second went
    // on and later off, and tapping it while on reported nothing. The third only went on.
    EXPECT_EQ(changes, (std::vector<int>{2, 2, 1}));

    group.SetAllowSwitchOff(true);
    // The same tap that had no effect on a lit tab before now turns it off, leaving the group with
    // none.
    stage.Tap(Stage::ScreenOf(toggles[2]->GetObject()));
    EXPECT_EQ(on(), (std::vector<bool>{false, false, false}));
}

} // namespace
} // namespace Engine::UiTest
