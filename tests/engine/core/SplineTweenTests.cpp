/*
 * Checks a three-point spline directly and then as the path of a linear one-second tween.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/tween/Spline.h"

namespace Engine {
namespace {

TEST(SplineTween, PassesThroughEveryPointAndEndsOnTheLast) {
    const Spline arc({{0, 0, 0}, {100, 200, 0}, {300, 0, 0}});
    struct Case {
        float t;
        Vec3 expected;
    };
    // The values -1 and 2 lie outside the curve and must give its first and last points.
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{0.5f, {100, 200, 0}}, Case{1, {300, 0, 0}}, Case{-1, {0, 0, 0}},
                          Case{2, {300, 0, 0}}}) {
        const Vec3 p = arc.Evaluate(c.t);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.t;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.t;
    }
    // A straight line from (0, 0) to (100, 200) would be at y 100 halfway.
    EXPECT_GT(arc.Evaluate(0.25f).y, 100.0f) << "the curve bends towards the middle point, not a straight line";

    Runtime runtime;
    Vec3 at{-1, -1, -1};
    int completed = 0;
    runtime.Tweens()
        .AlongSpline(
            arc, [&](Vec3 p) { at = p; }, 1.0f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    // Thirty frames are half the duration, which is the middle point; the forty below run past the
    // end.
    for (int i = 0; i < 30; ++i) {
        runtime.Step(1.0f / 60);
    }
    EXPECT_NEAR(at.x, 100, 1e-2);
    EXPECT_NEAR(at.y, 200, 1e-2);
    for (int i = 0; i < 40; ++i) {
        runtime.Step(1.0f / 60);
    }
    EXPECT_NEAR(at.x, 300, 1e-3);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace Engine
