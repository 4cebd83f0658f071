/*
 * Checks that the text service keeps its page textures equal to the glyph atlas while sending as
 * little as possible. A fake texture store applies each upload to its own copy of the pixels and
 * records the rectangles. The test adds glyphs, uploads, and compares each page with its copy,
 * through new shelves, an emptied page and a change of store.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/render/TextureStore.h"
#include "engine/ui/UiTextService.h"

namespace {

/// Keeps each texture's pixels as the uploads leave them, and the rectangles sent.
class UiTextMirrorStore final : public Engine::TextureStore {
public:
    struct Texture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    Engine::TextureRef CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool) override {
        // Ids are not reused, so a ref to a destroyed texture cannot find a newer one by mistake.
        const std::uint32_t id = m_Next++;
        m_Textures[id] = {width, height, std::vector<std::uint8_t>(rgba.begin(), rgba.end())};
        return {id, width, height};
    }
    void UpdateTexture(const Engine::TextureRef& texture, int x, int y, int width, int height,
                       std::span<const std::uint8_t> rgba) override {
        Texture& target = m_Textures.at(texture.id);
        // A failed assertion leaves only this function: the copy is skipped and the rectangle is
        // not recorded, but the test body runs on.
        ASSERT_EQ(rgba.size(), static_cast<std::size_t>(width) * height * 4);
        ASSERT_TRUE(x >= 0 && y >= 0 && x + width <= target.width && y + height <= target.height);
        for (int row = 0; row < height; ++row) {
            // Copies row by row, as the rectangle is usually narrower than the texture. In a
            // texture 256 wide, row 1 of a rectangle at (8, 3) starts at byte (4 * 256 + 8) * 4 =
            // 4128.
            std::copy_n(rgba.data() + static_cast<std::size_t>(row) * width * 4, width * 4,
                        target.rgba.data() + (static_cast<std::size_t>(y + row) * target.width + x) * 4);
        }
        sent.push_back({x, y, width, height});
    }
    void DestroyTexture(const Engine::TextureRef& texture) override { m_Textures.erase(texture.id); }

    const Texture& At(const Engine::TextureRef& texture) const { return m_Textures.at(texture.id); }

    std::vector<Engine::PixelRect> sent;

private:
    std::map<std::uint32_t, Texture> m_Textures;
    std::uint32_t m_Next = 1;
};

/// Whether a texture holds the page's coverage as white with premultiplied coverage, pixel for pixel.
bool UiTextMirrors(const UiTextMirrorStore::Texture& texture, const Engine::AtlasPage& page) {
    const int bytes = page.BytesPerPixel();
    for (std::size_t i = 0; i < static_cast<std::size_t>(page.Width()) * page.Height(); ++i) {
        // Coverage is the last byte of a pixel: byte 10 for pixel 10 with one byte each, byte 43
        // with four.
        const std::uint8_t coverage = page.Pixels()[i * bytes + (bytes - 1)];
        for (int c = 0; c < 4; ++c) {
            // Premultiplied white has the coverage in all four channels, so 128 must read as (128,
            // 128, 128, 128).
            if (texture.rgba[i * 4 + c] != coverage) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TEST(UiTextService, PageTexturesFollowTheAtlasAndOnlyChangedShelvesAreSent) {
    constexpr int PAGE = 256;
    Engine::UiTextService service(Engine::FontLocator(), {PAGE, 2, 1, Engine::AtlasFormat::Alpha8});
    UiTextMirrorStore store;
    service.SetTextureStore(&store);
    const auto font = service.FindFont("Lato", Engine::FontWeight::Regular);
    ASSERT_NE(font, nullptr);
    Engine::FontFace& face = font->Face(Engine::FontStyle::Regular);
    Engine::GlyphAtlas& atlas = service.Atlas();
    Engine::PixelRect added;
    // Asks the atlas for each glyph and grows `added` to enclose the rectangles it returns, until
    // the test resets it.
    auto add = [&](std::u32string_view letters, int pixels) {
        for (const char32_t c : letters) {
            added = added.Union(atlas.Find(face, face.Glyph(c).index, pixels).rect);
        }
    };
    auto mirrored = [&] {
        for (int page = 0; page < atlas.PageCount(); ++page) {
            if (!UiTextMirrors(store.At(service.PageTexture(page)), atlas.Page(page))) {
                return false;
            }
        }
        return true;
    };

    add(U"Wheel", 20);
    service.UploadPages();
    EXPECT_TRUE(mirrored()) << "a new page";

    // Larger letters open shelves below; small ones then go back to the first shelf, large ones to the last.
    added = {};
    add(U"GO", 70);
    // Taken before the 100 pixel letters are added, so it covers the 70 pixel shelf alone.
    const Engine::PixelRect middle = added;
    add(U"MW", 100);
    service.UploadPages();
    // Cleared after the upload, so that only the two additions below are counted.
    store.sent.clear();
    add(U"xyz", 20);
    add(U"Q", 100);
    service.UploadPages();
    EXPECT_TRUE(mirrored()) << "two shelves changed";
    ASSERT_EQ(store.sent.size(), 2u) << "one rectangle a shelf";
    for (const Engine::PixelRect& rect : store.sent) {
        // Each rectangle must lie wholly above or below the middle shelf. Were that shelf at y 30
        // with height 80, a rectangle would have to end by 30 or start at 110 or later.
        EXPECT_TRUE(rect.y + rect.height <= middle.y || rect.y >= middle.y + middle.height)
            << "the shelf between them is not sent";
    }

    store.sent.clear();
    service.UploadPages();
    EXPECT_TRUE(store.sent.empty()) << "nothing new, nothing sent";

    // Filling both pages empties the older one, which is sent whole.
    const std::uint64_t generation = atlas.Generation();
    // Each new size needs new glyphs, up to 40 sizes of 26 letters. The size limit ends the loop
    // if no page is ever emptied, and the assertion after it then fails.
    for (int pixels = 40; atlas.Generation() == generation && pixels < 120; pixels += 2) {
        add(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", pixels);
        service.UploadPages();
    }
    ASSERT_GT(atlas.Generation(), generation);
    EXPECT_TRUE(mirrored()) << "after a page was emptied and refilled";

    // A new store takes every page afresh.
    UiTextMirrorStore other;
    // The new store begins without textures, so a page that was not created again would make At
    // throw.
    service.SetTextureStore(&other);
    service.UploadPages();
    for (int page = 0; page < atlas.PageCount(); ++page) {
        EXPECT_TRUE(UiTextMirrors(other.At(service.PageTexture(page)), atlas.Page(page))) << page;
    }
    // Both stores are destroyed before the service, which was declared first, so it has to let go
    // of them here.
    service.SetTextureStore(nullptr);
}
