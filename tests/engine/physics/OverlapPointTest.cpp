/*
 * Checks which collider a point query finds. AddBox places a named box in a runtime and NameAt
 * turns the hit into a name, so that an expectation reads as a point and the object expected
 * there. The first test is about which of several overlapping colliders wins, the second about how
 * transform, offset and layer shape the hit area.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace OverlapPointTests {

BoxCollider2D& AddBox(Runtime& runtime, const char* name, Vec2 position, Vec2 size, float degrees = 0) {
    Object& object = runtime.CreateObject(name);
    object.SetLocalPosition({position.x, position.y, 0});
    object.SetLocalRotation(degrees);
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    return box;
}

// A miss becomes the text "none", so hits and misses go through the same string comparison.
const char* NameAt(const Runtime& runtime, Vec2 point, std::uint32_t mask = Physics2D::ALL_LAYERS) {
    const Collider2D* hit = Physics2D::OverlapPoint(runtime, point, mask);
    return hit != nullptr ? hit->GetObject().Name().c_str() : "none";
}

TEST(Physics2D, OverlapPointTakesTheTopmostCollider) {
    Runtime runtime;
    AddBox(runtime, "Below", {0, 0}, {100, 100});
    AddBox(runtime, "Later", {0, 0}, {20, 20});
    BoxCollider2D& drawnOver = AddBox(runtime, "DrawnOver", {40, 40}, {20, 20});
    // Lifts this box above "After", which covers the same square and comes later in the scene but
    // has no renderer.
    drawnOver.GetObject().AddComponent<SpriteRenderer>().SetSortingOrder(5);
    AddBox(runtime, "After", {40, 40}, {20, 20});
    AddBox(runtime, "Off", {300, 0}, {20, 20}).SetEnabled(false);

    EXPECT_STREQ(NameAt(runtime, {0, 0}), "Later") << "between equals the later in the scene";
    // Below reaches from -50 to 50 and Later from -10 to 10, so x = -45 lies in the first alone.
    EXPECT_STREQ(NameAt(runtime, {-45, 0}), "Below");
    EXPECT_STREQ(NameAt(runtime, {40, 40}), "DrawnOver") << "what draws on top is hit first";
    EXPECT_STREQ(NameAt(runtime, {300, 0}), "none") << "a disabled collider is not hit";
    EXPECT_STREQ(NameAt(runtime, {200, 0}), "none");

    std::vector<Collider2D*> all;
    Physics2D::OverlapPointAll(runtime, {0, 0}, all);
    // Below and Later; the boxes at (40, 40) start at 30 and do not reach the origin.
    EXPECT_EQ(all.size(), 2u);
}

TEST(Physics2D, CollidersFollowRotationScaleOffsetAndLayers) {
    Runtime runtime;
    // A long thin box turned upright: it reaches (0, 40) but no longer (40, 0).
    AddBox(runtime, "Turned", {0, 0}, {100, 10}, 90);
    EXPECT_STREQ(NameAt(runtime, {0, 40}), "Turned");
    EXPECT_STREQ(NameAt(runtime, {40, 0}), "none");

    Object& disc = runtime.CreateObject("Disc");
    disc.SetLocalPosition({200, 0, 0});
    disc.SetLocalScale({2, 2, 1});
    auto& circle = disc.AddComponent<CircleCollider2D>();
    circle.SetRadius(10);
    circle.SetOffset({5, 0});
    circle.SetLayer(4);
    // Centre (210, 0) in the world, radius 20 once scaled.
    EXPECT_STREQ(NameAt(runtime, {228, 0}), "Disc");
    // The offset scales too: 200 + 2 * 5 = 210, so the left edge is at 190 and 188 misses. With an
    // unscaled offset the edge would be at 185 and this point would hit.
    EXPECT_STREQ(NameAt(runtime, {188, 0}), "none");
    EXPECT_STREQ(NameAt(runtime, {210, 19}), "Disc");
    EXPECT_STREQ(NameAt(runtime, {228, 0}, 1u << 4), "Disc");
    // Clears bit 4 and keeps the others, so the disc's layer is the one left out.
    EXPECT_STREQ(NameAt(runtime, {228, 0}, ~(1u << 4)), "none") << "outside the layer mask";
}

} // namespace OverlapPointTests
} // namespace Engine
