#include <gtest/gtest.h>

#include "engine/support/RenderTesting.h"

namespace Engine {
namespace CameraDrawTests {

using namespace RenderTesting;

/// Four colours in the corners, as an image lists them: red and green on top, blue and white below.
Platform::Image Quadrants() {
    Platform::Image image = Platform::Image::Filled(2, 2, {});
    image.Set(0, 0, RED);
    image.Set(1, 0, GREEN);
    image.Set(0, 1, BLUE);
    image.Set(1, 1, WHITE);
    return image;
}

struct Placement {
    Vec2 camera;
    float orthographicSize;
    Vec2 sprite;
    Vec2 size;
    /// Where the sprite must land in the 64x64 target: left, top, right, bottom pixel edges.
    int left, top, right, bottom;
};

class CameraPlacementTest : public GlRenderTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(CameraPlacementTest, DrawsASpriteUprightOnItsPixels) {
    const Placement& p = GetParam();
    RenderTexture& target = Scene().AddTarget(64, 64);
    Scene().AddCamera(p.camera, p.orthographicSize, BLACK, &target);
    Scene().AddSprite(Scene().SpriteOf(Quadrants()), p.sprite, p.size);
    Scene().Frame();

    const int inset = 2;
    EXPECT_EQ(PixelAt(target, p.left + inset, p.top + inset), RED);
    EXPECT_EQ(PixelAt(target, p.right - 1 - inset, p.top + inset), GREEN);
    EXPECT_EQ(PixelAt(target, p.left + inset, p.bottom - 1 - inset), BLUE);
    EXPECT_EQ(PixelAt(target, p.right - 1 - inset, p.bottom - 1 - inset), WHITE);
    // The edges fall on whole pixels: nothing bleeds past them.
    EXPECT_EQ(PixelAt(target, p.left - 1, p.top + inset), BLACK);
    EXPECT_EQ(PixelAt(target, p.left, p.top + inset), RED);
    EXPECT_EQ(PixelAt(target, p.left + inset, p.top - 1), BLACK);
    EXPECT_EQ(PixelAt(target, p.right, p.bottom - 1 - inset), BLACK);
    EXPECT_EQ(PixelAt(target, p.right - 1 - inset, p.bottom), BLACK);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraPlacementTest,
                         ::testing::Values(
                             // One unit a pixel, centred: world (0, 0) is the target's centre, y up.
                             Placement{{0, 0}, 32, {8, 8}, {16, 16}, 32, 16, 48, 32},
                             // Two pixels a unit, the camera moved right and up.
                             Placement{{10, 5}, 16, {4, 9}, {8, 10}, 12, 14, 28, 34}));

struct SortCase {
    int firstLayer, firstOrder;
    int secondLayer, secondOrder;
    Platform::Rgba8 shown;
};

class SortingTest : public GlRenderTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, DrawsByLayerThenOrderThenSceneOrder) {
    const SortCase& c = GetParam();
    RenderTexture& target = Scene().AddTarget(16, 16);
    Scene().AddCamera({0, 0}, 8, BLACK, &target);
    SpriteRenderer& first = Scene().AddSprite(Scene().Solid(RED), {0, 0}, {8, 8}, c.firstOrder);
    SpriteRenderer& second = Scene().AddSprite(Scene().Solid(GREEN), {0, 0}, {8, 8}, c.secondOrder);
    first.SetSortingLayer(c.firstLayer);
    second.SetSortingLayer(c.secondLayer);
    Scene().Frame();
    EXPECT_EQ(PixelAt(target, 8, 8), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Orders, SortingTest,
                         ::testing::Values(SortCase{0, 0, 0, 0, GREEN}, // equals: the later in the scene on top
                                           SortCase{0, 1, 0, 0, RED},   // a higher order on top
                                           SortCase{1, -5, 0, 5, RED},  // the sorting layer before the order
                                           SortCase{0, 0, 0, -1, RED}));

TEST_F(GlRenderTest, ViewportLetterboxesTheScreenAndMapsScreenPoints) {
    // The middle half of the screen's height: a band from 480 to 1440 of 1920 logical pixels.
    Camera& camera = Scene().AddCamera({100, 50}, 0, GREEN);
    camera.SetViewport({0, 0.25f, 1, 0.5f});
    Scene().AddSprite(Scene().Solid(RED), {100, 50}, {200, 200});
    Platform::Image shot;
    Scene().Renderer().RequestCapture([&](const Platform::Image& image) { shot = image; });
    Scene().Frame();

    ASSERT_EQ(shot.width, 108);
    ASSERT_EQ(shot.height, 192);
    EXPECT_EQ(shot.At(54, 20), BLACK) << "above the viewport";
    EXPECT_EQ(shot.At(5, 60), GREEN);
    EXPECT_EQ(shot.At(54, 96), RED) << "the camera's position is the viewport's centre";
    EXPECT_EQ(shot.At(5, 140), GREEN);
    EXPECT_EQ(shot.At(54, 170), BLACK) << "below the viewport";

    // One unit a logical pixel; the viewport's top left corner is 540 left and 480 up of the camera.
    const Vec2 corner = camera.ScreenToWorld({0, 480});
    EXPECT_NEAR(corner.x, 100 - 540, 1e-3);
    EXPECT_NEAR(corner.y, 50 + 480, 1e-3);
    const Vec2 back = camera.WorldToScreen({123, -45});
    const Vec2 again = camera.ScreenToWorld(back);
    EXPECT_NEAR(again.x, 123, 1e-3);
    EXPECT_NEAR(again.y, -45, 1e-3);
    const Vec2 middle = camera.ViewportToWorld({0.5f, 1});
    EXPECT_NEAR(middle.x, 100, 1e-3);
    EXPECT_NEAR(middle.y, 50 + 480, 1e-3);
    EXPECT_TRUE(camera.ViewportContains({10, 500}));
    EXPECT_FALSE(camera.ViewportContains({10, 400}));

    const Platform::Image now = Scene().Renderer().CaptureNow();
    EXPECT_EQ(now.pixels, shot.pixels) << "a capture now shows the same frame";
}

/// Draws a clipped quad, then an unclipped one, from a draw list of its own making.
class ClipProbe final : public Drawable {
public:
    void Draw(DrawList& list, const DrawContext&) override {
        list.PushClip({-4, -4, 8, 4});
        list.AddQuad({}, Affine2{}, {-8, -8, 16, 16}, {0, 0, 1, 1}, Color::White().ToPremultipliedRgba8());
        list.PopClip();
        list.AddQuad({}, Affine2{}, {-8, 6, 2, 2}, {0, 0, 1, 1}, Color{0, 0, 1, 1}.ToPremultipliedRgba8());
    }
};

TEST_F(GlRenderTest, ClipRectanglesLimitWhatIsDrawnUntilPopped) {
    RenderTexture& target = Scene().AddTarget(16, 16);
    Scene().AddCamera({0, 0}, 8, BLACK, &target);
    Scene().Runtime().CreateObject("Clipped").AddComponent<ClipProbe>();
    Scene().Frame();
    // The clip is x -4..4 and y -4..0 in the world: target pixels 4..12 across and 8..12 down.
    EXPECT_EQ(PixelAt(target, 4, 8), WHITE);
    EXPECT_EQ(PixelAt(target, 11, 11), WHITE);
    EXPECT_EQ(PixelAt(target, 3, 9), BLACK);
    EXPECT_EQ(PixelAt(target, 8, 7), BLACK);
    EXPECT_EQ(PixelAt(target, 8, 12), BLACK);
    EXPECT_EQ(PixelAt(target, 0, 0), BLUE) << "after the pop nothing is clipped";
}

TEST_F(GlRenderTest, SpriteMaskShowsItsSubtreeOnlyWhereItIsOpaque) {
    RenderTexture& target = Scene().AddTarget(32, 32);
    Scene().AddCamera({0, 0}, 16, BLACK, &target);
    // The mask covers x -8..8, y -8..8, but only its left half is opaque.
    Platform::Image halfOpaque = Platform::Image::Filled(2, 1, CLEAR);
    halfOpaque.Set(0, 0, WHITE);
    Object& maskObject = Scene().Runtime().CreateObject("Mask");
    auto& mask = maskObject.AddComponent<SpriteMask>();
    mask.SetSprite(&Scene().SpriteOf(halfOpaque));
    mask.SetSize({16, 16});
    Scene().AddSprite(Scene().Solid(RED), {0, 0}, {32, 32}, 0, &maskObject);
    Scene().AddSprite(Scene().Solid(GREEN), {12, 12}, {8, 8}, -10);
    Scene().Frame();

    EXPECT_EQ(PixelAt(target, 10, 16), RED) << "inside the opaque half";
    EXPECT_EQ(PixelAt(target, 20, 16), BLACK) << "the clear half hides";
    EXPECT_EQ(PixelAt(target, 2, 2), BLACK) << "outside the mask";
    EXPECT_EQ(PixelAt(target, 30, 1), GREEN) << "a sprite outside the subtree is not masked";
}

TEST_F(GlRenderTest, RenderTextureDrawnByOneCameraShowsInAnother) {
    constexpr int HIDDEN_LAYER = 3;
    RenderTexture& picture = Scene().AddTarget(16, 16);
    // The picture's camera has the higher depth, yet it draws first: cameras with a target go before the screen's.
    Camera& inner = Scene().AddCamera({1000, 0}, 8, BLACK, &picture);
    inner.SetDepth(10);
    inner.SetCullingMask(1u << HIDDEN_LAYER);
    Camera& outer = Scene().AddCamera({0, 0}, 0, BLUE);
    outer.SetCullingMask(1u << Drawable::LAYER_DEFAULT);
    Scene().AddSprite(Scene().SpriteOf(Quadrants()), {1000, 0}, {16, 16}).SetRenderLayer(HIDDEN_LAYER);
    // 800 logical pixels, 80 on the 108 by 192 back buffer, from (14, 56); each picture pixel covers five.
    SpriteRenderer& shown = Scene().AddSprite(Scene().Solid(WHITE), {0, 0}, {800, 800});
    shown.SetTexture(picture.Texture());
    Platform::Image shot;
    Scene().Renderer().RequestCapture([&](const Platform::Image& image) { shot = image; });
    Scene().Frame();

    ASSERT_FALSE(shot.Empty());
    EXPECT_EQ(shot.At(24, 66), RED) << "upright: red on the top left";
    EXPECT_EQ(shot.At(84, 66), GREEN);
    EXPECT_EQ(shot.At(24, 126), BLUE);
    EXPECT_EQ(shot.At(84, 126), WHITE);
    EXPECT_EQ(shot.At(5, 5), BLUE) << "the outer camera's clear colour";
    EXPECT_EQ(PixelAt(picture, 2, 2), RED) << "the hidden layer reached the inner camera only";

    // Once its texture is gone, the inner camera draws nowhere rather than over the screen.
    Object& probe = Scene().Runtime().CreateObject("Probe");
    auto& lostCamera = probe.AddComponent<Camera>();
    {
        RenderTexture gone(Scene().Renderer(), 4, 4);
        lostCamera.SetTarget(&gone);
    }
    lostCamera.SetDepth(100);
    lostCamera.SetClearColor(ToColor(GREEN));
    EXPECT_TRUE(lostCamera.TargetLost());
    shot = Scene().Renderer().CaptureNow();
    EXPECT_EQ(shot.At(5, 5), BLUE);
}

} // namespace CameraDrawTests
} // namespace Engine
