/*
 * Checks how anchors, pivot, position and size delta turn into a world rectangle under a 1080x1920
 * canvas, and that the canvas takes its height from the screen. World coordinates have their
 * origin at the canvas centre with y up, so the canvas spans -540 to 540 and -960 to 960.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Engine {
namespace {

struct Placement {
    AnchorPreset preset;
    Vec2 pivot;
    Vec2 position;
    Vec2 size;
    // Given as left, bottom, width and height. For the top-left case the pivot lands at (-540 +
    // 20, 960 - 30) = (-520, 930); as it is the child's own top-left corner, the bottom is 930 -
    // 50 = 880.
    Rect expectedWorld;
};

class RectTransformTest : public ::testing::TestWithParam<Placement> {};

TEST_P(RectTransformTest, PlacesFromParentRectangle) {
    Runtime runtime;
    runtime.GetScreen().height = 1920;
    Object& root = runtime.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    Object& child = runtime.CreateObject("Child", &root);
    auto& rect = child.AddComponent<RectTransform>();
    const Placement& p = GetParam();
    rect.SetAnchors(p.preset);
    rect.SetPivot(p.pivot);
    rect.SetAnchoredPosition(p.position);
    // On a stretched axis this is added to the parent's size: -40 gives 1080 - 40 = 1040.
    rect.SetSizeDelta(p.size);
    UiLayoutSystem::LayoutSubtree(root);
    const Rect world = rect.WorldRect();
    EXPECT_NEAR(world.x, p.expectedWorld.x, 1e-3);
    EXPECT_NEAR(world.y, p.expectedWorld.y, 1e-3);
    EXPECT_NEAR(world.width, p.expectedWorld.width, 1e-3);
    EXPECT_NEAR(world.height, p.expectedWorld.height, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectTransformTest,
    ::testing::Values(Placement{AnchorPreset::Center, {0.5f, 0.5f}, {0, 0}, {200, 100}, {-100, -50, 200, 100}},
                      Placement{AnchorPreset::Stretch, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {-520, -940, 1040, 1880}},
                      Placement{AnchorPreset::TopLeft, {0, 1}, {20, -30}, {100, 50}, {-520, 880, 100, 50}},
                      Placement{AnchorPreset::Bottom, {0.5f, 0}, {0, 10}, {300, 120}, {-150, -950, 300, 120}},
                      Placement{AnchorPreset::StretchTop, {0.5f, 1}, {0, 0}, {0, 200}, {-540, 760, 1080, 200}}));

TEST(Canvas, RootFollowsTheScreenHeight) {
    Runtime runtime;
    runtime.GetScreen().height = 2400;
    Object& root = runtime.CreateObject("Canvas");
    auto& rect = root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    // No layout is run here: adding the Canvas is enough to size the root.
    EXPECT_EQ(rect.Size(), (Vec2{1080, 2400}));
}

} // namespace
} // namespace Engine
