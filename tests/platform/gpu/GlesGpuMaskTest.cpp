/*
 * Checks masks by drawing a shape between BeginMask and EndMask, filling over it and reading back
 * which pixels took the colour. A finished mask limits later draws until its PopMask, and masks
 * opened meanwhile narrow it further. Wrong call orders must be logged and leave the depth as it
 * was.
 */
#include <vector>

#include "platform/gpu/GpuFixture.h"
#include "platform/log/Log.h"

using namespace Platform;
using PlatformTesting::GlesGpuTest;
using PlatformTesting::Quad;

namespace {

constexpr Rgba8 MASK_BLACK{0, 0, 0, 255};
constexpr Rgba8 MASK_WHITE{255, 255, 255, 255};
constexpr Rgba8 MASK_RED{255, 0, 0, 255};
constexpr Rgba8 MASK_GREEN{0, 255, 0, 255};

} // namespace

TEST_F(GlesGpuTest, SpriteMaskShowsContentWhereItsAlphaIsHalfOrMore) {
    UseCanvas(16, 16, MASK_BLACK);
    // The left half of the mask texture is opaque and the right half clear: the mask is the quad's left half.
    Image shape = Image::Filled(2, 1, {});
    // Stretched over x 4 to 12, the two texels meet at x = 8. The checks at 6 and 9 sit on either
    // side of that edge.
    shape.Set(0, 0, MASK_WHITE);
    const TextureHandle texture = Gpu().CreateTexture(shape);
    Gpu().BeginMask();
    Gpu().Draw(Quad({4, 4, 8, 8}, MASK_WHITE).Command(texture));
    Gpu().EndMask();
    EXPECT_EQ(Gpu().MaskDepth(), 1);
    Fill({0, 0, 16, 16}, MASK_RED);
    Gpu().PopMask();
    Fill({0, 0, 2, 2}, MASK_GREEN);

    EXPECT_EQ(PixelAt(5, 5), MASK_RED);
    EXPECT_EQ(PixelAt(6, 11), MASK_RED);
    EXPECT_EQ(PixelAt(9, 5), MASK_BLACK) << "the clear half of the mask hides";
    EXPECT_EQ(PixelAt(3, 5), MASK_BLACK);
    EXPECT_EQ(PixelAt(1, 1), MASK_GREEN) << "after the pop nothing is masked";
    EXPECT_EQ(Gpu().MaskDepth(), 0);
    Gpu().DestroyTexture(texture);
}

