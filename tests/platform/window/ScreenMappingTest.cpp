/*
 * Checks how a logical screen 1080 wide is fitted into a drawable area, and how points map between
 * it and the window. Each case fits once, compares scale and bars, then sends one point to the
 * window and back, so both directions must agree.
 */
#include <gtest/gtest.h>

#include "platform/window/ScreenMapping.h"

using namespace Platform;

TEST(ScreenMappingTest, FitsTheLogicalScreenWithLetterboxes) {
    struct Case {
        const char* name;
        int logicalHeight;
        int drawableWidth, drawableHeight;
        int windowWidth, windowHeight;
        float scale;
        PixelRect letterbox;
        PointF windowPoint; // where the logical point (540, 960) shows, in window points
    };
    // In the landscape case the height limits the scale: 1080 / 1920 = 0.5625. The width becomes
    // 607.5, shown as 608, and the left bar of 656.25 becomes 656, so x = 540 lands at 540 *
    // 0.5625 + 656 = 959.75.
    const Case cases[] = {
        {"exact", 1920, 1080, 1920, 1080, 1920, 1.0f, {0, 0, 1080, 1920}, {540, 960}},
        {"half size", 1920, 540, 960, 540, 960, 0.5f, {0, 0, 540, 960}, {270, 480}},
        {"landscape: bars left and right", 1920, 1920, 1080, 1920, 1080, 0.5625f, {656, 0, 608, 1080}, {959.75f, 540}},
        {"tall window: bars above and below", 1920, 1080, 2400, 1080, 2400, 1.0f, {0, 240, 1080, 1920}, {540, 1200}},
        {"taller logical screen", 2400, 1080, 2400, 1080, 2400, 1.0f, {0, 0, 1080, 2400}, {540, 960}},
        {"high density: two pixels a point", 1920, 1080, 1920, 540, 960, 1.0f, {0, 0, 1080, 1920}, {270, 480}},
        {"narrow: the offset is a whole pixel",
         1920,
         1001,
         1920,
         1001,
         1920,
         1001.0f / 1080,
         {0, 70, 1001, 1780},
         {500.5f, 959.7778f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenMapping m =
            ScreenMapping::Fit(1080, c.logicalHeight, c.drawableWidth, c.drawableHeight, c.windowWidth, c.windowHeight);
        EXPECT_FLOAT_EQ(m.scale, c.scale);
        EXPECT_EQ(m.Letterbox(), c.letterbox);
        const PointF shown = m.LogicalToWindow({540, 960});
        EXPECT_NEAR(shown.x, c.windowPoint.x, 1e-3);
        EXPECT_NEAR(shown.y, c.windowPoint.y, 1e-3);
        const PointF back = m.WindowToLogical(shown);
        EXPECT_NEAR(back.x, 540, 1e-3);
        EXPECT_NEAR(back.y, 960, 1e-3);
    }
}

TEST(ScreenMappingTest, AnEmptyDrawableMapsEverythingToTheOrigin) {
    // With no pixels there is no usable scale to divide by, so the reverse mapping must give the
    // origin.
    const ScreenMapping m = ScreenMapping::Fit(1080, 1920, 0, 0);
    EXPECT_EQ(m.WindowToLogical({10, 10}), (PointF{0, 0}));
    EXPECT_TRUE(m.Letterbox().Empty());
}
