#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Triangles of an image in its rectangle's own space, gathered before they are moved to the world.
struct ImageMesh {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    void AddQuad(const Rect& position, const Rect& uv, std::uint32_t color);
    /// A fan of triangles from the first point to each following pair.
    void AddFan(const Vec2* points, const Vec2* uvs, std::size_t count, std::uint32_t color);
    /// Moves every vertex by a transform (local rectangle space to the world).
    void Transform(const Affine2& transform);
    std::size_t TriangleCount() const { return indices.size() / 3; }
};

/// Where the sprite's texture lies for a plain rectangle: the whole white texture when there is no sprite.
Rect SpriteUv(const Sprite* sprite);

/// The sprite stretched over the rectangle.
void BuildSimpleQuad(ImageMesh& mesh, const Rect& rect, const Sprite* sprite, std::uint32_t color);

/// Nine slices: the corners keep their size (border pixels times `unitsPerPixel`), the edges stretch along,
/// the centre stretches both ways (or is left out). Borders shrink together when the rectangle is smaller than they
/// are.
void BuildSlicedQuads(ImageMesh& mesh, const Rect& rect, const Sprite& sprite, float unitsPerPixel, std::uint32_t color,
                      bool fillCenter = true);

/// The sprite repeated at its size (times `unitsPerPixel`) from the rectangle's lower-left corner; the last row and
/// column are cut.
void BuildTiledQuads(ImageMesh& mesh, const Rect& rect, const Sprite& sprite, float unitsPerPixel, std::uint32_t color);

} // namespace Engine
