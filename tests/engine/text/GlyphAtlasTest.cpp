/*
 * Tests the atlas that rasterizes glyphs on demand and packs them into pages. Find either returns
 * a glyph already stored or draws it, marks the changed area of its page dirty and, once the pages
 * are full, empties one and raises the generation. The tests follow those effects through the
 * dirty rectangles, the generation and the pixels. The blur is first compared with a slow version
 * written from its definition, and then itself serves as the reference for soft glyphs in the
 * atlas.
 */
#include "engine/text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using Engine::GlyphAtlas;
using Engine::PixelRect;

namespace GlyphAtlasTestData {

// Small enough that a few letters share one shelf of a 256 pixel page, yet large enough to fill a
// 64 pixel page quickly.
constexpr int GLYPH_PIXELS = 20;

// An index means something only in the face it came from, so it is to be used with Lato(), which
// returns the same face.
std::uint32_t Index(char32_t c) {
    return TextTests::Fonts().lato->Face(Engine::FontStyle::Regular).Glyph(c).index;
}

Engine::FontFace& Lato() {
    return TextTests::Fonts().lato->Face(Engine::FontStyle::Regular);
}

} // namespace GlyphAtlasTestData

TEST(GlyphAtlas, PixelSizesAreExactWhileSmallAndBucketedWhenLarge) {
    // Up to 64 the size is rounded to a whole pixel and never below 1. Beyond that the steps
    // widen, so 127 and 129 both land on 128, and very large sizes stop at the maximum.
    const std::pair<float, int> cases[] = {{0.2f, 1},  {13.4f, 13}, {33.6f, 34},
                                           {64, 64},   {65.2f, 66}, {127, 128},
                                           {129, 128}, {190, 192},  {1000, GlyphAtlas::MAX_PIXEL_SIZE}};
    for (const auto& [shown, bucket] : cases) {
        EXPECT_EQ(GlyphAtlas::BucketPixelSize(shown), bucket) << shown;
        // Clamped sizes are left out, as they may be further off: 0.2 becomes 1, an error of 0.8.
        if (shown >= 1 && shown <= GlyphAtlas::MAX_PIXEL_SIZE) {
            // The error allowed is half a pixel or 2 percent, whichever is more. For 190 shown at
            // 192 that is 2 against 3.8.
            EXPECT_LE(std::abs(shown - bucket), std::max(0.5f, 0.02f * shown)) << shown;
        }
    }
}

TEST(GlyphAtlas, DirtyRectanglesGatherOnlyNewGlyphs) {
    using namespace GlyphAtlasTestData;
    GlyphAtlas atlas({256, 2, 1, Engine::AtlasFormat::Alpha8});
    const Engine::AtlasGlyph a = atlas.Find(Lato(), Index('A'), GLYPH_PIXELS);
    ASSERT_FALSE(a.Empty());
    ASSERT_EQ(atlas.PageCount(), 1);
    Engine::AtlasPage& page = atlas.Page(0);
    std::vector<PixelRect> taken;
    // Taking the rectangles also clears them, so what is dirty later comes from later glyphs.
    page.TakeDirtyRects(taken);
    EXPECT_EQ(taken, (std::vector<PixelRect>{{0, 0, 256, 256}})) << "a new page is sent whole";
    EXPECT_TRUE(page.DirtyRects().empty());

    EXPECT_EQ(atlas.Find(Lato(), Index('A'), GLYPH_PIXELS).rect, a.rect);
    EXPECT_TRUE(page.DirtyRects().empty()) << "a glyph already there changes nothing";

    const Engine::AtlasGlyph b = atlas.Find(Lato(), Index('B'), GLYPH_PIXELS);
    const Engine::AtlasGlyph c = atlas.Find(Lato(), Index('C'), GLYPH_PIXELS);
    // The union spans B and C but not A, which was already taken as sent.
    EXPECT_EQ(page.DirtyRects(), std::vector<PixelRect>{b.rect.Union(c.rect)}) << "one shelf, one rectangle";
    // The style is part of what identifies a glyph: the same letter with an outline of 2 gets its
    // own place.
    EXPECT_FALSE(atlas.Find(Lato(), Index('A'), GLYPH_PIXELS, {2, 0}).rect == a.rect) << "an outline is its own glyph";
    EXPECT_TRUE(atlas.Find(Lato(), Index(' '), GLYPH_PIXELS).Empty());

    // The coverage landed where the glyph says: some ink inside, none in the padding beside it.
    int ink = 0;
    // Alpha8 stores one byte a pixel, so y * width + x addresses it directly. The column just
    // right of the glyph must stay 0, or filtering at its edge would pick up ink.
    for (int y = b.rect.y; y < b.rect.y + b.rect.height; ++y) {
        for (int x = b.rect.x; x < b.rect.x + b.rect.width; ++x) {
            ink += page.Pixels()[y * page.Width() + x] > 0;
        }
        EXPECT_EQ(page.Pixels()[y * page.Width() + b.rect.x + b.rect.width], 0);
    }
    // More than one full row's worth of ink, so a few stray pixels would not pass.
    EXPECT_GT(ink, b.rect.width);
}

