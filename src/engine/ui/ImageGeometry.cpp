/*
 * Gathers an image's triangles as vertices and indices, and builds the stretched, nine-sliced and
 * tiled forms from plain quads. The builders append to the mesh and do not clear it, so the caller
 * clears it before a new picture. Positions are in the rectangle's own space until Transform moves
 * them.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace ImageGeometryDetail {

/// More tiles than this are drawn larger, so a tiny tile cannot flood the frame.
constexpr float MAX_TILES = 4096;

} // namespace ImageGeometryDetail

void ImageMesh::Clear() {
    // Clearing a vector keeps its capacity, so a mesh that is reused for each draw stops
    // allocating once it has grown enough.
    vertices.clear();
    indices.clear();
}

void ImageMesh::AddQuad(const Rect& position, const Rect& uv, std::uint32_t color) {
    // Empty quads are dropped here, so BuildSlicedQuads can pass slices that have shrunk to
    // nothing without checking them.
    if (position.width <= 0 || position.height <= 0) {
        return;
    }
    // Taken before the vertices are added, since indices count from the start of the whole mesh.
    // With 4 vertices present, the quad's indices are 4 5 6 and 4 6 7.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({position.x, position.y, uv.x, uv.y, color});
    vertices.push_back({position.XMax(), position.y, uv.XMax(), uv.y, color});
    vertices.push_back({position.XMax(), position.YMax(), uv.XMax(), uv.YMax(), color});
    vertices.push_back({position.x, position.YMax(), uv.x, uv.YMax(), color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        indices.push_back(base + i);
    }
}

void ImageMesh::AddFan(const Vec2* points, const Vec2* uvs, std::size_t count, std::uint32_t color) {
    if (count < 3) {
        return;
    }
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        vertices.push_back({points[i].x, points[i].y, uvs[i].x, uvs[i].y, color});
    }
    // Each triangle joins the first point to two neighbours, so 7 points give 5 triangles. The fan
    // is not closed by itself; a full circle must repeat its first outer point at the end.
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

// Positions are overwritten in place, so a second call would move them again. UVs and colours stay
// as they are.
void ImageMesh::Transform(const Affine2& transform) {
    for (DrawVertex& v : vertices) {
        const Vec2 p = transform.Apply({v.x, v.y});
        v.x = p.x;
        v.y = p.y;
    }
}

Rect SpriteUv(const Sprite* sprite) {
    return sprite != nullptr ? sprite->uv : Rect{0, 0, 1, 1};
}

void BuildSimpleQuad(ImageMesh& mesh, const Rect& rect, const Sprite* sprite, std::uint32_t color) {
    mesh.AddQuad(rect, SpriteUv(sprite), color);
}

void BuildSlicedQuads(ImageMesh& mesh, const Rect& rect, const Sprite& sprite, float unitsPerPixel, std::uint32_t color,
                      bool fillCenter) {
    // Border widths in the rectangle's units: left, bottom, right, top.
    float border[4];
    for (int i = 0; i < 4; ++i) {
        border[i] = sprite.border[i] * unitsPerPixel;
    }
    const float horizontal = border[0] + border[2];
    // Borders of 30 and 10 in a width of 20 are scaled by 20/40 to 15 and 5. They then meet, and
    // the middle column has no width. The test against 0 guards the division.
    if (horizontal > rect.width && horizontal > 0) {
        border[0] *= rect.width / horizontal;
        border[2] *= rect.width / horizontal;
    }
    const float vertical = border[1] + border[3];
    if (vertical > rect.height && vertical > 0) {
        border[1] *= rect.height / vertical;
        border[3] *= rect.height / vertical;
    }
    const Rect& uv = sprite.uv;
    // UV cuts use the sprite's own border pixels, not the shrunken widths, so a shrunken corner
    // still shows its whole picture. If 64 pixels span a UV width of 0.25, a 16 pixel border takes
    // 0.0625.
    const float uPerPixel = sprite.size.x > 0 ? uv.width / sprite.size.x : 0;
    const float vPerPixel = sprite.size.y > 0 ? uv.height / sprite.size.y : 0;
    // Four cut lines on each axis bound three columns and three rows; slice i lies between lines i
    // and i + 1. Positions and UVs must keep the same order.
    const float xs[4] = {rect.x, rect.x + border[0], rect.XMax() - border[2], rect.XMax()};
    const float ys[4] = {rect.y, rect.y + border[1], rect.YMax() - border[3], rect.YMax()};
    const float us[4] = {uv.x, uv.x + sprite.border[0] * uPerPixel, uv.XMax() - sprite.border[2] * uPerPixel,
                         uv.XMax()};
    const float vs[4] = {uv.y, uv.y + sprite.border[1] * vPerPixel, uv.YMax() - sprite.border[3] * vPerPixel,
                         uv.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) {
                continue;
            }
            mesh.AddQuad({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                         {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, color);
        }
    }
}

void BuildTiledQuads(ImageMesh& mesh, const Rect& rect, const Sprite& sprite, float unitsPerPixel,
                     std::uint32_t color) {
    Vec2 tile = sprite.size * unitsPerPixel;
    if (tile.x <= 0 || tile.y <= 0) {
        return;
    }
    // Partly visible tiles count as whole ones. A 100 x 100 rectangle with tiles of 1 needs 10000,
    // so both sides grow by sqrt(10000 / 4096) = 1.5625, which gives 64 x 64 tiles of the same
    // shape.
    const float count = std::ceil(rect.width / tile.x) * std::ceil(rect.height / tile.y);
    if (count > ImageGeometryDetail::MAX_TILES) {
        tile *= std::sqrt(count / ImageGeometryDetail::MAX_TILES);
    }
    const Rect& uv = sprite.uv;
    for (float y = rect.y; y < rect.YMax(); y += tile.y) {
        // A tile that reaches past the edge is cut, and its UVs with it: in a width of 2.5 tiles
        // the third is half as wide and shows the left half of the sprite.
        const float height = std::min(tile.y, rect.YMax() - y);
        for (float x = rect.x; x < rect.XMax(); x += tile.x) {
            const float width = std::min(tile.x, rect.XMax() - x);
            mesh.AddQuad({x, y, width, height},
                         {uv.x, uv.y, uv.width * (width / tile.x), uv.height * (height / tile.y)}, color);
        }
    }
}

} // namespace Engine
