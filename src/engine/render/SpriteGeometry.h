#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// One textured rectangle of a sprite's drawing, in the drawing's local space.
struct SpriteQuad {
    Rect rect;
    Rect uv;
};

/// Lays a sprite over a rectangle: whole, nine-sliced or tiled. The sprite renderer and the interface's image both
/// draw through these, so a border looks the same wherever it is used. Functions append to `out`.
/// `pixelScale` is the drawing's units per sprite pixel (1 on the interface, 1 / pixels per unit in the world).
namespace SpriteGeometry {

/// The UV rectangle of a part of the sprite, given in its pixels from its lower left corner.
Rect PartUv(const Sprite& sprite, const Rect& pixels);

/// The whole sprite stretched over the area.
void Simple(const Sprite& sprite, const Rect& area, std::vector<SpriteQuad>& out);

/// Corners keep their size (squeezed alike when the area is smaller than the two borders), edges stretch along
/// their length and the centre both ways. Without a border this is Simple.
void Sliced(const Sprite& sprite, const Rect& area, float pixelScale, bool fillCenter, std::vector<SpriteQuad>& out);

/// The sprite repeated at its own size from the lower left corner, the last row and column cut. A sprite with a
/// border keeps its corners and repeats its edges and centre between them.
void Tiled(const Sprite& sprite, const Rect& area, float pixelScale, std::vector<SpriteQuad>& out);

/// Mirrors the quads inside the area, left to right and/or bottom to top.
void Flip(const Rect& area, bool flipX, bool flipY, std::span<SpriteQuad> quads);

/// Adds the quads, moved into camera space by `transform`.
void Emit(DrawList& list, const TextureRef& texture, std::span<const SpriteQuad> quads, const Affine2& transform,
          std::uint32_t color, BlendMode blend = BlendMode::Premultiplied, const MaterialRef& material = {});

} // namespace SpriteGeometry

} // namespace Engine
