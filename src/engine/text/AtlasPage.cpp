/*
 * Packs glyph blocks into one page of pixels and tracks which parts changed. Allocate reserves a
 * place on a shelf, Write fills it and marks it dirty, and TakeDirtyRects hands the changes over
 * for upload. Shelves only grow to the right and downwards, so space comes back only through
 * Clear, after which rectangles handed out earlier no longer hold their glyphs.
 */
#include "engine/text/AtlasPage.h"

#include <algorithm>
#include <cstring>

namespace Engine {

namespace AtlasPageDetail {

/// A shelf may take blocks up to this much shorter than itself before a new shelf is opened.
constexpr float SHELF_WASTE_LIMIT = 0.7f;
// Reserved room, not a limit: the list may still grow past it.
constexpr std::size_t DIRTY_RECTS_KEPT = 16;

} // namespace AtlasPageDetail

PixelRect PixelRect::Union(const PixelRect& other) const {
    if (other.Empty()) {
        return *this;
    }
    if (Empty()) {
        return other;
    }
    const int x0 = std::min(x, other.x);
    const int y0 = std::min(y, other.y);
    // Works on far edges, not sizes: {0, 0, 10, 12} and {20, 0, 8, 10} give {0, 0, 28, 12}.
    const int x1 = std::max(x + width, other.x + other.width);
    const int y1 = std::max(y + height, other.y + other.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

AtlasPage::AtlasPage(int width, int height, AtlasFormat format)
    : m_Width(width), m_Height(height), m_Format(format),
      m_Pixels(static_cast<std::size_t>(width) * height * (format == AtlasFormat::Alpha8 ? 1 : 4), 0),
      m_Dirty{PixelRect{0, 0, width, height}} {
    // Room for the shelves of a few frames' new glyphs, so that marking them does not allocate.
    m_Dirty.reserve(AtlasPageDetail::DIRTY_RECTS_KEPT);
}

PixelRect AtlasPage::DirtyBounds() const {
    PixelRect bounds;
    for (const PixelRect& rect : m_Dirty) {
        bounds = bounds.Union(rect);
    }
    return bounds;
}

void AtlasPage::TakeDirtyRects(std::vector<PixelRect>& out) {
    // The old contents of `out` come back in the swap and are thrown away by the clear; only their
    // storage stays in use.
    out.swap(m_Dirty);
    m_Dirty.clear();
}

void AtlasPage::MarkDirty(const PixelRect& rect) {
    if (rect.Empty()) {
        return;
    }
    // A new or cleared page is one dirty rectangle covering everything, so writes before the first
    // take end here.
    for (PixelRect& dirty : m_Dirty) {
        if (dirty.Contains(rect)) {
            return;
        }
    }
    // Blocks of one shelf share its top row; their union stays within the shelf's height.
    for (PixelRect& dirty : m_Dirty) {
        if (dirty.y == rect.y) {
            dirty = dirty.Union(rect);
            return;
        }
    }
    m_Dirty.push_back(rect);
}

std::optional<PixelRect> AtlasPage::Allocate(int width, int height, int padding) {
    // Padding is added to the right and below only, and the returned rectangle leaves it out. It
    // must fit even at the page's edge.
    const int paddedWidth = width + padding;
    const int paddedHeight = height + padding;
    if (paddedWidth > m_Width || paddedHeight > m_Height) {
        return std::nullopt;
    }
    Shelf* best = nullptr;
    for (Shelf& shelf : m_Shelves) {
        const bool fits = shelf.height >= paddedHeight && shelf.usedWidth + paddedWidth <= m_Width;
        // A shelf 20 high takes padded heights from 14 to 20; a height of 13 opens a new shelf. Of
        // several that suit, the lowest wins.
        const bool snug = static_cast<float>(paddedHeight) >= shelf.height * AtlasPageDetail::SHELF_WASTE_LIMIT;
        if (fits && snug && (best == nullptr || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (best == nullptr) {
        if (m_NextShelfY + paddedHeight > m_Height) {
            return std::nullopt;
        }
        // A new shelf is exactly as high as the block that opens it, and that height stays fixed.
        best = &m_Shelves.emplace_back(Shelf{m_NextShelfY, paddedHeight, 0});
        m_NextShelfY += paddedHeight;
    }
    const PixelRect rect{best->usedWidth, best->y, width, height};
    best->usedWidth += paddedWidth;
    return rect;
}

void AtlasPage::Write(const PixelRect& rect, const std::uint8_t* coverage) {
    const int bytes = BytesPerPixel();
    for (int row = 0; row < rect.height; ++row) {
        // The rectangle must lie inside the page, as those from Allocate do, because rows are
        // copied straight to this offset.
        std::uint8_t* target = m_Pixels.data() + (static_cast<std::size_t>(rect.y + row) * m_Width + rect.x) * bytes;
        const std::uint8_t* source = coverage + static_cast<std::size_t>(row) * rect.width;
        if (bytes == 1) {
            std::memcpy(target, source, rect.width);
        } else {
            for (int column = 0; column < rect.width; ++column) {
                // Repeating the coverage in all four channels gives premultiplied white: 128
                // becomes 128, 128, 128, 128.
                std::memset(target + static_cast<std::size_t>(column) * bytes, source[column], bytes);
            }
        }
    }
    MarkDirty(rect);
}

void AtlasPage::Clear() {
    std::fill(m_Pixels.begin(), m_Pixels.end(), 0);
    m_Shelves.clear();
    m_NextShelfY = 0;
    m_Dirty.clear();
    m_Dirty.push_back({0, 0, m_Width, m_Height});
}

} // namespace Engine