TEST_F(GlesGpuTest, MasksNestAsIntersections) {
    // Five levels; the third sticks out to the right of the second, yet shows only inside it.
    struct Level {
        RectF mask;
        Rgba8 fill;
    };
    // Masks intersect: the third covers 8 to 32 but shows only up to 28, where the second ends, so
    // x = 27 reads 30 and x = 28 falls back to 10. The fourth ends at 18 and the fifth covers just
    // 12 and 13.
    const std::vector<Level> levels = {
        {{0, 0, 32, 1}, {10, 0, 0, 255}}, {{4, 0, 24, 1}, {20, 0, 0, 255}}, {{8, 0, 24, 1}, {30, 0, 0, 255}},
        {{10, 0, 8, 1}, {40, 0, 0, 255}}, {{12, 0, 2, 1}, {50, 0, 0, 255}},
    };
    UseCanvas(32, 1, MASK_BLACK);
    // No mask is popped in the loop, so each pass opens its mask inside all the earlier ones.
    for (const Level& level : levels) {
        Gpu().BeginMask();
        Fill(level.mask, MASK_WHITE);
        Gpu().EndMask();
        Fill({0, 0, 32, 1}, level.fill);
    }
    EXPECT_EQ(Gpu().MaskDepth(), 5);
    const Image row = Gpu().ReadPixels();
    const std::vector<std::pair<int, std::uint8_t>> expected = {
        {1, 10}, {5, 20}, {9, 30}, {11, 40}, {12, 50}, {13, 50}, {14, 40}, {18, 30}, {27, 30}, {28, 10}, {31, 10}};
    for (const auto& [x, red] : expected) {
        EXPECT_EQ(row.At(x, 0).r, red) << "at x = " << x;
    }

    // Popping two levels lets the third level's content through again, and its siblings start afresh.
    Gpu().PopMask();
    Gpu().PopMask();
    // Three masks remain, which limits this fill to x 8 to 28; x = 12 goes from 50 to 60. The new
    // fourth mask then lets 70 through at 20 and 21 only.
    Fill({0, 0, 32, 1}, {60, 0, 0, 255});
    Gpu().BeginMask();
    Fill({20, 0, 2, 1}, MASK_WHITE);
    Gpu().EndMask();
    Fill({0, 0, 32, 1}, {70, 0, 0, 255});
    const Image after = Gpu().ReadPixels();
    EXPECT_EQ(after.At(12, 0).r, 60);
    EXPECT_EQ(after.At(20, 0).r, 70);
    EXPECT_EQ(after.At(24, 0).r, 60);
    EXPECT_EQ(after.At(2, 0).r, 10) << "outside the second level nothing changed";
    // Three of the first masks and the new one are still open, so four pops lift all clipping.
    for (int i = 0; i < 4; ++i) {
        Gpu().PopMask();
    }
    Fill({0, 0, 32, 1}, MASK_WHITE);
    EXPECT_EQ(Gpu().ReadPixels().At(2, 0), MASK_WHITE);
}

TEST_F(GlesGpuTest, MisuseIsReportedAndRefused) {
    UseCanvas(4, 4, MASK_BLACK);
    Log::Capture log;
    // The five errors are these three calls with nothing open, the second BeginMask inside an
    // unfinished mask, and the draw. The first BeginMask and its EndMask are valid, which leaves a
    // depth of 1.
    Gpu().PopMask();
    Gpu().EndMask();
    Gpu().PopScissor();
    Gpu().BeginMask();
    Gpu().BeginMask();
    Gpu().EndMask();
    const std::array<Vertex, 1> one{};
    // With a single vertex only index 0 is valid; 1 and 2 point past the end.
    const std::array<std::uint32_t, 3> past{0, 1, 2};
    Gpu().Draw({one, past});
    EXPECT_EQ(log.Count(Log::Level::Error), 5);
    EXPECT_EQ(Gpu().MaskDepth(), 1);
    Gpu().PopMask();
}

TEST_F(GlesGpuTest, OutsideAMaskDrawsTheRestOfTheEnclosingOne) {
    // An outer mask over x 0..24 and an inner one over x 8..16: outside the inner, a fill shows at 0..8 and 16..24.
    UseCanvas(32, 1, MASK_BLACK);
    Gpu().BeginMask();
    Fill({0, 0, 24, 1}, MASK_WHITE);
    Gpu().EndMask();
    Gpu().BeginMask();
    Fill({8, 0, 8, 1}, MASK_WHITE);
    Gpu().EndMask();
    // Only the innermost mask is turned round. The outer one still clips, so x = 28 stays black.
    Gpu().SetOutsideMask(true);
    Fill({0, 0, 32, 1}, MASK_RED);
    Gpu().SetOutsideMask(false);
    // With the switch off again, draws land inside the inner mask. Pixel 9 stays black because the
    // red fill skipped it and green starts at 10.
    Fill({10, 0, 2, 1}, MASK_GREEN);
    const Image row = Gpu().ReadPixels();
    const std::vector<std::pair<int, Rgba8>> expected = {
        {2, MASK_RED}, {9, MASK_BLACK}, {10, MASK_GREEN}, {20, MASK_RED}, {28, MASK_BLACK}};
    for (const auto& [x, colour] : expected) {
        EXPECT_EQ(row.At(x, 0), colour) << "at x = " << x;
    }
    Gpu().PopMask();
    Gpu().PopMask();
}
