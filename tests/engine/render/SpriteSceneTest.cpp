/*
 * Draws sprites from the packed atlas into offscreen targets and checks the pixels, the pages
 * uploaded and the number of draw calls. The fixture loads the atlas library through the scene's
 * renderer and registers it as the runtime's SpriteLibrary, which lets sprites be set by name.
 * Each test then adds a target, a camera and objects, steps the runtime with Frame and reads the
 * target or the renderer's counters afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/support/RenderTesting.h"
#include "platform/image/Png.h"

namespace Engine {
namespace SpriteSceneTests {

using namespace RenderTesting;

/// The game's sprites on the shared GPU, found through the runtime as the game finds them.
class AtlasSceneTest : public GlRenderTest {
protected:
    // GTEST_SKIP in the base SetUp returns from that function only. Without the IsSkipped test
    // this one would go on and use a scene that was never made.
    void SetUp() override {
        GlRenderTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        ASSERT_TRUE(m_Library.Load(AssetPaths::ForProgram(program), Scene().Renderer()));
        Scene().Runtime().SetService<SpriteLibrary>(&m_Library);
    }
    // GoogleTest calls TearDown after a skipped or failed SetUp too, so Unload also runs on a
    // library that was never loaded. Unloading here, and not in a destructor, happens while the
    // scene and its renderer still exist.
    void TearDown() override { m_Library.Unload(); }

    // The sprite's name also names the object. A size left at zero draws the sprite at its own
    // size, which the pixel-exact test relies on. No sorting order or depth is set, so sprites
    // added this way differ only in the order of the calls.
    SpriteRenderer& Add(const char* sprite, Vec2 at, Vec2 size = {}, SpriteDrawMode mode = SpriteDrawMode::Simple) {
        Object& object = Scene().Runtime().CreateObject(sprite);
        object.SetLocalPosition({at.x, at.y, 0});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetSize(size);
        renderer.SetDrawMode(mode);
        return renderer;
    }

    /// The interface's sprites packed first, as the game packs them.
    SpriteAtlasLibrary m_Library{SpriteAtlasSettings{.firstGroups = {{"ui/"}}}};
};

// The camera shows 128 units above and below its centre on 256 pixels, so one unit is one pixel.
// The 128 pixel star, centred at 128, therefore starts at pixel 64 both ways.
TEST_F(AtlasSceneTest, ASpriteAtOnePixelAPixelShowsItsPictureExactly) {
    RenderTexture& target = Scene().AddTarget(256, 256);
    Scene().AddCamera({0, 0}, 128, CLEAR, &target);
    Add("ui/icon_star", {0, 0});
    Scene().Frame();

    const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                      "generated/Sprites/ui/icon_star.png";
    std::optional<Platform::Image> picture = Platform::LoadPng(file.string());
    ASSERT_TRUE(picture);
    // The target holds premultiplied pixels and the PNG straight alpha, so the picture is
    // converted before the two are compared.
    Platform::PremultiplyAlpha(*picture);
    ASSERT_EQ(picture->width, 128);
    const Platform::Image drawn = target.ReadPixels();
    int differing = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // PixelsDiffer's default tolerance lets a channel be off by one step.
            differing += PixelsDiffer(drawn.At(64 + x, 64 + y), picture->At(x, y)) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "upright, unfiltered and unshifted";
}

// The plain patch, drawn large and tinted, shows the tint exactly, as the plain white texture does; and only the
// page that is drawn gets its pixels.
TEST_F(AtlasSceneTest, ThePlainPatchShowsItsTintExactlyAndOnlyItsPageIsUploaded) {
    RenderTexture& target = Scene().AddTarget(64, 64);
    Scene().AddCamera({0, 0}, 32, CLEAR, &target);
    const Sprite* plain = m_Library.Plain();
    ASSERT_NE(plain, nullptr);
    Object& object = Scene().Runtime().CreateObject("Plain");
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(plain);
    renderer.SetSize({48, 48});
    const Color tint{0.2f, 0.6f, 1.0f, 1.0f};
    renderer.SetColor(tint);
    const int pages = m_Library.PageCount();
    // With a single page the test could not tell uploading the drawn page from uploading them all.
    ASSERT_GT(pages, 1);
    // Loading alone must leave all pages waiting; the upload belongs to the first frame that draws
    // them.
    for (int page = 0; page < pages; ++page) {
        EXPECT_TRUE(m_Library.IsPending(page)) << page;
    }
    Scene().Frame();
    const std::uint32_t expected = tint.ToPremultipliedRgba8();
    // The packed colour has red in its lowest byte and alpha in its highest. Alpha is 1 here, so
    // premultiplying changes nothing and the tint comes to 51, 153, 255, 255.
    const Platform::Rgba8 want{
        static_cast<std::uint8_t>(expected & 0xff), static_cast<std::uint8_t>((expected >> 8) & 0xff),
        static_cast<std::uint8_t>((expected >> 16) & 0xff), static_cast<std::uint8_t>(expected >> 24)};
    // The 48 unit square is centred on 64 pixels and covers 8 to 55, so these points lie near two
    // corners and in the middle.
    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{32, 32}, std::pair{54, 53}}) {
        EXPECT_EQ(PixelAt(target, x, y), want) << x << ',' << y;
    }
    for (int page = 0; page < pages; ++page) {
        EXPECT_EQ(m_Library.IsPending(page), m_Library.Page(page) != plain->texture) << page;
    }
}

// A screen built of the interface sprites: it must take a handful of draw calls. Set ORVEL_RENDER_PREVIEW to a
// folder to get it as render-preview.png, to look at.
TEST_F(AtlasSceneTest, AScreenOfAtlasSpritesDrawsInAFewCalls) {
    // The camera shows 1920 units on 960 pixels, half a pixel to a unit, so the 1080 by 1920
    // sprites fill the target.
    constexpr int WIDTH = 540;
    constexpr int HEIGHT = 960;
    RenderTexture& target = Scene().AddTarget(WIDTH, HEIGHT);
    Scene().AddCamera({0, 0}, 960, BLACK, &target);
    Add("ui/bg_bricks", {0, 0}, {1080, 1920}, SpriteDrawMode::Tiled);
    Add("ui/bg_shade", {0, 0}, {1080, 1920});
    Add("ui/button_round_purple", {-420, 840});
    Add("ui/icon_settings", {-420, 848}, {108, 108});
    Add("ui/pill_counter", {60, 850}, {360, 100}, SpriteDrawMode::Sliced);
    Add("ui/icon_coin", {-100, 854}, {100, 100});
    Add("ui/button_round_red", {420, 840});
    Add("ui/icon_close", {420, 848}, {108, 108});
    Add("ui/scroll_body", {0, 120}, {900, 760}, SpriteDrawMode::Sliced);
    Add("ui/scroll_roll_top", {0, 500}, {1000, 164}, SpriteDrawMode::Sliced);
    Add("ui/scroll_roll_bottom", {0, -260}, {1000, 164}, SpriteDrawMode::Sliced).SetFlip(false, false);
    Add("ui/ribbon", {0, 640}, {860, 180}, SpriteDrawMode::Sliced);
    const char* icons[] = {"ui/icon_star", "ui/icon_star", "ui/icon_star_empty"};
    for (int i = 0; i < 3; ++i) {
        Add(icons[i], {-200.0f + 200 * i, 300}, {160, 160});
    }
    Add("ui/plate_row", {0, 60}, {700, 112}, SpriteDrawMode::Sliced);
    Add("ui/plate_row", {0, -90}, {700, 112}, SpriteDrawMode::Sliced);
    Add("ui/button_green", {0, -540}, {700, 218}, SpriteDrawMode::Sliced);
    Add("ui/button_orange", {0, -760}, {460, 180}, SpriteDrawMode::Sliced);
    Add("ui/icon_video", {-140, -752}, {90, 90});
    auto& sparks = Scene().Runtime().CreateObject("Sparks").AddComponent<ParticleSystem>();
    sparks.GetObject().SetLocalPosition({0, 300, 0});
    sparks.SetSprite("ui/fx_sparkle");
    ParticleSettings& s = sparks.Settings();
    s.blend = BlendMode::Additive;
    // No steady emission, just one burst. A spark lives at least 1 second and the 20 frames last a
    // third of one, so none dies before the draw calls are counted.
    s.rate = 0;
    s.burstCount = 24;
    s.spread = 360;
    s.startSpeed = {100, 260};
    s.startSize = {40, 90};
    s.startColor = {1, 0.9f, 0.6f, 1};
    s.colorAtDeath = {1, 1, 1, 0};
    s.startLifetime = {1, 1.5f};
    Add("ui/vignette", {0, 0}, {1080, 1920});
    for (int frame = 0; frame < 20; ++frame) {
        Scene().Frame();
    }
    // The sprites share one page; the glowing sparks blend apart, and the vignette goes on top.
    EXPECT_LE(Scene().Renderer().DrawCallCount(), 3);

    if (const char* folder = std::getenv("ORVEL_RENDER_PREVIEW")) {
        Platform::Image picture = target.ReadPixels();
        // PNG stores straight alpha, so the premultiplied pixels are converted back before saving.
        Platform::UnpremultiplyAlpha(picture);
        EXPECT_TRUE(Platform::SavePng(picture, (std::filesystem::path(folder) / "render-preview.png").string()));
    }
}

} // namespace SpriteSceneTests
} // namespace Engine
