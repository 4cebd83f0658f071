#pragma once

#include "engine/text/AtlasPage.h"
#include "engine/text/FontFace.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

/// How a glyph is drawn into the atlas besides its face and size.
struct GlyphStyle {
    float outlinePixels = 0; ///< grow the glyph by this much (kept in quarter pixels), for the outline pass
    int blurPixels = 0;      ///< soften by this radius, for shadows

    constexpr bool operator==(const GlyphStyle&) const = default;
};

/// Where a glyph sits in the atlas, and where its bitmap goes relative to the pen on the baseline.
struct AtlasGlyph {
    int page = -1;
    PixelRect rect; ///< in the page's pixels; empty for a glyph with no ink (a space)
    int left = 0;   ///< pixels from the pen to the bitmap's left edge
    int top = 0;    ///< pixels from the baseline up to the bitmap's top edge
    int pixelSize = 0;

    bool Empty() const { return rect.Empty(); }
};

struct GlyphAtlasSettings {
    int pageSize = 2048;
    int maxPages = 4;
    int padding = 1;
    AtlasFormat format = AtlasFormat::Alpha8;
};

/// Rasterises glyphs on demand into pages that the renderer uploads. Keyed by (face, pixel size, style).
/// It never grows past maxPages: when full, the least recently used page is emptied and the generation moves on,
/// which tells every cached layout to lay out again (its quads may point at the emptied page).
class GlyphAtlas {
public:
    /// Largest size rasterised; bigger text scales this one up.
    static constexpr int MAX_PIXEL_SIZE = 256;
    static constexpr int MAX_BLUR_PIXELS = 32;

    explicit GlyphAtlas(GlyphAtlasSettings settings = {});

    /// The size to rasterise for text drawn at `pixelSize` on screen: exact whole pixels while a pixel of difference
    /// shows, then steps of a few percent, so resizing the window does not fill the atlas with near-duplicates.
    static int BucketPixelSize(float pixelSize);

    /// The glyph at a bucketed size (see BucketPixelSize), rasterised now if it is not in the atlas yet.
    AtlasGlyph Find(FontFace& face, std::uint32_t glyphIndex, int pixelSize, GlyphStyle style = {});

    std::uint64_t Generation() const { return m_Generation; }
    const GlyphAtlasSettings& Settings() const { return m_Settings; }
    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    const AtlasPage& Page(int index) const { return *m_Pages[index]; }
    AtlasPage& Page(int index) { return *m_Pages[index]; }
    std::size_t GlyphCount() const { return m_Glyphs.size(); }

    /// Forgets every glyph (as after losing the GPU's textures); every page becomes dirty and the generation moves.
    void Reset();

private:
    using Key = std::uint64_t;
    static Key MakeKey(const FontFace& face, std::uint32_t glyphIndex, int pixelSize, int outlineQuarters, int blur);
    AtlasGlyph Insert(const GlyphBitmap& bitmap, int pixelSize);
    /// The coverage of a glyph in the atlas, as it was rasterised.
    void CopyFromPage(const AtlasGlyph& glyph, GlyphBitmap& out) const;
    std::optional<std::pair<int, PixelRect>> Allocate(int width, int height);
    void EvictPage(int index);

    GlyphAtlasSettings m_Settings;
    std::vector<std::unique_ptr<AtlasPage>> m_Pages;
    std::unordered_map<Key, AtlasGlyph> m_Glyphs;
    GlyphBitmap m_Scratch;
    std::vector<std::uint8_t> m_BlurScratch;
    std::vector<int> m_BlurSums;
    std::uint64_t m_Generation = 0;
    std::uint64_t m_UseClock = 0;
};

/// Softens coverage with a blur of the given radius, growing the bitmap by the radius on every side. The scratch
/// buffers keep their room from one call to the next.
void BlurGlyphBitmap(GlyphBitmap& bitmap, int radius, std::vector<std::uint8_t>& scratch, std::vector<int>& sums);

} // namespace Engine
