/*
 * Draws small pictures through the OpenGL ES backend and reads the pixels back to check placement,
 * blending, sampling, clipping, shaders and counters. Apart from the back buffer test, the pixels
 * come from a small canvas that the fixture pushes as render target and removes after the test.
 * Exact comparisons are used where colours pass through whole, and Near where blending or
 * averaging rounds. Textures and shaders made here are destroyed by the test itself.
 */
#include <vector>

#include "platform/gpu/GpuFixture.h"
#include "platform/log/Log.h"

using namespace Platform;
using PlatformTesting::GlesGpuTest;
using PlatformTesting::Near;
using PlatformTesting::Quad;

namespace {

constexpr Rgba8 RED{255, 0, 0, 255};
constexpr Rgba8 GREEN{0, 255, 0, 255};
constexpr Rgba8 BLUE{0, 0, 255, 255};
constexpr Rgba8 WHITE{255, 255, 255, 255};
constexpr Rgba8 BLACK{0, 0, 0, 255};

} // namespace

TEST_F(GlesGpuTest, BackBufferReadsTopDownWithBlackBarsAroundTheLetterbox) {
    // A square logical screen in the 108 by 192 window leaves 42-pixel bars above and below.
    const ScreenMapping square = ScreenMapping::Fit(1080, 1080, 108, 192);
    // The scale is 108 / 1080 = 0.1, so the square covers rows 42 to 149. The 540-unit fill
    // becomes 54 rows: blue ends at row 95 and red starts at 96. The bars stay black although
    // Clear is given red.
    Gpu().BeginFrame(square);
    Gpu().Clear(RED);
    Fill({0, 0, 1080, 540}, BLUE);

    const Image shot = Gpu().ReadPixels();
    ASSERT_EQ(shot.width, 108);
    ASSERT_EQ(shot.height, 192);
    EXPECT_EQ(shot.At(50, 41), BLACK);
    EXPECT_EQ(shot.At(50, 42), BLUE);
    EXPECT_EQ(shot.At(50, 95), BLUE);
    EXPECT_EQ(shot.At(50, 96), RED);
    EXPECT_EQ(shot.At(50, 149), RED);
    EXPECT_EQ(shot.At(50, 150), BLACK);
    // From x = 100 only 8 of the 50 columns asked for lie inside the 108-pixel window.
    EXPECT_EQ(Gpu().ReadPixels({100, 180, 50, 50}).width, 8) << "a read is clipped to the target";
}

TEST_F(GlesGpuTest, BlendsPremultipliedColour) {
    struct Case {
        const char* name;
        Rgba8 background;
        Rgba8 texel;
        Rgba8 tint;
        BlendMode blend;
        Rgba8 expected;
    };
    // Premultiplied blending gives source + background * (1 - source alpha). In the first case red
    // is 128 + 255 * 127 / 255 = 255, while green and blue are 128 + 0. In the second the tint
    // turns the white texel into {0, 0, 128, 128}, which leaves 127 of the green. The additive
    // case sums colour, 50 + 100 = 150, but leaves the target's alpha at 200.
    const std::vector<Case> cases = {
        {"half-clear white over red",
         RED,
         {128, 128, 128, 128},
         WHITE,
         BlendMode::PremultipliedAlpha,
         {255, 128, 128, 255}},
        {"a tint multiplies the texture",
         GREEN,
         WHITE,
         {0, 0, 128, 128},
         BlendMode::PremultipliedAlpha,
         {0, 127, 128, 255}},
        {"over a clear target keeps coverage",
         {0, 0, 0, 0},
         {64, 0, 0, 128},
         WHITE,
         BlendMode::PremultipliedAlpha,
         {64, 0, 0, 128}},
        {"additive adds and keeps alpha",
         {50, 50, 50, 200},
         {100, 0, 0, 100},
         WHITE,
         BlendMode::Additive,
         {150, 50, 50, 200}},
        {"replace copies", RED, {10, 20, 30, 40}, WHITE, BlendMode::Replace, {10, 20, 30, 40}},
    };
    UseCanvas(4, 4, {});
    for (const Case& c : cases) {
        // All texels of the texture are alike, so the result depends on blending alone and not on
        // where the sampler looks.
        const TextureHandle texture = Gpu().CreateTexture(Image::Filled(2, 2, c.texel));
        // The canvas is shared by the cases, so each one lays down its own background first.
        Gpu().Clear(c.background);
        Gpu().Draw(Quad({0, 0, 4, 4}, c.tint).Command(texture, c.blend));
        EXPECT_PRED3(Near, PixelAt(1, 1), c.expected, 1) << c.name;
        Gpu().DestroyTexture(texture);
    }
}

