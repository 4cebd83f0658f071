#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// A rectangle of whole pixels in an atlas page, from its top-left corner (rows go down).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;
    /// The smallest rectangle holding both (an empty one adds nothing).
    PixelRect Union(const PixelRect& other) const;
    constexpr bool Contains(const PixelRect& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
};

enum class AtlasFormat {
    Alpha8, ///< one byte a pixel: coverage
    Rgba8,  ///< four bytes a pixel: white with premultiplied coverage, for a renderer without one-channel textures
};

/// One texture's worth of glyphs, packed in shelves (rows of similar height). Pixels are kept row by row from the
/// top, ready to upload; the dirty rectangles gather what changed since the renderer last took them, one for each
/// shelf written, so glyphs added far apart do not send the rows between them.
class AtlasPage {
public:
    AtlasPage(int width, int height, AtlasFormat format);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    AtlasFormat Format() const { return m_Format; }
    int BytesPerPixel() const { return m_Format == AtlasFormat::Alpha8 ? 1 : 4; }
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }

    /// What changed since the last TakeDirtyRects, without overlaps; empty when the page is as uploaded.
    const std::vector<PixelRect>& DirtyRects() const { return m_Dirty; }
    /// The smallest rectangle holding every dirty one.
    PixelRect DirtyBounds() const;
    /// Moves the dirty rectangles into `out` (whose storage the page keeps for the next ones, so give it as much room
    /// as the page's own) and forgets them: call after uploading those parts of Pixels().
    void TakeDirtyRects(std::vector<PixelRect>& out);
    /// Rows from the top that hold shelves; every row below is empty.
    int UsedHeight() const { return m_NextShelfY; }

    /// Finds room for a width x height block plus padding; nothing when the page is full.
    std::optional<PixelRect> Allocate(int width, int height, int padding);
    /// Writes coverage rows (width x height bytes) into an allocated rectangle.
    void Write(const PixelRect& rect, const std::uint8_t* coverage);
    /// Empties the page for reuse; the whole page becomes dirty.
    void Clear();

    std::uint64_t LastUse() const { return m_LastUse; }
    void Touch(std::uint64_t useClock) { m_LastUse = useClock; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    /// Adds a written rectangle: into a dirty one that holds it or lies on the same shelf, else as a new one.
    void MarkDirty(const PixelRect& rect);

    int m_Width;
    int m_Height;
    AtlasFormat m_Format;
    std::vector<std::uint8_t> m_Pixels;
    std::vector<Shelf> m_Shelves;
    int m_NextShelfY = 0;
    std::vector<PixelRect> m_Dirty;
    std::uint64_t m_LastUse = 0;
};

} // namespace Engine
