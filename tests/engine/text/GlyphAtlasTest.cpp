#include "engine/text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using Engine::GlyphAtlas;
using Engine::PixelRect;

namespace GlyphAtlasTestData {

constexpr int GLYPH_PIXELS = 20;

std::uint32_t Index(char32_t c) {
    return TextTests::Fonts().lato->Face(Engine::FontStyle::Regular).Glyph(c).index;
}

Engine::FontFace& Lato() {
    return TextTests::Fonts().lato->Face(Engine::FontStyle::Regular);
}

} // namespace GlyphAtlasTestData

TEST(GlyphAtlas, PixelSizesAreExactWhileSmallAndBucketedWhenLarge) {
    const std::pair<float, int> cases[] = {{0.2f, 1},  {13.4f, 13}, {33.6f, 34},
                                           {64, 64},   {65.2f, 66}, {127, 128},
                                           {129, 128}, {190, 192},  {1000, GlyphAtlas::MAX_PIXEL_SIZE}};
    for (const auto& [shown, bucket] : cases) {
        EXPECT_EQ(GlyphAtlas::BucketPixelSize(shown), bucket) << shown;
        if (shown >= 1 && shown <= GlyphAtlas::MAX_PIXEL_SIZE) {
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
    page.TakeDirtyRects(taken);
    EXPECT_EQ(taken, (std::vector<PixelRect>{{0, 0, 256, 256}})) << "a new page is sent whole";
    EXPECT_TRUE(page.DirtyRects().empty());

    EXPECT_EQ(atlas.Find(Lato(), Index('A'), GLYPH_PIXELS).rect, a.rect);
    EXPECT_TRUE(page.DirtyRects().empty()) << "a glyph already there changes nothing";

    const Engine::AtlasGlyph b = atlas.Find(Lato(), Index('B'), GLYPH_PIXELS);
    const Engine::AtlasGlyph c = atlas.Find(Lato(), Index('C'), GLYPH_PIXELS);
    EXPECT_EQ(page.DirtyRects(), std::vector<PixelRect>{b.rect.Union(c.rect)}) << "one shelf, one rectangle";
    EXPECT_FALSE(atlas.Find(Lato(), Index('A'), GLYPH_PIXELS, {2, 0}).rect == a.rect) << "an outline is its own glyph";
    EXPECT_TRUE(atlas.Find(Lato(), Index(' '), GLYPH_PIXELS).Empty());

    // The coverage landed where the glyph says: some ink inside, none in the padding beside it.
    int ink = 0;
    for (int y = b.rect.y; y < b.rect.y + b.rect.height; ++y) {
        for (int x = b.rect.x; x < b.rect.x + b.rect.width; ++x) {
            ink += page.Pixels()[y * page.Width() + x] > 0;
        }
        EXPECT_EQ(page.Pixels()[y * page.Width() + b.rect.x + b.rect.width], 0);
    }
    EXPECT_GT(ink, b.rect.width);
}

TEST(GlyphAtlas, WhenFullTheLeastRecentlyUsedPageIsEmptiedAndReused) {
    using namespace GlyphAtlasTestData;
    constexpr int SMALL_PAGE = 64;
    GlyphAtlas atlas({SMALL_PAGE, 2, 1, Engine::AtlasFormat::Rgba8});
    const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const Engine::AtlasGlyph first = atlas.Find(Lato(), Index(letters[0]), GLYPH_PIXELS);
    std::size_t next = 1;
    while (atlas.PageCount() < 2 && next < letters.size()) {
        atlas.Find(Lato(), Index(letters[next++]), GLYPH_PIXELS);
    }
    ASSERT_EQ(atlas.PageCount(), 2);
    ASSERT_EQ(atlas.Generation(), 0u);

    // Use the first page again, then fill the second: the second is the one to go.
    EXPECT_EQ(atlas.Find(Lato(), Index(letters[0]), GLYPH_PIXELS).rect, first.rect);
    std::vector<PixelRect> taken;
    atlas.Page(1).TakeDirtyRects(taken);
    Engine::AtlasGlyph latest;
    while (atlas.Generation() == 0 && next < letters.size()) {
        latest = atlas.Find(Lato(), Index(letters[next++]), GLYPH_PIXELS);
    }
    ASSERT_EQ(atlas.Generation(), 1u);
    EXPECT_EQ(atlas.PageCount(), 2) << "the atlas does not grow past its pages";
    EXPECT_EQ(latest.page, 1);
    EXPECT_EQ(atlas.Page(1).DirtyBounds(), (PixelRect{0, 0, SMALL_PAGE, SMALL_PAGE}));
    EXPECT_EQ(atlas.Find(Lato(), Index(letters[0]), GLYPH_PIXELS).rect, first.rect);
    EXPECT_EQ(atlas.Generation(), 1u) << "the first page kept its glyphs";
    const auto& pixels = atlas.Page(1).Pixels();
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(SMALL_PAGE * SMALL_PAGE * 4));

    atlas.Reset();
    EXPECT_EQ(atlas.Generation(), 2u);
    EXPECT_EQ(atlas.GlyphCount(), 0u);
}