TEST_F(GlesGpuTest, SamplesTexturesUprightWithMipmapsAndSubUpdates) {
    UseCanvas(8, 8, BLACK);
    // Red on the top row and blue below; then the top right texel becomes green.
    Image picture = Image::Filled(2, 2, BLUE);
    picture.Set(0, 0, RED);
    picture.Set(1, 0, RED);
    const TextureHandle texture = Gpu().CreateTexture(picture);
    Gpu().UpdateTexture(texture, 1, 0, Image::Filled(1, 1, GREEN));
    // Two texels on two pixels map one to one, which allows exact comparisons.
    Gpu().Draw(Quad({0, 0, 2, 2}, WHITE).Command(texture));
    EXPECT_EQ(PixelAt(0, 0), RED);
    EXPECT_EQ(PixelAt(1, 0), GREEN);
    EXPECT_EQ(PixelAt(0, 1), BLUE);

    // An 8x8 texture, white only in its centre quarter, drawn to one pixel: mipmaps average it, plain sampling not.
    Image dot = Image::Filled(8, 8, BLACK);
    // Four of the 64 texels are white, so the average is 255 * 4 / 64, about 16.
    for (int y = 3; y <= 4; ++y) {
        for (int x = 3; x <= 4; ++x) {
            dot.Set(x, y, WHITE);
        }
    }
    const TextureHandle mipmapped = Gpu().CreateTexture(dot, {.mipmaps = true});
    const TextureHandle plain = Gpu().CreateTexture(dot);
    Gpu().Draw(Quad({4, 4, 1, 1}, WHITE).Command(mipmapped));
    // Without mipmaps the single pixel samples the middle of the texture, where all the
    // neighbouring texels are white.
    Gpu().Draw(Quad({5, 4, 1, 1}, WHITE).Command(plain));
    EXPECT_PRED3(Near, PixelAt(4, 4), (Rgba8{16, 16, 16, 255}), 2);
    EXPECT_EQ(PixelAt(5, 4), WHITE);
    EXPECT_EQ(Gpu().TextureSize(mipmapped), (PixelSize{8, 8}));
    for (TextureHandle t : {texture, mipmapped, plain}) {
        Gpu().DestroyTexture(t);
    }
}

// A coverage texture keeps a byte a pixel and draws as premultiplied white of it, so a tint colours it as it does
// an RGBA picture; a part replaced later shows, and updates of the wrong size or kind are refused.
TEST_F(GlesGpuTest, CoverageTexturesDrawAsWhiteOfTheirCoverage) {
    UseCanvas(4, 2, BLACK);
    // Two rows of four bytes, top row first: 255, 128, 0, 64 and then four times 255.
    const std::vector<std::uint8_t> coverage{255, 128, 0, 64, 255, 255, 255, 255};
    const TextureHandle texture = Gpu().CreateCoverageTexture({4, 2}, coverage);
    ASSERT_TRUE(texture);
    // The area starts at x = 0, y = 1 and is two wide, so only the first two bytes of the bottom
    // row change, to 0 and 32.
    Gpu().UpdateCoverageTexture(texture, {0, 1, 2, 1}, std::vector<std::uint8_t>{0, 32});
    Gpu().Draw(Quad({0, 0, 4, 2}, RED).Command(texture));
    EXPECT_EQ(PixelAt(0, 0), RED);
    // Coverage 128 tinted red is {128, 0, 0, 128}. Over opaque black the colour stays 128 and
    // alpha fills up to 255.
    EXPECT_PRED3(Near, PixelAt(1, 0), (Rgba8{128, 0, 0, 255}), 1);
    EXPECT_EQ(PixelAt(2, 0), BLACK);
    EXPECT_PRED3(Near, PixelAt(3, 0), (Rgba8{64, 0, 0, 255}), 1);
    EXPECT_EQ(PixelAt(0, 1), BLACK);
    EXPECT_PRED3(Near, PixelAt(1, 1), (Rgba8{32, 0, 0, 255}), 1);
    EXPECT_EQ(PixelAt(2, 1), RED);

    Log::Capture log;
    // Three refusals, one error each: an area reaching x = 5 in a texture 4 wide, an RGBA picture
    // for a coverage texture, and 7 bytes where 4 * 2 = 8 are needed.
    Gpu().UpdateCoverageTexture(texture, {3, 1, 2, 1}, std::vector<std::uint8_t>{0, 0});
    Gpu().UpdateTexture(texture, 0, 0, Image::Filled(1, 1, GREEN));
    EXPECT_FALSE(Gpu().CreateCoverageTexture({4, 2}, std::vector<std::uint8_t>(7)));
    EXPECT_EQ(log.Count(Log::Level::Error), 3);
    // Both checked pixels would show a partly applied update: (0, 0) would have turned green, and
    // (3, 1) would have lost its coverage to the zero byte.
    Gpu().Draw(Quad({0, 0, 4, 2}, WHITE).Command(texture));
    EXPECT_EQ(PixelAt(0, 0), WHITE) << "nothing changed";
    EXPECT_EQ(PixelAt(3, 1), WHITE);
    Gpu().DestroyTexture(texture);
}

