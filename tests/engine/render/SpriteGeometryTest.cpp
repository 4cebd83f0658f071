#include <gtest/gtest.h>

#include "engine/render/SpriteGeometry.h"

namespace Engine {
namespace SpriteGeometryTests {

/// 100 by 50 pixels at a quarter of a page, with borders left 10, bottom 5, right 20, top 15.
Sprite Framed() {
    Sprite sprite;
    sprite.uv = {0.5f, 0.25f, 0.25f, 0.125f};
    sprite.size = {100, 50};
    sprite.border[0] = 10;
    sprite.border[1] = 5;
    sprite.border[2] = 20;
    sprite.border[3] = 15;
    return sprite;
}

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-4) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-4) << what;
}

struct SliceCase {
    Rect area;
    float pixelScale;
    /// The columns' and rows' edges expected in the area.
    float x1, x2, y1, y2;
    /// Nine, less the empty cells of a squeezed area.
    std::size_t quads;
};

class SlicedTest : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SlicedTest, CornersKeepTheirSizeAndEdgesStretch) {
    const SliceCase& c = GetParam();
    const Sprite sprite = Framed();
    std::vector<SpriteQuad> quads;
    SpriteGeometry::Sliced(sprite, c.area, c.pixelScale, true, quads);
    ASSERT_EQ(quads.size(), c.quads);
    // Rows from the bottom, columns from the left.
    ExpectRect(quads.front().rect, {c.area.x, c.area.y, c.x1 - c.area.x, c.y1 - c.area.y}, "lower left corner");
    ExpectRect(quads.back().rect, {c.x2, c.y2, c.area.XMax() - c.x2, c.area.YMax() - c.y2}, "upper right corner");
    if (c.quads == 9) {
        ExpectRect(quads[4].rect, {c.x1, c.y1, c.x2 - c.x1, c.y2 - c.y1}, "centre");
    }
    // UVs cut the sprite at its borders whatever the area.
    ExpectRect(quads.front().uv, {0.5f, 0.25f, 0.025f, 0.0125f}, "lower left UV");
    ExpectRect(quads.back().uv, {0.7f, 0.3375f, 0.05f, 0.0375f}, "upper right UV");
}

INSTANTIATE_TEST_SUITE_P(Areas, SlicedTest,
                         ::testing::Values(SliceCase{{0, 0, 200, 100}, 1, 10, 180, 5, 85, 9},
                                           SliceCase{{-50, 10, 200, 100}, 2, -30, 110, 20, 80, 9},
                                           // Narrower than both borders: they share what there is.
                                           SliceCase{{0, 0, 15, 100}, 1, 5, 5, 5, 85, 6}));

TEST(SpriteGeometry, TilesRepeatAtTheSpriteSizeAndCutTheLastOne) {
    Sprite tile;
    tile.uv = {0, 0, 0.5f, 0.5f};
    tile.size = {10, 10};
    std::vector<SpriteQuad> quads;
    SpriteGeometry::Tiled(tile, {0, 0, 25, 10}, 1, quads);
    ASSERT_EQ(quads.size(), 3u);
    ExpectRect(quads[2].rect, {20, 0, 5, 10}, "the cut tile");
    ExpectRect(quads[2].uv, {0, 0, 0.25f, 0.5f}, "shows the left half of the picture");

    quads.clear();
    SpriteGeometry::Tiled(Framed(), {0, 0, 250, 50}, 1, quads);
    // Each row repeats its middle every 70 pixels between its ends: 220 = 70 * 3 + 10, so six quads a row.
    EXPECT_EQ(quads.size(), 3 * (2 + 4u));

    quads = {{{0, 0, 10, 10}, {0, 0, 1, 1}}};
    SpriteGeometry::Flip({0, 0, 40, 10}, true, false, quads);
    ExpectRect(quads[0].rect, {30, 0, 10, 10}, "mirrored to the other side");
    ExpectRect(quads[0].uv, {1, 0, -1, 1}, "reading the picture backwards");
}

} // namespace SpriteGeometryTests
} // namespace Engine