TEST(GlyphAtlas, WhenFullTheLeastRecentlyUsedPageIsEmptiedAndReused) {
    using namespace GlyphAtlasTestData;
    constexpr int SMALL_PAGE = 64;
    GlyphAtlas atlas({SMALL_PAGE, 2, 1, Engine::AtlasFormat::Rgba8});
    const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const Engine::AtlasGlyph first = atlas.Find(Lato(), Index(letters[0]), GLYPH_PIXELS);
    std::size_t next = 1;
    // `next` runs on through both loops, so each lookup is of a new letter. The bound on it ends
    // the loop if no second page ever comes, and the assertion below then reports it.
    while (atlas.PageCount() < 2 && next < letters.size()) {
        atlas.Find(Lato(), Index(letters[next++]), GLYPH_PIXELS);
    }
    ASSERT_EQ(atlas.PageCount(), 2);
    // Opening a page that was still allowed evicts nothing, so the generation has not moved.
    ASSERT_EQ(atlas.Generation(), 0u);

    // Use the first page again, then fill the second: the second is the one to go.
    EXPECT_EQ(atlas.Find(Lato(), Index(letters[0]), GLYPH_PIXELS).rect, first.rect);
    std::vector<PixelRect> taken;
    // Clears the marks left by filling so far, so that the full-page bounds checked later come
    // from the page being emptied.
    atlas.Page(1).TakeDirtyRects(taken);
    Engine::AtlasGlyph latest;
    while (atlas.Generation() == 0 && next < letters.size()) {
        latest = atlas.Find(Lato(), Index(letters[next++]), GLYPH_PIXELS);
    }
    ASSERT_EQ(atlas.Generation(), 1u);
    EXPECT_EQ(atlas.PageCount(), 2) << "the atlas does not grow past its pages";
    EXPECT_EQ(latest.page, 1);
    // The emptied page must be sent whole, or the old glyphs would remain in the texture beside
    // the new one.
    EXPECT_EQ(atlas.Page(1).DirtyBounds(), (PixelRect{0, 0, SMALL_PAGE, SMALL_PAGE}));
    EXPECT_EQ(atlas.Find(Lato(), Index(letters[0]), GLYPH_PIXELS).rect, first.rect);
    EXPECT_EQ(atlas.Generation(), 1u) << "the first page kept its glyphs";
    const auto& pixels = atlas.Page(1).Pixels();
    // Four bytes a pixel: 64 * 64 * 4 = 16384, unchanged by the emptying.
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(SMALL_PAGE * SMALL_PAGE * 4));

    // A reset also raises the generation, since glyphs handed out before it no longer point at
    // anything.
    atlas.Reset();
    EXPECT_EQ(atlas.Generation(), 2u);
    EXPECT_EQ(atlas.GlyphCount(), 0u);
}