TEST_F(GlesGpuTest, RenderTargetIsSampledUpright) {
    const RenderTargetHandle target = Gpu().CreateRenderTarget(4, 4);
    Gpu().PushTarget(target);
    EXPECT_EQ(Gpu().TargetSize(), (PixelSize{4, 4}));
    Gpu().Clear(BLUE);
    // Red goes on the top half only, so a target sampled upside down would swap the two colours
    // below.
    Fill({0, 0, 4, 2}, RED);
    // The target is popped before its texture is drawn, as OpenGL leaves sampling from the texture
    // being drawn to undefined.
    Gpu().PopTarget();

    UseCanvas(8, 8, BLACK);
    Gpu().Draw(Quad({0, 0, 8, 8}, WHITE).Command(Gpu().TargetTexture(target)));
    // Stretched to twice its size, the picture changes colour at row 4. Rows 1 and 6 keep clear of
    // that edge, where filtering may mix the colours.
    EXPECT_EQ(PixelAt(4, 1), RED);
    EXPECT_EQ(PixelAt(4, 6), BLUE);
    Gpu().DestroyRenderTarget(target);
}

TEST_F(GlesGpuTest, ScissorsNestInViewCoordinates) {
    UseCanvas(16, 16, BLACK);
    // Scissors and fills below are given in view units, each of them two pixels wide.
    Gpu().SetView(Affine2D::ScaleOffset(2, 0, 0));
    Gpu().PushScissor({1, 1, 6, 6}); // pixels 2..14
    Gpu().PushScissor({4, 0, 8, 8}); // pixels 8..16, within the first: 8..14
    Fill({0, 0, 8, 8}, RED);
    Gpu().PopScissor();
    Fill({0, 0, 2, 2}, BLUE); // pixels 0..4, clipped to 2..4
    Gpu().PopScissor();
    Fill({7, 0, 1, 1}, GREEN); // no clip is left

    EXPECT_EQ(PixelAt(1, 1), BLACK);
    EXPECT_EQ(PixelAt(3, 3), BLUE);
    EXPECT_EQ(PixelAt(5, 5), BLACK);
    // Pixel (7, 9) lies within the first scissor but left of the second. Pixel (14, 14) is the
    // reverse: within the second, outside the first. Both must stay black for the clips to count
    // as an intersection.
    EXPECT_EQ(PixelAt(7, 9), BLACK);
    EXPECT_EQ(PixelAt(9, 9), RED);
    EXPECT_EQ(PixelAt(13, 13), RED);
    EXPECT_EQ(PixelAt(14, 14), BLACK);
    EXPECT_EQ(PixelAt(15, 0), GREEN);
}

TEST_F(GlesGpuTest, CustomShaderReadsItsUniforms) {
    const ShaderHandle shader = Gpu().CreateShader({"", R"(#version 300 es
precision mediump float;
uniform vec4 u_Fill;
out vec4 o_Colour;
void main() { o_Colour = u_Fill; }
)"});
    ASSERT_TRUE(shader);
    const float fill[] = {0.0f, 1.0f, 0.0f, 1.0f};
    // The value is set before the canvas exists and before the draw, so it has to stay with the
    // shader through both.
    Gpu().SetShaderValue(shader, "u_Fill", fill);
    UseCanvas(4, 4, BLACK);
    const Quad left({0, 0, 2, 4}, WHITE);
    DrawCommand command = left.Command();
    command.shader = shader;
    Gpu().Draw(command);
    Fill({2, 0, 2, 4}, RED);
    EXPECT_EQ(PixelAt(0, 0), GREEN);
    EXPECT_EQ(PixelAt(3, 0), RED) << "the built-in shader is back for the next draw";
    Gpu().DestroyShader(shader);

    Log::Capture log;
    // The call to an undeclared function cannot compile, so the result is an empty handle and one
    // logged error.
    EXPECT_FALSE(Gpu().CreateShader({"", "#version 300 es\nvoid main() { undefined(); }\n"}));
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
}

TEST_F(GlesGpuTest, CountsDrawCallsPerFrame) {
    UseCanvas(4, 4, BLACK);
    Fill({0, 0, 1, 1}, RED);
    Fill({1, 1, 1, 1}, RED);
    Gpu().Draw({}); // nothing to draw is no call
    EXPECT_EQ(Gpu().Stats().drawCalls, 2);
    // Two quads of four corners each make 8 vertices; the empty command adds none.
    EXPECT_EQ(Gpu().Stats().vertices, 8);
    // The canvas is taken down by hand so that the new frame begins with no target pushed.
    // Clearing m_Canvas keeps TearDown from popping and destroying it a second time.
    Gpu().PopTarget();
    Gpu().DestroyRenderTarget(m_Canvas);
    m_Canvas = {};
    Gpu().BeginFrame(PlatformTesting::SharedWindow()->Mapping());
    EXPECT_EQ(Gpu().Stats().drawCalls, 0);
}
