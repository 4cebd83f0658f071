/*
 * Turns a sprite and a target rectangle into quads, pairs of position and UV rectangles, and hands
 * them to a draw list. Simple, Sliced and Tiled add to the caller's vector without clearing it, so
 * a caller that reuses one must empty it first. Bordered sprites go through NineCells, which cuts
 * both axes with CutAxis and fills the cells with TileCell. Flip edits finished quads in place, so
 * it belongs between the layout and Emit. No state is kept between calls.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>

namespace Engine {

namespace SpriteGeometryDetail {

/// More tiles than anyone would draw; a tiny tile size over a large area stops here instead of flooding the list.
constexpr int MAX_TILES = 4096;

/// Where a nine-slice grid cuts one axis: four positions in the area and four in the UV rectangle.
struct SliceAxis {
    float position[4];
    float uv[4];
};

// Borders are in sprite pixels, start and length in drawing units, and pixelScale joins the two.
// With start 0, length 100, borders of 20 and scale 1, the cuts fall at 0, 20, 80 and 100.
SliceAxis CutAxis(float start, float length, float uvStart, float uvLength, float pixels, float lowBorder,
                  float highBorder, float pixelScale) {
    float low = lowBorder * pixelScale;
    float high = highBorder * pixelScale;
    // Borders that do not fit shrink by one common factor, so the two inner cuts meet instead of
    // crossing: 20 and 20 in a length of 30 give 0.75, so 15 and 15 with an empty middle.
    if (low + high > length && low + high > 0) {
        const float squeeze = length / (low + high);
        low *= squeeze;
        high *= squeeze;
    }
    const float uvPerPixel = pixels > 0 ? uvLength / pixels : 0;
    // The UV cuts use the unsqueezed borders, so a squeezed corner still shows its whole picture,
    // just smaller.
    return {
        {start, start + low, start + length - high, start + length},
        {uvStart, uvStart + lowBorder * uvPerPixel, uvStart + uvLength - highBorder * uvPerPixel, uvStart + uvLength}};
}

/// Repeats one UV part over a cell in tiles of the given size; a size of zero stretches along that axis.
void TileCell(const Rect& cell, const Rect& uv, float tileWidth, float tileHeight, std::vector<SpriteQuad>& out) {
    // Drops empty cells, such as the middle of a squeezed axis or a side without a border. It also
    // keeps both steps below above zero; with a zero step the loops would not advance.
    if (cell.width <= 0 || cell.height <= 0) {
        return;
    }
    const float stepX = tileWidth > 0 ? tileWidth : cell.width;
    const float stepY = tileHeight > 0 ? tileHeight : cell.height;
    // One budget covers the rows and columns of a cell together, and both loops test it. NineCells
    // calls this once per cell, so there the limit holds for a cell, not for the sprite.
    int budget = MAX_TILES;
    for (float y = cell.y; y < cell.YMax() && budget > 0; y += stepY) {
        const float height = std::min(stepY, cell.YMax() - y);
        const float v = uv.height * (height / stepY);
        for (float x = cell.x; x < cell.XMax() && budget > 0; x += stepX, --budget) {
            // A tile cut by the cell's edge takes the same share of the UVs, so it is cropped, not
            // squashed: a cell 25 wide with tiles of 10 gets widths 10, 10 and 5, the last with
            // half the UV width.
            const float width = std::min(stepX, cell.XMax() - x);
            out.push_back({{x, y, width, height}, {uv.x, uv.y, uv.width * (width / stepX), v}});
        }
    }
}

void NineCells(const Sprite& sprite, const Rect& area, float pixelScale, bool fillCenter, bool tiled,
               std::vector<SpriteQuad>& out) {
    const SliceAxis xs = CutAxis(area.x, area.width, sprite.uv.x, sprite.uv.width, sprite.size.x, sprite.border[0],
                                 sprite.border[2], pixelScale);
    const SliceAxis ys = CutAxis(area.y, area.height, sprite.uv.y, sprite.uv.height, sprite.size.y, sprite.border[1],
                                 sprite.border[3], pixelScale);
    const float middleWidth = (sprite.size.x - sprite.border[0] - sprite.border[2]) * pixelScale;
    const float middleHeight = (sprite.size.y - sprite.border[1] - sprite.border[3]) * pixelScale;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) {
                continue;
            }
            const Rect cell{xs.position[column], ys.position[row], xs.position[column + 1] - xs.position[column],
                            ys.position[row + 1] - ys.position[row]};
            const Rect uv{xs.uv[column], ys.uv[row], xs.uv[column + 1] - xs.uv[column], ys.uv[row + 1] - ys.uv[row]};
            // The middle column repeats across and the middle row upward; zero means stretch. So
            // the bottom edge repeats along x alone, the centre both ways and the corners not at
            // all. Borders that use up the sprite's whole width leave no middle to repeat, and the
            // clamp turns that into a stretch too.
            const float tileWidth = tiled && column == 1 ? std::max(0.0f, middleWidth) : 0;
            const float tileHeight = tiled && row == 1 ? std::max(0.0f, middleHeight) : 0;
            TileCell(cell, uv, tileWidth, tileHeight, out);
        }
    }
}

} // namespace SpriteGeometryDetail

namespace SpriteGeometry {

Rect PartUv(const Sprite& sprite, const Rect& pixels) {
    // UV per pixel; a sprite without a size gives zero instead of dividing by it. For 100 pixels
    // over a UV width of 0.5, a part 20 pixels wide gets 0.1.
    const float su = sprite.size.x > 0 ? sprite.uv.width / sprite.size.x : 0;
    const float sv = sprite.size.y > 0 ? sprite.uv.height / sprite.size.y : 0;
    return {sprite.uv.x + pixels.x * su, sprite.uv.y + pixels.y * sv, pixels.width * su, pixels.height * sv};
}

void Simple(const Sprite& sprite, const Rect& area, std::vector<SpriteQuad>& out) {
    if (area.width > 0 && area.height > 0) {
        out.push_back({area, sprite.uv});
    }
}

void Sliced(const Sprite& sprite, const Rect& area, float pixelScale, bool fillCenter, std::vector<SpriteQuad>& out) {
    if (!sprite.HasBorder()) {
        Simple(sprite, area, out);
        return;
    }
    SpriteGeometryDetail::NineCells(sprite, area, pixelScale, fillCenter, false, out);
}

void Tiled(const Sprite& sprite, const Rect& area, float pixelScale, std::vector<SpriteQuad>& out) {
    if (sprite.HasBorder()) {
        SpriteGeometryDetail::NineCells(sprite, area, pixelScale, true, true, out);
        return;
    }
    SpriteGeometryDetail::TileCell(area, sprite.uv, sprite.size.x * pixelScale, sprite.size.y * pixelScale, out);
}

// The area must be the one that the quads were laid over, since positions are mirrored about its
// middle.
void Flip(const Rect& area, bool flipX, bool flipY, std::span<SpriteQuad> quads) {
    for (SpriteQuad& quad : quads) {
        if (flipX) {
            // In an area from 0 to 100, a quad from 10 to 30 moves to 70 to 90. Its size stays
            // positive; the picture itself is turned by starting the UVs at the far edge with a
            // negative width.
            quad.rect.x = area.x + area.XMax() - quad.rect.XMax();
            quad.uv = {quad.uv.XMax(), quad.uv.y, -quad.uv.width, quad.uv.height};
        }
        if (flipY) {
            quad.rect.y = area.y + area.YMax() - quad.rect.YMax();
            quad.uv = {quad.uv.x, quad.uv.YMax(), quad.uv.width, -quad.uv.height};
        }
    }
}

void Emit(DrawList& list, const TextureRef& texture, std::span<const SpriteQuad> quads, const Affine2& transform,
          std::uint32_t color, BlendMode blend, const MaterialRef& material) {
    for (const SpriteQuad& quad : quads) {
        list.AddQuad(texture, transform, quad.rect, quad.uv, color, blend, material);
    }
}

} // namespace SpriteGeometry

} // namespace Engine