namespace GlyphAtlasTestData {

/// One box pass as defined: each value the mean, rounded down, of the window around it, zeros beyond the ends.
std::vector<std::uint8_t> BoxPassByDefinition(const std::vector<std::uint8_t>& in, int width, int height, int radius,
                                              bool rows) {
    // The result goes to a separate buffer, because writing into `in` would feed blurred values
    // into the next windows.
    std::vector<std::uint8_t> out(in.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int d = -radius; d <= radius; ++d) {
                const int sx = rows ? x + d : x;
                const int sy = rows ? y : y + d;
                if (sx >= 0 && sx < width && sy >= 0 && sy < height) {
                    sum += in[static_cast<std::size_t>(sy) * width + sx];
                }
            }
            // The divisor is the full window even at the ends, where zeros stand in for what is
            // missing. With radius 1, an end value of 255 beside another 255 gives 510 / 3 = 170.
            out[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
    return out;
}

} // namespace GlyphAtlasTestData

TEST(GlyphAtlas, ShadowBlurIsTwoBoxPassesEachWayOfHalfTheRadius) {
    using namespace GlyphAtlasTestData;
    Engine::GlyphBitmap glyph;
    ASSERT_TRUE(Lato().Rasterize(Index('W'), 40, 0, glyph));
    Engine::GlyphBitmap solid{3, 2, 5, 7, std::vector<std::uint8_t>(6, 255)};
    // The 3 by 2 block is narrower than the window at radius 9, where a pass of 4 spans 9 pixels.
    const std::pair<const Engine::GlyphBitmap*, int> cases[] = {
        {&glyph, 1}, {&glyph, 5}, {&glyph, GlyphAtlas::MAX_BLUR_PIXELS}, {&solid, 2}, {&solid, 9}};
    std::vector<std::uint8_t> scratch;
    std::vector<int> sums;
    for (const auto& [source, radius] : cases) {
        const int width = source->width + 2 * radius;
        const int height = source->height + 2 * radius;
        std::vector<std::uint8_t> expected(static_cast<std::size_t>(width) * height, 0);
        // Places the sharp glyph in the middle of a buffer larger by the radius on each side,
        // which gives the blur room to spread.
        for (int y = 0; y < source->height; ++y) {
            for (int x = 0; x < source->width; ++x) {
                expected[static_cast<std::size_t>(y + radius) * width + x + radius] =
                    source->coverage[static_cast<std::size_t>(y) * source->width + x];
            }
        }
        // Half the radius rounded down, but at least 1, as a pass of 0 would blur nothing. Radius
        // 9 gives passes of 4, which spread 8 pixels in all and fit the margin.
        const int pass = std::max(1, radius / 2);
        // The passes must alternate rows and columns in this order: each one rounds down, and the
        // comparison below is exact.
        for (int round = 0; round < 2; ++round) {
            expected = BoxPassByDefinition(expected, width, height, pass, true);
            expected = BoxPassByDefinition(expected, width, height, pass, false);
        }
        // The blur works in place, so it gets a copy; the same source serves several radii.
        Engine::GlyphBitmap blurred = *source;
        Engine::BlurGlyphBitmap(blurred, radius, scratch, sums);
        EXPECT_EQ(blurred.width, width) << radius;
        EXPECT_EQ(blurred.height, height) << radius;
        // The bitmap grows by the radius on each side, so its origin moves left and up by as much
        // to keep the glyph where it was.
        EXPECT_EQ(blurred.left, source->left - radius);
        EXPECT_EQ(blurred.top, source->top + radius);
        EXPECT_EQ(blurred.coverage, expected) << "radius " << radius << ", " << source->width << " wide";
    }
}

TEST(GlyphAtlas, ASoftGlyphIsItsSharpGlyphBlurred) {
    using namespace GlyphAtlasTestData;
    GlyphAtlas atlas({512, 2, 1, Engine::AtlasFormat::Rgba8});
    const std::pair<float, int> styles[] = {{0, 3}, {2.5f, 4}, {1, GlyphAtlas::MAX_BLUR_PIXELS}};
    std::vector<std::uint8_t> scratch;
    std::vector<int> sums;
    for (const auto& [outline, blur] : styles) {
        Engine::GlyphBitmap expected;
        ASSERT_TRUE(Lato().Rasterize(Index('g'), 30, outline, expected));
        // The outline is rasterized first and the blur applied to the result; the atlas must match
        // that order.
        Engine::BlurGlyphBitmap(expected, blur, scratch, sums);
        const Engine::AtlasGlyph soft = atlas.Find(Lato(), Index('g'), 30, {outline, blur});
        ASSERT_FALSE(soft.Empty());
        EXPECT_EQ(soft.rect.width, expected.width);
        EXPECT_EQ(soft.rect.height, expected.height);
        EXPECT_EQ(soft.left, expected.left);
        EXPECT_EQ(soft.top, expected.top);
        const Engine::AtlasPage& page = atlas.Page(soft.page);
        std::vector<std::uint8_t> drawn;
        for (int y = soft.rect.y; y < soft.rect.y + soft.rect.height; ++y) {
            for (int x = soft.rect.x; x < soft.rect.x + soft.rect.width; ++x) {
                // In an Rgba8 page the coverage is read from the fourth byte of each pixel, the
                // alpha.
                drawn.push_back(page.Pixels()[(static_cast<std::size_t>(y) * page.Width() + x) * 4 + 3]);
            }
        }
        EXPECT_EQ(drawn, expected.coverage) << "outline " << outline << ", blur " << blur;
    }
    // A blur must not turn a space into a blank bitmap made of nothing but margin.
    EXPECT_TRUE(atlas.Find(Lato(), Index(' '), 30, {0, 3}).Empty());
}
