/*
 * Checks the meshes that images are drawn from, first through the builder functions alone and then
 * through Image components drawn in a scene. The geometry tests hand a rectangle, a sprite or
 * none, and a fill to a builder, and compare vertices, texture coordinates and triangle counts
 * with values worked out by hand. The Image tests register sprites under distinct texture ids,
 * call Draw and read the commands and vertices that come back. Many checks index vertices
 * directly, so they depend on the order in which quads and their corners are emitted.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/UiTestSupport.h"

namespace Engine {
namespace ImageGeometryTests {

/// Distinct vertex positions along an axis, each with its texture coordinate.
std::set<std::pair<float, float>> Lines(const ImageMesh& mesh, int axis) {
    // The set merges corners shared by neighbouring quads but keeps two entries where one position
    // has two texture coordinates. Entries sort by position first, then by texture coordinate.
    std::set<std::pair<float, float>> lines;
    for (const DrawVertex& v : mesh.vertices) {
        lines.insert(axis == 0 ? std::pair{v.x, v.u} : std::pair{v.y, v.v});
    }
    return lines;
}

Sprite ButtonSprite() {
    Sprite sprite;
    sprite.size = {608, 218};
    // The sprite fills the right half of its page in u and the lower half of the range in v, so a
    // builder that ignored the offset or the scale would give wrong coordinates.
    sprite.uv = {0.5f, 0, 0.5f, 0.5f};
    // The borders run left, bottom, right, top, in the sprite's pixels.
    sprite.border[0] = 80;
    sprite.border[1] = 92;
    sprite.border[2] = 80;
    sprite.border[3] = 88;
    return sprite;
}

TEST(ImageGeometry, NineSlicesKeepTheirBordersAtAnySize) {
    struct Case {
        Vec2 size;
        float unitsPerPixel;
        float left, bottom, right, top; ///< the borders expected, in units
        std::size_t triangles;          ///< fewer when the middle is squeezed out
    };
    // Nine quads give 18 triangles. At 300 by 180 the bottom and top borders, 92 + 88, use up the
    // height, so the middle row goes and 6 quads remain. At 100 by 90 the borders exceed both
    // sides and shrink in proportion: 80 * 100 / 160 = 50 across, 92 * 90 / 180 = 46 below; only
    // the 4 corners are left. Half a unit per pixel halves each border.
    const Case cases[] = {
        {{608, 218}, 1, 80, 92, 80, 88, 18}, {{1000, 400}, 1, 80, 92, 80, 88, 18},
        {{300, 180}, 1, 80, 92, 80, 88, 12}, {{1000, 400}, 0.5f, 40, 46, 40, 44, 18},
        {{100, 90}, 1, 50, 46, 50, 44, 8},
    };
    const Sprite sprite = ButtonSprite();
    for (const Case& c : cases) {
        ImageMesh mesh;
        const Rect rect{-c.size.x / 2, -c.size.y / 2, c.size.x, c.size.y};
        BuildSlicedQuads(mesh, rect, sprite, c.unitsPerPixel, 0xffffffffu);
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        const auto columns = Lines(mesh, 0);
        const auto rows = Lines(mesh, 1);
        // Four lines are expected even when the middle is squeezed out: its two edges then share a
        // position but keep different texture coordinates, so the set holds both.
        ASSERT_EQ(columns.size(), 4u);
        ASSERT_EQ(rows.size(), 4u);
        const std::vector<std::pair<float, float>> xs(columns.begin(), columns.end());
        const std::vector<std::pair<float, float>> ys(rows.begin(), rows.end());
        const float widths[3] = {xs[1].first - xs[0].first, xs[3].first - xs[2].first, ys[1].first - ys[0].first};
        EXPECT_NEAR(widths[0], c.left, 0.01f) << c.size.x;
        EXPECT_NEAR(widths[1], c.right, 0.01f) << c.size.x;
        EXPECT_NEAR(widths[2], c.bottom, 0.01f) << c.size.y;
        EXPECT_NEAR(ys[3].first - ys[2].first, c.top, 0.01f) << c.size.y;
        // The texture is cut at the sprite's border whatever the size.
        EXPECT_FLOAT_EQ(xs[1].second, 0.5f + 0.5f * 80 / 608);
        // The right border begins at 608 - 80 = 528 pixels, and the top one, checked below, at 218
        // - 88 = 130.
        EXPECT_FLOAT_EQ(xs[2].second, 0.5f + 0.5f * 528 / 608);
        EXPECT_FLOAT_EQ(ys[1].second, 0.5f * 92 / 218);
        EXPECT_FLOAT_EQ(ys[2].second, 0.5f * 130 / 218);
    }
}

/// Twice the signed area of the mesh's triangles, over the rectangle's.
float CoveredShare(const ImageMesh& mesh, const Rect& rect) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const DrawVertex& a = mesh.vertices[mesh.indices[i]];
        const DrawVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const DrawVertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product is twice the triangle's area. Its absolute value makes the winding
        // irrelevant, and overlapping triangles add up instead of cancelling, so a doubled piece
        // would show as too large a share.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area / (rect.width * rect.height);
}

TEST(ImageGeometry, RadialFillSweepsFromItsOriginThroughTheCorners) {
    struct Case {
        FillOrigin origin;
        bool clockwise;
        float amount;
        std::size_t triangles;
        Vec2 end; ///< where the sweep stops on the edge
    };
    // A sweep has one triangle plus one for each corner it passes. From the top clockwise, 0.125
    // stops right at the first corner with 1, and 0.25 has turned it and needs 2; a full turn
    // passes four corners and needs 5. At 0.6 the sweep is 36 degrees past the bottom centre, so
    // it ends at x = -100 * tan(36°) = -72.65.
    const Case cases[] = {
        {FillOrigin::Top, true, 0, 0, {}},
        {FillOrigin::Top, true, 0.125f, 1, {100, 100}},
        {FillOrigin::Top, true, 0.25f, 2, {100, 0}},
        {FillOrigin::Top, false, 0.25f, 2, {-100, 0}},
        {FillOrigin::Bottom, true, 0.5f, 3, {0, 100}},
        {FillOrigin::Right, false, 0.75f, 4, {0, -100}},
        {FillOrigin::Left, true, 1, 5, {-100, 0}},
        {FillOrigin::Top, true, 0.6f, 3, {-72.65f, -100}},
    };
    const Rect square{-100, -100, 200, 200};
    for (const Case& c : cases) {
        ImageMesh mesh;
        BuildRadialFill(mesh, square, nullptr, c.origin, c.clockwise, c.amount, 0xffffffffu);
        EXPECT_EQ(mesh.TriangleCount(), c.triangles) << c.amount;
        // An empty fill has no last vertex, and calling back() on an empty vector is undefined.
        if (c.triangles == 0) {
            continue;
        }
        // The last vertex must be the point where the sweep stops, so the builder has to append
        // its edge points in sweep order.
        EXPECT_NEAR(mesh.vertices.back().x, c.end.x, 0.05f) << c.amount;
        EXPECT_NEAR(mesh.vertices.back().y, c.end.y, 0.05f) << c.amount;
        EXPECT_NEAR(mesh.vertices.back().u, (c.end.x + 100) / 200, 1e-3f) << "texture follows the shape";
        const float eighths = c.amount * 8;
        // Share and amount agree only at whole eighths of a turn, each of which covers 5000 of the
        // square's 40000 units. At 0.6 the covered share is about 0.591, so that case is left out.
        if (eighths == std::round(eighths)) {
            EXPECT_NEAR(CoveredShare(mesh, square), c.amount, 1e-4f) << c.amount;
        }
    }
}

TEST(ImageGeometry, BarsAndTilesCutTheirTexture) {
    const Rect rect{-100, 0, 200, 100};
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Rect position;
        Rect uv;
    };
    // A fill of 0.3 keeps 60 of the 200 units across or 30 of the 100 up. From the right it starts
    // at 100 - 60 = 40, and the texture is cut at the same end, from 0.7 to 1.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {-100, 0, 60, 100}, {0, 0, 0.3f, 1}},
        {FillMethod::Horizontal, FillOrigin::Right, {40, 0, 60, 100}, {0.7f, 0, 0.3f, 1}},
        {FillMethod::Vertical, FillOrigin::Top, {-100, 70, 200, 30}, {0, 0.7f, 1, 0.3f}},
    };
    for (const Case& c : cases) {
        ImageMesh mesh;
        BuildLinearFill(mesh, rect, nullptr, c.method, c.origin, 0.3f, 0xffffffffu);
        ASSERT_EQ(mesh.vertices.size(), 4u);
        // Vertex 0 is the low corner of a quad and vertex 2 the opposite one, so these two
        // describe the whole rectangle.
        const DrawVertex& low = mesh.vertices[0];
        const DrawVertex& high = mesh.vertices[2];
        EXPECT_NEAR(low.x, c.position.x, 1e-3f);
        EXPECT_NEAR(low.y, c.position.y, 1e-3f);
        EXPECT_NEAR(high.x, c.position.XMax(), 1e-3f);
        EXPECT_NEAR(high.y, c.position.YMax(), 1e-3f);
        EXPECT_NEAR(low.u, c.uv.x, 1e-5f);
        EXPECT_NEAR(low.v, c.uv.y, 1e-5f);
        EXPECT_NEAR(high.u, c.uv.XMax(), 1e-5f);
        EXPECT_NEAR(high.v, c.uv.YMax(), 1e-5f);
    }

    Sprite tile;
    tile.size = {64, 64};
    tile.uv = {0, 0, 1, 1};
    ImageMesh tiles;
    // Tiles of 64 units cover 150 by 100 in three columns and two rows. The last one is cut to 22
    // by 36 units, so its texture ends at 22/64 and 36/64.
    BuildTiledQuads(tiles, {0, 0, 150, 100}, tile, 1, 0xffffffffu);
    EXPECT_EQ(tiles.TriangleCount(), 12u) << "three columns and two rows";
    EXPECT_FLOAT_EQ(tiles.vertices.back().u, 0) << "the last tile starts its texture afresh";
    EXPECT_FLOAT_EQ(tiles.vertices[tiles.vertices.size() - 2].u, 22.0f / 64);
    EXPECT_FLOAT_EQ(tiles.vertices.back().v, 36.0f / 64);
}

TEST(Image, DrawsItsSpriteOrAPlainRectangleInTheWorld) {
    UiTests::UiScene scene;
    // Texture id 7 marks the sprite's page, so the commands show which images were drawn from it.
    scene.sprites.Add("ui/frame", {200, 100}, {20, 20, 20, 20}, 7);
    Object& plain = scene.Add("Plain", {300, 200});
    plain.SetLocalPosition({50, 0, 0});
    plain.AddComponent<Image>().SetColor({1, 0, 0, 1});
    Object& framed = scene.Add("Framed", {400, 50});
    auto& frame = framed.AddComponent<Image>();
    frame.SetSprite("ui/frame");
    frame.SetType(ImageType::Filled);
    frame.SetFillAmount(0.5f);
    Object& kept = scene.Add("Kept", {400, 400});
    auto& aspect = kept.AddComponent<Image>();
    aspect.SetSprite("ui/frame");
    aspect.SetPreserveAspect(true);

    const DrawList list = scene.Draw();
    // Framed and Kept use the same page and come one after the other, so they merge into a single
    // command.
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(list.Commands()[0].texture.id, 0u) << "no sprite: the white texture";
    EXPECT_EQ(list.Commands()[0].indexCount, 6u);
    EXPECT_EQ(list.Vertices()[0].x, -100);
    EXPECT_EQ(list.Vertices()[2].x, 200);
    EXPECT_EQ(list.Vertices()[0].color, (Color{1, 0, 0, 1}.ToPremultipliedRgba8()));
    EXPECT_EQ(list.Commands()[1].texture.id, 7u);
    // The half-filled bar of a sliced sprite keeps its caps: sliced into nine, over the left 200 units.
    float right = -1e9f;
    // The plain rectangle takes the first 4 vertices; the bar's nine quads of 4 follow it.
    for (std::size_t i = 4; i < 4 + 36; ++i) {
        right = std::max(right, list.Vertices()[i].x);
    }
    EXPECT_FLOAT_EQ(right, 0);
    // Offset 4 is the first corner of the bar's second quad, which starts where the left cap ends.
    EXPECT_FLOAT_EQ(list.Vertices()[4 + 4].x - list.Vertices()[4].x, 20) << "its left cap at the border's width";
    // Preserving the aspect: 400 by 200 in the middle of the 400 by 400 rectangle.
    const DrawVertex* last = &list.Vertices()[list.Vertices().size() - 4];
    EXPECT_EQ(last[0].y, -100);
    EXPECT_EQ(last[2].y, 100);

    // The bar is 50 units high, so it reaches 25 up: 20 is inside and 30 is not. Both points are
    // in the filled half, so nothing is said here about touches on the empty one.
    EXPECT_TRUE(frame.HitTest({-190, 20}));
    EXPECT_FALSE(frame.HitTest({-190, 30}));
}

TEST(Image, WithoutASpriteTakesTheAtlasPatchAndBatchesWithItsPage) {
    UiTests::UiScene scene;
    scene.sprites.Add("ui/frame", {200, 100}, {20, 20, 20, 20}, 7);
    Sprite patch;
    // The patch must carry the frame's own texture; with another one the two images could not
    // share a draw command.
    patch.texture = scene.sprites.Find("ui/frame")->texture;
    patch.uv = {0.5f, 0.25f, 0.0625f, 0.0625f};
    scene.sprites.SetPlain(patch);
    scene.Add("Framed", {400, 50}).AddComponent<Image>().SetSprite("ui/frame");
    auto& plain = scene.Add("Plain", {300, 200}).AddComponent<Image>();
    plain.SetColor({1, 0, 0, 1});
    plain.SetType(ImageType::Filled);
    plain.SetFillMethod(FillMethod::Radial360);
    plain.SetFillAmount(0.7f);

    const DrawList list = scene.Draw();
    ASSERT_EQ(list.Commands().size(), 1u) << "one state: the frame and the plain picture share the page";
    EXPECT_EQ(list.Commands()[0].texture.id, 7u);
    const Vec2 centre = patch.uv.Center();
    // The frame is drawn first as a single quad, so the plain image's vertices start at index 4.
    for (std::size_t i = 4; i < list.Vertices().size(); ++i) {
        // Every corner at the patch's centre: filtering reads its white alone, at any size and fill.
        EXPECT_EQ(list.Vertices()[i].u, centre.x);
        EXPECT_EQ(list.Vertices()[i].v, centre.y);
        EXPECT_EQ(list.Vertices()[i].color, (Color{1, 0, 0, 1}.ToPremultipliedRgba8()));
    }
}

TEST(Image, ShowsASwappedSpriteInItsOwnPlaceWithoutMovingTheLayout) {
    UiTests::UiScene scene;
    scene.sprites.Add("ui/face", {200, 100}, {20, 20, 20, 20}, 3);
    scene.sprites.Add("ui/face_pressed", {200, 100}, {20, 20, 20, 20}, 4);
    scene.sprites.Add("ui/small", {10, 10}, {}, 5);
    auto& image = scene.Add("Button", {300, 120}).AddComponent<Image>();
    image.SetSprite("ui/face");
    image.SetType(ImageType::Sliced);
    image.SetOverrideSprite({"ui/face_pressed"});
    EXPECT_EQ(scene.Draw().Commands().at(0).texture.id, 4u);
    // The small sprite differs in size and has no border, unlike the pressed one, so a layout that
    // followed the override would show up in the next two checks.
    image.SetOverrideSprite({"ui/small"});
    EXPECT_FLOAT_EQ(image.PreferredSize(LayoutSource::AXIS_X), 200) << "layout follows the image's own sprite";
    // The least width is the own sprite's left and right borders, 20 + 20.
    EXPECT_FLOAT_EQ(image.MinSize(LayoutSource::AXIS_X), 40);
    image.SetOverrideSprite({});
    EXPECT_EQ(scene.Draw().Commands().at(0).texture.id, 3u);
}

} // namespace ImageGeometryTests
} // namespace Engine
