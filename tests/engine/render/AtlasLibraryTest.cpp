/*
 * Checks how pictures in asset folders become sprites on shared atlas pages, from the packing of
 * rectangles to the pixels handed to the graphics side. A RecordingTextureStore stands in for the
 * GPU: a library reserves its pages there on Load and fills them on Prepare, and the tests read
 * the pixels back through OnPage and At. Since At reads stored pixels, a page has to be prepared
 * before it is looked at. Temporary folders supply most pictures, one test loads the game's own
 * sprites, and the packer and the mip levels are also tested directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/render/AtlasPacker.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/support/RenderTesting.h"
#include "platform/TestFolder.h"
#include "platform/image/Png.h"

namespace Engine {
namespace AtlasLibraryTests {

/// Keeps what it is given, as a GPU would, so that tests can look at the pages.
class RecordingTextureStore final : public TextureStore {
public:
    struct Page {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
        bool mipmaps = false;
        std::vector<Platform::Image> mipLevels;
    };

    using TextureStore::CreateTexture;
    // The id is the page count after adding, so ids start at 1 and page id - 1 belongs to it.
    // Pages are not removed, which keeps ids valid for the store's whole life.
    TextureRef CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool mipmaps) override {
        pages.push_back({width, height, {rgba.begin(), rgba.end()}, mipmaps});
        return {static_cast<std::uint32_t>(pages.size()), width, height};
    }
    TextureRef CreateTexture(Platform::Image&& premultiplied, std::vector<Platform::Image>&& mipLevels) override {
        // Goes through the overload above to get the page and its id, then attaches the levels to
        // the page just added, which is the last one.
        const TextureRef made = CreateTexture(premultiplied.width, premultiplied.height, premultiplied.pixels, true);
        pages.back().mipLevels = std::move(mipLevels);
        return made;
    }
    TextureRef ReserveTexture(int width, int height, bool mipmaps) override {
        // An empty pixel list marks a page that was reserved but not filled yet.
        return CreateTexture(width, height, {}, mipmaps);
    }
    /// Takes the pixels, and the levels below them as a GPU would, each half the size of the one above.
    bool FillTexture(const TextureRef& texture, std::span<const std::uint8_t> levels, bool mipmaps) override {
        Page& page = pages[texture.id - 1];
        // Counts the bytes of the full page first and is then the offset of the next level. A page
        // of 2048 by 128 takes 2048 * 128 * 4 = 1048576 bytes, and its first level starts there.
        // The data must hold at least the full page.
        std::size_t at = static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height) * 4;
        page.pixels.assign(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(at));
        page.mipmaps = mipmaps;
        // Ends when the data runs out or after the 1 by 1 level, so data without levels adds none.
        for (int width = page.width, height = page.height; at < levels.size() && (width > 1 || height > 1);) {
            // The shorter side stays at 1 while the longer goes on halving: 2048 by 128 reaches 16
            // by 1, then 8 by 1.
            width = std::max(1, width / 2);
            height = std::max(1, height / 2);
            Platform::Image level;
            level.width = width;
            level.height = height;
            const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
            level.pixels.assign(levels.begin() + static_cast<std::ptrdiff_t>(at),
                                levels.begin() + static_cast<std::ptrdiff_t>(at + bytes));
            // Levels are appended, so filling a page a second time would list them twice.
            page.mipLevels.push_back(std::move(level));
            at += bytes;
        }
        ++fills;
        return true;
    }
    void UpdateTexture(const TextureRef&, int, int, int, int, std::span<const std::uint8_t>) override {}
    // Counts without dropping the page, so a test can still read the pixels after the library is
    // gone.
    void DestroyTexture(const TextureRef&) override { ++destroyed; }

    Platform::Rgba8 At(const TextureRef& texture, int x, int y) const {
        const Page& page = pages[texture.id - 1];
        // Four bytes per pixel, rows from the top. The page must be filled and the point inside
        // it, as nothing here checks.
        const std::uint8_t* p = &page.pixels[(static_cast<std::size_t>(y) * page.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    std::vector<Page> pages;
    int destroyed = 0;
    int fills = 0;
};

/// The page pixels of a sprite pixel given from the sprite's top left.
struct PagePoint {
    int x;
    int y;
};
// Sprite uv runs upwards while page rows run downwards, so the sprite's top row is (1 - YMax) *
// height. On a page 128 high, a YMax of 118/128 gives row 10. Rounding absorbs float error that
// truncation would turn into a pixel too few. Negative points, or points past the size, reach the
// extruded edge.
PagePoint OnPage(const Sprite& sprite, int x, int y) {
    return {static_cast<int>(std::lround(sprite.uv.x * static_cast<float>(sprite.texture.width))) + x,
            static_cast<int>(std::lround((1 - sprite.uv.YMax()) * static_cast<float>(sprite.texture.height))) + y};
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // library looks for it.
    std::ofstream(file) << text;
}

void WritePng(const std::filesystem::path& file, const Platform::Image& image) {
    std::filesystem::create_directories(file.parent_path());
    // A failed save marks the test as failed but leaves just this helper; the test itself runs on.
    ASSERT_TRUE(Platform::SavePng(image, file.string()));
}

/// Every placed sprite lies inside its page and clear of the others, extruded edges and padding included.
void ExpectApart(const std::vector<const Sprite*>& sprites, int extrude) {
    for (std::size_t a = 0; a < sprites.size(); ++a) {
        const Sprite& s = *sprites[a];
        const PagePoint p = OnPage(s, 0, 0);
        // The extruded strip on each side must fit on the page as well, hence the margin here and
        // in the upper limits below.
        EXPECT_GE(p.x, extrude) << s.name;
        EXPECT_GE(p.y, extrude) << s.name;
        EXPECT_LE(p.x + s.size.x + extrude, s.texture.width) << s.name;
        EXPECT_LE(p.y + s.size.y + extrude, s.texture.height) << s.name;
        // Starts after a, so each pair is compared once and no sprite with itself.
        for (std::size_t b = a + 1; b < sprites.size(); ++b) {
            const Sprite& t = *sprites[b];
            if (!(s.texture == t.texture)) {
                continue;
            }
            const PagePoint q = OnPage(t, 0, 0);
            // Being clear along one axis is enough. The gap must hold two strips, one from either
            // sprite: with an extrude of 2, a sprite 3 wide at x = 10 needs its right neighbour at
            // 10 + 3 + 4 = 17 or beyond.
            const bool apart = p.x + s.size.x + 2 * extrude <= q.x || q.x + t.size.x + 2 * extrude <= p.x ||
                               p.y + s.size.y + 2 * extrude <= q.y || q.y + t.size.y + 2 * extrude <= p.y;
            EXPECT_TRUE(apart) << s.name << " and " << t.name << " overlap";
        }
    }
}

TEST(SpriteAtlasLibrary, PacksPicturesWithTheirDescriptionsAndExtrudedEdges) {
    using RenderTesting::BLUE;
    using RenderTesting::GREEN;
    using RenderTesting::RED;
    TestFolder generated;
    TestFolder sources;
    // Straight alpha as in a file; the translucent pixel must come out premultiplied.
    Platform::Image quad = Platform::Image::Filled(3, 2, RED);
    quad.Set(1, 0, GREEN);
    // White at alpha 128 premultiplies to 255 * 128 / 255 = 128 in each colour channel.
    quad.Set(2, 1, {255, 255, 255, 128});
    WritePng(generated / "Sprites/test/quad.png", quad);
    Write(generated / "Sprites/test/quad.json", R"({"border": [1, 0, 2, 1], "pivot": [0, 1]})");
    WritePng(generated / "Sprites/plain.png", Platform::Image::Filled(5, 4, BLUE));
    // The same name in the second root, in another colour, shows which root the picture came from.
    WritePng(sources / "Sprites/plain.png", Platform::Image::Filled(5, 4, GREEN));
    Write(sources / "Sprites/plain.json", R"({"pixelsPerUnit": 100})");
    AssetPaths paths;
    // Roots are searched in the order added: generated supplies the blue picture, while the
    // description exists in sources alone.
    paths.AddRoot(generated.Path());
    paths.AddRoot(sources.Path());

    RecordingTextureStore store;
    {
        // Lives in an inner block so that it is gone before the destroyed pages are counted, while
        // the store outlives it.
        SpriteAtlasLibrary library(SpriteAtlasSettings{.firstGroups = {{"test/"}}});
        ASSERT_TRUE(library.Load(paths, store));
        EXPECT_EQ(library.Names(), (std::vector<std::string>{"plain", "test/quad"}));
        ASSERT_EQ(store.pages.size(), 2u) << "the first groups' page, and one for the sprites outside a folder";
        EXPECT_EQ(store.pages[0].width, 2048) << "the smallest page that holds its sprites";
        EXPECT_EQ(store.pages[0].height, 128) << "only as tall as its content";
        EXPECT_TRUE(store.pages[0].mipmaps);

        const Sprite* sprite = library.Find("test/quad");
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(library.Plain(), nullptr);
        EXPECT_EQ(library.Plain()->texture, sprite->texture) << "the plain patch lies with the first groups";
        EXPECT_NE(library.Find("plain")->texture, sprite->texture) << "each folder on pages of its own";
        EXPECT_EQ(store.fills, 0) << "no page is uploaded before it is drawn";
        // Asked twice on purpose: the second call must not upload again.
        library.Prepare(sprite->texture.id);
        library.Prepare(sprite->texture.id);
        EXPECT_EQ(store.fills, 1) << "once, when first asked for";
        EXPECT_TRUE(library.AnyPending()) << "the other page waits";
        const Rect plainUv = library.Plain()->uv;
        // Turns the middle of the patch into page pixels with the page size checked above,
        // flipping v because rows count from the top.
        const PagePoint patch{static_cast<int>(plainUv.Center().x * 2048),
                              static_cast<int>((1 - plainUv.Center().y) * 128)};
        EXPECT_EQ(store.At(sprite->texture, patch.x, patch.y), (Platform::Rgba8{255, 255, 255, 255}));
        EXPECT_EQ(sprite->size, (Vec2{3, 2}));
        EXPECT_EQ(sprite->pivot, (Vec2{0, 1}));
        EXPECT_EQ((std::vector<float>(sprite->border, sprite->border + 4)), (std::vector<float>{1, 0, 2, 1}));
        const auto at = [&](int x, int y) {
            const PagePoint p = OnPage(*sprite, x, y);
            return store.At(sprite->texture, p.x, p.y);
        };
        EXPECT_EQ(at(0, 0), RED);
        EXPECT_EQ(at(1, 0), GREEN) << "rows from the top, v up";
        EXPECT_EQ(at(2, 1), (Platform::Rgba8{128, 128, 128, 128})) << "premultiplied";
        EXPECT_EQ(at(-1, 0), RED) << "the left edge extruded";
        EXPECT_EQ(at(1, -2), GREEN) << "the top edge extruded";
        // The last pixel is (2, 1), so this is two to the right and two down, the far corner of
        // the extrusion.
        EXPECT_EQ(at(4, 3), (Platform::Rgba8{128, 128, 128, 128})) << "the corner extruded";
        EXPECT_EQ(at(-3, 0).a, 0) << "padding beyond the extrusion";

        const Sprite* plain = library.Find("plain");
        ASSERT_NE(plain, nullptr);
        library.Prepare(plain->texture.id);
        EXPECT_FALSE(library.AnyPending());
        const PagePoint p = OnPage(*plain, 2, 2);
        EXPECT_EQ(store.At(plain->texture, p.x, p.y), BLUE) << "the first folder wins";
        EXPECT_EQ(plain->pixelsPerUnit, 100) << "a description may sit in another folder";
        EXPECT_FALSE(library.Has("test/missing"));

        // Shares the store with the first library, so its two pages follow the first two and bring
        // the total to four.
        SpriteAtlasSettings sizesOnly{.pixels = false, .firstGroups = {{"test/"}}};
        SpriteAtlasLibrary withoutPixels(sizesOnly);
        ASSERT_TRUE(withoutPixels.Load(paths, store));
        EXPECT_EQ(withoutPixels.Find("test/quad")->uv, sprite->uv) << "the same layout without decoding";
        EXPECT_FALSE(withoutPixels.AnyPending()) << "nothing to upload";
        EXPECT_TRUE(store.pages.back().pixels.empty());
    }
    EXPECT_EQ(store.destroyed, 4) << "pages go with their library";
}

// Each pack of first groups has pages of its own: its folders share them, the plain patch lies with the first pack,
// and a folder outside the packs keeps to its own.
TEST(SpriteAtlasLibrary, PacksOfFirstGroupsShareTheirOwnPages) {
    TestFolder generated;
    for (const char* name : {"ui/frame", "pieces/pipe", "level/floor", "avatar/face"}) {
        WritePng(generated / (std::string("Sprites/") + name + ".png"),
                 Platform::Image::Filled(4, 4, RenderTesting::RED));
    }
    AssetPaths paths;
    paths.AddRoot(generated.Path());
    RecordingTextureStore store;
    SpriteAtlasLibrary library(SpriteAtlasSettings{.firstGroups = {{"ui/"}, {"pieces/", "level/"}}});
    ASSERT_TRUE(library.Load(paths, store));
    // One page for ui with the plain patch, one shared by pieces and level, one for avatar.
    EXPECT_EQ(store.pages.size(), 3u);
    const auto pageOf = [&](const char* name) {
        return library.Find(name)->texture.id;
    };
    EXPECT_EQ(pageOf("pieces/pipe"), pageOf("level/floor"));
    EXPECT_NE(pageOf("ui/frame"), pageOf("pieces/pipe"));
    EXPECT_NE(pageOf("avatar/face"), pageOf("pieces/pipe"));
    EXPECT_NE(pageOf("avatar/face"), pageOf("ui/frame"));
    EXPECT_EQ(library.Plain()->texture.id, pageOf("ui/frame"));
}

TEST(SpriteAtlasLibrary, KeepsComposedPagesUntilAPictureChanges) {
    TestFolder assets;
    TestFolder cache;
    const std::filesystem::path picture = assets / "Sprites/dot.png";
    WritePng(picture, Platform::Image::Filled(3, 3, RenderTesting::RED));
    AssetPaths paths;
    paths.AddRoot(assets.Path());
    SpriteAtlasSettings settings;
    settings.cacheFolder = cache.Path();
    // The dot's page is the second: the first holds the plain patch.
    constexpr std::size_t DOT_PAGE = 1;
    // Builds a new library per call, as a new run of the program would, so nothing but the cache
    // folder carries over. The settings are captured by reference, so the later change to mipmaps
    // takes effect. The colour is returned by value, before the library goes.
    const auto centre = [&](RecordingTextureStore& store) {
        SpriteAtlasLibrary library(settings);
        EXPECT_TRUE(library.Load(paths, store));
        const Sprite& dot = *library.Find("dot");
        // Guards the index with which the checks below pick the dot's page out of each store.
        EXPECT_EQ(dot.texture.id - 1, DOT_PAGE);
        library.Prepare(dot.texture.id);
        const PagePoint p = OnPage(dot, 1, 1);
        return store.At(dot.texture, p.x, p.y);
    };
    RecordingTextureStore first;
    EXPECT_EQ(centre(first), RenderTesting::RED);
    EXPECT_TRUE(std::filesystem::exists(cache / "atlas.key"));
    RecordingTextureStore second;
    EXPECT_EQ(centre(second), RenderTesting::RED);
    const RecordingTextureStore::Page& made = first.pages[DOT_PAGE];
    const RecordingTextureStore::Page& read = second.pages[DOT_PAGE];
    EXPECT_EQ(read.pixels, made.pixels) << "read back as composed";
    ASSERT_FALSE(made.mipLevels.empty()) << "the levels are made with the page";
    // Must hold before the loop, which indexes both lists by the length of one.
    ASSERT_EQ(read.mipLevels.size(), made.mipLevels.size());
    for (std::size_t i = 0; i < made.mipLevels.size(); ++i) {
        EXPECT_EQ(read.mipLevels[i].pixels, made.mipLevels[i].pixels) << "level " << i + 1;
    }
    settings.mipmaps = false;
    RecordingTextureStore flat;
    EXPECT_EQ(centre(flat), RenderTesting::RED);
    EXPECT_FALSE(flat.pages[DOT_PAGE].mipmaps);
    EXPECT_TRUE(flat.pages[DOT_PAGE].mipLevels.empty()) << "pages kept with levels do not serve a library without";
    // Back to the settings of the first two runs, so that the picture is the difference under
    // test.
    settings.mipmaps = true;

    WritePng(picture, Platform::Image::Filled(3, 3, RenderTesting::BLUE));
    // The new picture has the same dimensions and may be written within moments of the old one, so
    // the file time is pushed two seconds on to make the change plain.
    std::filesystem::last_write_time(picture, std::filesystem::last_write_time(picture) + std::chrono::seconds(2));
    RecordingTextureStore third;
    EXPECT_EQ(centre(third), RenderTesting::BLUE) << "a changed picture is decoded again";
}

TEST(AtlasMipLevels, HalveDownToOnePixelAveragingEachTwoByTwo) {
    // Channel values tell the pixels apart: red is the column, green the row, alpha a checker of 0 and 255.
    Platform::Image picture = Platform::Image::Filled(5, 3, {});
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.Set(x, y,
                        {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(100 * y), 7,
                         static_cast<std::uint8_t>((x + y) % 2 == 0 ? 255 : 0)});
        }
    }
    // The picture itself is not among the levels: 5 by 3 gives 2 by 1, then 1 by 1.
    const std::vector<Platform::Image> levels = MakeMipLevels(picture);
    ASSERT_EQ(levels.size(), 2U);
    EXPECT_EQ(levels[0].width, 2);
    EXPECT_EQ(levels[0].height, 1);
    EXPECT_EQ(levels[1].width, 1);
    EXPECT_EQ(levels[1].height, 1);
    struct Case {
        int level;
        int x;
        Platform::Rgba8 expected;
    };
    // First entry: red (0 + 40) / 2 = 20, green (0 + 100) / 2 = 50, and two of the four alphas are
    // 255, so 510 / 4 = 127.5. The last averages the two above it: (20 + 100) / 2 = 60. Blue is 7
    // throughout and must stay so.
    const Case cases[] = {
        {0, 0, {20, 50, 7, 128}},  // columns 0-1, rows 0-1; 127.5 rounds up
        {0, 1, {100, 50, 7, 128}}, // columns 2-3: the fifth column and third row fall off
        {1, 0, {60, 50, 7, 128}},  // one row above: it counts twice
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levels[static_cast<std::size_t>(c.level)].At(c.x, 0), c.expected) << c.level << ' ' << c.x;
    }
    // The two ends of the range: one pixel has nothing below it, and 4096 is 2 to the 12th, so
    // twelve halvings reach 1 while the height stays at 1.
    EXPECT_EQ(MakeMipLevels(Platform::Image::Filled(1, 1, RenderTesting::RED)).size(), 0U);
    EXPECT_EQ(MakeMipLevels(Platform::Image::Filled(4096, 1, RenderTesting::RED)).size(), 12U);
}

TEST(SpriteAtlasLibrary, LoadsTheGameSpritesApartWithTheirBorders) {
    // Finds the assets from the running program's own folder, not the working directory. The link
    // under /proc ties this test to Linux.
    const AssetPaths paths = AssetPaths::ForProgram(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    RecordingTextureStore store;
    SpriteAtlasLibrary library;
    ASSERT_TRUE(library.Load(paths, store));
    const Sprite* button = library.Find("ui/button_green");
    ASSERT_NE(button, nullptr);
    library.Prepare(button->texture.id);
    ASSERT_NE(button, nullptr) << "the build rasterises art/sprites/ui/button_green.svg";
    EXPECT_EQ(button->size, (Vec2{272, 218}));
    EXPECT_EQ((std::vector<float>(button->border, button->border + 4)), (std::vector<float>{80, 92, 80, 88}));
    // The uv extent times the page size gives back the picture's size, so a picture pixel covers
    // exactly one page pixel.
    EXPECT_FLOAT_EQ(button->uv.width, 272.0f / static_cast<float>(button->texture.width));
    EXPECT_FLOAT_EQ(button->uv.height, 218.0f / static_cast<float>(button->texture.height));
    // Column 136 is half of 272, well inside the 80 wide borders on either side.
    const PagePoint middle = OnPage(*button, 136, 100);
    EXPECT_EQ(store.At(button->texture, middle.x, middle.y).a, 255) << "the face is opaque";
    // Each folder on one page of its own, so that a screen of one folder draws from one page and uploads no other.
    std::map<std::string, std::uint32_t> pageOfFolder;
    std::map<std::uint32_t, std::string> folderOfPage;
    std::vector<const Sprite*> sprites;
    for (const std::string& name : library.Names()) {
        sprites.push_back(library.Find(name));
        // A name without a slash is taken whole, since find then returns npos, and so counts as a
        // folder of its own.
        const std::string folder = name.substr(0, name.find('/'));
        const std::uint32_t page = sprites.back()->texture.id;
        // An emplace on a known key leaves the old entry and returns it, so every later sprite is
        // compared with the page its folder was first seen on. The second map checks the reverse,
        // that a page holds one folder.
        EXPECT_EQ(pageOfFolder.emplace(folder, page).first->second, page) << name;
        EXPECT_EQ(folderOfPage.emplace(page, folder).first->second, folder) << name;
    }
    ExpectApart(sprites, AtlasPackSettings{}.extrude);
}

TEST(AtlasPacker, GrowsThePageThenSpillsAndRefusesWhatNoPageHolds) {
    AtlasPackSettings settings;
    const std::vector<AtlasItemSize> fitsSmall(4, {1000, 1000});
    const std::vector<AtlasItemSize> needsLarge(5, {1000, 1000});
    const std::vector<AtlasItemSize> spills(20, {1000, 1000});
    const std::vector<AtlasItemSize> tooLarge{{5000, 10}, {10, 10}};
    using Pages = std::vector<AtlasPageSize>;
    // Two rows of two fit a 2048 square. A fifth picture needs the wider page, where four go in a
    // row and two rows stay within 2048.
    EXPECT_EQ(PackAtlas(fitsSmall, settings).pages, (Pages{{2048, 2048}}));
    EXPECT_EQ(PackAtlas(needsLarge, settings).pages, (Pages{{4096, 2048}})) << "a page is as tall as its content";
    // Four rows of four make 16 on the full page; the other four take a single row on the second.
    EXPECT_EQ(PackAtlas(spills, settings).pages, (Pages{{4096, 4096}, {4096, 1024}}));
    const AtlasLayout refused = PackAtlas(tooLarge, settings);
    // Page -1 marks an item wider than the largest page; the small item after it is still placed.
    EXPECT_EQ(refused.placements[0].page, -1);
    EXPECT_EQ(refused.placements[1].page, 0);
}

TEST(AtlasPacker, BackdropsGoAfterTheSmallPicturesSoThatTheseShareAPage) {
    AtlasPackSettings settings;
    // With one page size, two backdrops side by side would need 2160 pixels and do not fit, so
    // each takes a page. Beside one, 968 columns stay free, enough for four small pictures in a
    // row and for all 30 in eight rows.
    settings.pageSizes = {2048};
    // Three backdrops fill more than a page; the small pictures listed after them still share the first page.
    std::vector<AtlasItemSize> sizes(3, {1080, 1900});
    sizes.insert(sizes.end(), 30, {200, 200});
    const AtlasLayout layout = PackAtlas(sizes, settings);
    // The first three sizes are the backdrops, so the small pictures start at index 3.
    for (std::size_t i = 3; i < sizes.size(); ++i) {
        EXPECT_EQ(layout.placements[i].page, 0) << i;
    }
    EXPECT_GT(layout.placements[2].page, 0);
}

} // namespace AtlasLibraryTests
} // namespace Engine
