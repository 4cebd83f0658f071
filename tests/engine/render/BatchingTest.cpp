#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/AllocationCounter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/support/RenderTesting.h"
#include "platform/gpu/NullGpu.h"

namespace Engine {
namespace BatchingTests {

using namespace RenderTesting;

constexpr int SPRITES_PER_TEXTURE = 10;

struct BatchCase {
    /// Whether every sprite lies on the one before it, rather than each in a place of its own.
    bool stacked;
    int drawCalls;
};

class BatchingTest : public GlRenderTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchingTest, MergesQuadsOfOneTextureUnlessSomethingBetweenOverlaps) {
    const BatchCase& c = GetParam();
    RenderTexture& target = Scene().AddTarget(64, 64);
    Scene().AddCamera({32, 32}, 32, BLACK, &target);
    // An atlas of two pictures, four pixels each, so that filtering inside one never reaches the other.
    Platform::Image atlasImage = Platform::Image::Filled(8, 1, RED);
    for (int x = 4; x < 8; ++x) {
        atlasImage.Set(x, 0, GREEN);
    }
    const Sprite& atlas = Scene().SpriteOf(atlasImage);
    const Sprite& left = Scene().PartOf(atlas, {0, 0, 0.5f, 1});
    const Sprite& right = Scene().PartOf(atlas, {0.5f, 0, 0.5f, 1});
    const Sprite& other = Scene().Solid(BLUE);
    // Atlas sprites and sprites of another texture alternate in scene order.
    const Vec2 pile{20, 20};
    for (int i = 0; i < SPRITES_PER_TEXTURE; ++i) {
        const Vec2 at{4.0f + 6 * i, 8};
        Scene().AddSprite(i % 2 == 0 ? left : right, c.stacked ? pile : at, {4, 4});
        Scene().AddSprite(other, c.stacked ? pile : Vec2{at.x, 40}, {4, 4});
    }
    Scene().Frame();
    EXPECT_EQ(Scene().Renderer().DrawCallCount(), c.drawCalls);
    if (c.stacked) {
        EXPECT_EQ(PixelAt(target, 20, 44), BLUE) << "the last sprite stays on top";
    } else {
        EXPECT_EQ(PixelAt(target, 4, 56), RED);
        EXPECT_EQ(PixelAt(target, 10, 56), GREEN);
        EXPECT_EQ(PixelAt(target, 4, 24), BLUE);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, BatchingTest,
                         ::testing::Values(BatchCase{false, 2}, BatchCase{true, 2 * SPRITES_PER_TEXTURE}),
                         [](const auto& info) { return info.param.stacked ? "Stacked" : "Apart"; });

struct GapCase {
    const char* name;
    /// Whether one more red sprite lies on the blue one at the left, after everything else.
    bool redOnBlue;
    int drawCalls;
};

class BatchGapTest : public GlRenderTest, public ::testing::WithParamInterface<GapCase> {};

// A batch's bounds span the gaps between its sprites; what lies in such a gap may still join an earlier batch.
TEST_P(BatchGapTest, JoinsAnEarlierBatchThroughTheGapsOfOneBetween) {
    const GapCase& c = GetParam();
    RenderTexture& target = Scene().AddTarget(64, 64);
    Scene().AddCamera({32, 32}, 32, BLACK, &target);
    const Sprite& red = Scene().Solid(RED);
    const Sprite& blue = Scene().Solid(BLUE);
    const Vec2 size{4, 4};
    // Alternating, so that each sprite is a part of its own in the list.
    Scene().AddSprite(red, {8, 8}, size);
    Scene().AddSprite(blue, {8, 40}, size);
    Scene().AddSprite(red, {56, 8}, size);
    Scene().AddSprite(blue, {56, 40}, size);
    // In the gap between the blue sprites, clear of them: drawn with the first red ones.
    Scene().AddSprite(red, {32, 40}, size);
    // In the gap between the first red sprites: drawn with the blue ones.
    Scene().AddSprite(blue, {32, 8}, size);
    if (c.redOnBlue) {
        Scene().AddSprite(red, {8, 40}, size);
    }
    Scene().Frame();
    EXPECT_EQ(Scene().Renderer().DrawCallCount(), c.drawCalls);
    EXPECT_EQ(PixelAt(target, 8, 24), c.redOnBlue ? RED : BLUE) << "a sprite drawn later stays on top";
    EXPECT_EQ(PixelAt(target, 56, 24), BLUE);
    EXPECT_EQ(PixelAt(target, 32, 24), RED);
    EXPECT_EQ(PixelAt(target, 32, 56), BLUE);
    EXPECT_EQ(PixelAt(target, 8, 56), RED);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchGapTest,
                         ::testing::Values(GapCase{"Apart", false, 2}, GapCase{"RedOnBlue", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OrderCase {
    const char* name;
    /// Red or blue sprites of four by four, in drawing order, by their centres.
    std::vector<std::pair<bool, Vec2>> sprites;
    int drawCalls;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

class BatchOrderTest : public GlRenderTest, public ::testing::WithParamInterface<OrderCase> {};

// Sprites of one texture drawn one after another but apart stay apart in the batching: one may join an earlier
// batch though the other lies on something drawn since. A part joins the earliest batch of its state that nothing
// drawn since lies under, so that what comes after it finds the batches before free.
TEST_P(BatchOrderTest, DrawsEachSpriteOverWhatCameBeforeInFewCalls) {
    const OrderCase& c = GetParam();
    RenderTexture& target = Scene().AddTarget(64, 64);
    Scene().AddCamera({32, 32}, 32, BLACK, &target);
    const Sprite& red = Scene().Solid(RED);
    const Sprite& blue = Scene().Solid(BLUE);
    for (const auto& [isRed, at] : c.sprites) {
        Scene().AddSprite(isRed ? red : blue, at, {4, 4});
    }
    Scene().Frame();
    EXPECT_EQ(Scene().Renderer().DrawCallCount(), c.drawCalls);
    for (std::size_t i = 0; i < c.sprites.size(); ++i) {
        // The last sprite drawn on a centre is what shows there.
        const Vec2 at = c.sprites[i].second;
        bool topRed = c.sprites[i].first;
        for (std::size_t j = i + 1; j < c.sprites.size(); ++j) {
            if (std::abs(c.sprites[j].second.x - at.x) < 2 && std::abs(c.sprites[j].second.y - at.y) < 2) {
                topRed = c.sprites[j].first;
            }
        }
        EXPECT_EQ(PixelAt(target, static_cast<int>(at.x), 64 - static_cast<int>(at.y)), topRed ? RED : BLUE)
            << "sprite " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchOrderTest,
    ::testing::Values(
        // Two rows of a list: a plate, its caption, the switch at the row's end, then the next row's plate and
        // caption. The switch and the next plate follow each other but lie apart.
        OrderCase{"Rows", {{true, {8, 8}}, {false, {8, 8}}, {true, {14, 8}}, {true, {8, 24}}, {false, {8, 24}}}, 2},
        // A red sprite on the blue one must come after it; the red one after that, far away, may go with the
        // first red batch, and then the blue one on it with the first blue batch.
        OrderCase{
            "Earliest", {{true, {8, 8}}, {false, {8, 8}}, {true, {8, 8}}, {true, {40, 40}}, {false, {40, 40}}}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

/// Clips its subtree's area and draws a quad, as an interface would.
class ClippedQuad final : public Drawable {
public:
    void Draw(DrawList& list, const DrawContext&) override {
        list.PushClip({-20, -20, 40, 40});
        list.AddQuad({}, GetObject().LocalToWorld(), {-30, -30, 60, 60}, {0, 0, 1, 1}, 0xff00ff00u);
        list.PopClip();
    }
};

/// A frame with everything a camera draws: two cameras (one into a texture), sprites of two textures, a mask,
/// a clip and particles.
void BuildMixedScene(RenderScene& scene) {
    RenderTexture& picture = scene.AddTarget(32, 32);
    scene.AddCamera({500, 0}, 16, BLACK, &picture).SetCullingMask(1u << 2);
    scene.AddCamera({0, 0}, 0, BLUE);
    const Sprite& red = scene.Solid(RED);
    const Sprite& green = scene.Solid(GREEN);
    scene.AddSprite(red, {500, 0}, {20, 20}).SetRenderLayer(2);
    for (int i = 0; i < 6; ++i) {
        scene.AddSprite(i % 2 == 0 ? red : green, {-300.0f + 100 * i, 600}, {80, 80});
    }
    scene.AddSprite(red, {0, 0}, {100, 100}).SetTexture(picture.Texture());
    Object& maskObject = scene.Runtime().CreateObject("Mask");
    maskObject.SetLocalPosition({0, -400, 0});
    auto& mask = maskObject.AddComponent<SpriteMask>();
    mask.SetSprite(&red);
    mask.SetSize({200, 200});
    scene.AddSprite(green, {0, 0}, {400, 400}, 0, &maskObject);
    scene.Runtime().CreateObject("Clip").AddComponent<ClippedQuad>();
    auto& particles = scene.Runtime().CreateObject("Sparks").AddComponent<ParticleSystem>();
    particles.Settings().rate = 120;
    particles.Settings().spread = 360;
}

TEST_F(GlRenderTest, NullGpuDrawsTheSameFrameWithoutAWindow) {
    Platform::NullGpu nullGpu;
    RenderScene headless(nullGpu, nullptr);
    BuildMixedScene(Scene());
    BuildMixedScene(headless);
    for (int frame = 0; frame < 3; ++frame) {
        Scene().Frame();
        headless.Frame();
        const Platform::FrameStats gl = Scene().Renderer().LastFrameStats();
        const Platform::FrameStats none = headless.Renderer().LastFrameStats();
        EXPECT_GT(gl.drawCalls, 0);
        EXPECT_EQ(gl.drawCalls, none.drawCalls) << "frame " << frame;
        EXPECT_EQ(gl.vertices, none.vertices) << "frame " << frame;
    }
    const Platform::Image shot = headless.Renderer().CaptureNow();
    EXPECT_EQ(shot.width, 108) << "the screen keeps its size without a window";
    EXPECT_EQ(shot.height, 192);
}

TEST(Renderer, SteadyFramesAllocateNothing) {
    Platform::NullGpu gpu;
    RenderScene scene(gpu, nullptr);
    BuildMixedScene(scene);
    // Warm up until the particles reach their steady number.
    for (int frame = 0; frame < 120; ++frame) {
        scene.Frame();
    }
    const std::size_t before = AllocationCount();
    for (int frame = 0; frame < 10; ++frame) {
        scene.Frame();
    }
    EXPECT_EQ(AllocationCount() - before, 0u);
}

} // namespace BatchingTests
} // namespace Engine
