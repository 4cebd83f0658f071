/*
 * Caches glyph places under a packed 64-bit key. Find normalises the request, then returns the
 * cached entry or renders the glyph into a shared scratch bitmap for Insert, which gets room from
 * Allocate and writes the pixels. Allocate may evict a page, so a place handed out earlier holds
 * only until the generation changes. A use clock, raised by hits and inserts, decides which page
 * has been idle longest.
 */
#include "engine/text/GlyphAtlas.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace GlyphAtlasDetail {

constexpr int EXACT_UP_TO = 64;
constexpr int FINE_STEP_UP_TO = 128;
constexpr int FINE_STEP = 2;
constexpr int COARSE_STEP = 4;
constexpr float QUARTERS = 4.0f;
// The most OUTLINE_BITS can hold, so a clamped outline (at most 63.75 pixels) cannot spill into
// the next key field.
constexpr int MAX_OUTLINE_QUARTERS = 255;

// The fields take 59 bits, within the 64 of a key. Each must hold its clamped maximum: size 256
// needs 9 bits and blur 32 needs 6, so raising those limits past 511 or 63 needs wider fields.
constexpr int FACE_BITS = 20;
constexpr int SIZE_BITS = 9;
constexpr int OUTLINE_BITS = 8;
constexpr int BLUR_BITS = 6;
constexpr int GLYPH_BITS = 16;

int RoundToStep(float value, int step) {
    return static_cast<int>(std::lround(value / static_cast<float>(step))) * step;
}

} // namespace GlyphAtlasDetail

GlyphAtlas::GlyphAtlas(GlyphAtlasSettings settings) : m_Settings(settings) {
    // With at least one page allowed, Allocate creates a page before it ever searches for the
    // oldest, which an empty list could not supply.
    m_Settings.maxPages = std::max(1, m_Settings.maxPages);
}

int GlyphAtlas::BucketPixelSize(float pixelSize) {
    using namespace GlyphAtlasDetail;
    // The rounded size picks the band, the unrounded one is stepped: 71 becomes 72, 130.5 becomes
    // 132, 300 is capped at 256, and zero or less becomes 1.
    const int exact = std::max(1, static_cast<int>(std::lround(pixelSize)));
    if (exact <= EXACT_UP_TO) {
        return exact;
    }
    if (exact <= FINE_STEP_UP_TO) {
        return RoundToStep(pixelSize, FINE_STEP);
    }
    return std::min(MAX_PIXEL_SIZE, RoundToStep(pixelSize, COARSE_STEP));
}

GlyphAtlas::Key GlyphAtlas::MakeKey(const FontFace& face, std::uint32_t glyphIndex, int pixelSize, int outlineQuarters,
                                    int blur) {
    using namespace GlyphAtlasDetail;
    Key key = face.Id() & ((1u << FACE_BITS) - 1);
    // Size, outline and blur go in unmasked, so they must already be clamped as Find does.
    key = (key << SIZE_BITS) | static_cast<Key>(pixelSize);
    key = (key << OUTLINE_BITS) | static_cast<Key>(outlineQuarters);
    key = (key << BLUR_BITS) | static_cast<Key>(blur);
    key = (key << GLYPH_BITS) | (glyphIndex & ((1u << GLYPH_BITS) - 1));
    return key;
}

AtlasGlyph GlyphAtlas::Find(FontFace& face, std::uint32_t glyphIndex, int pixelSize, GlyphStyle style) {
    using namespace GlyphAtlasDetail;
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    // Quarter steps let near-equal outlines share an entry: 0.3 becomes 1 quarter, and the glyph
    // is then rendered with 0.25.
    const int outlineQuarters =
        std::clamp(static_cast<int>(std::lround(style.outlinePixels * QUARTERS)), 0, MAX_OUTLINE_QUARTERS);
    const int blur = std::clamp(style.blurPixels, 0, MAX_BLUR_PIXELS);
    const Key key = MakeKey(face, glyphIndex, pixelSize, outlineQuarters, blur);
    if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end()) {
        if (found->second.page >= 0) {
            m_Pages[found->second.page]->Touch(++m_UseClock);
        }
        return found->second;
    }
    AtlasGlyph glyph;
    glyph.pixelSize = pixelSize;
    const float outlinePixels = static_cast<float>(outlineQuarters) / QUARTERS;
    if (blur > 0) {
        // A soft glyph is the sharp one of the same outline blurred. The passes drawn over a shadow want the sharp
        // one too, so it is taken from its page rather than rasterised twice.
        const AtlasGlyph sharp = Find(face, glyphIndex, pixelSize, {outlinePixels, 0});
        if (!sharp.Empty()) {
            // Copy before inserting: Insert may evict the very page that holds the sharp glyph.
            CopyFromPage(sharp, m_Scratch);
            BlurGlyphBitmap(m_Scratch, blur, m_BlurScratch, m_BlurSums);
            glyph = Insert(m_Scratch, pixelSize);
        }
    } else if (face.Rasterize(glyphIndex, pixelSize, outlinePixels, m_Scratch) && m_Scratch.width > 0 &&
               m_Scratch.height > 0) {
        glyph = Insert(m_Scratch, pixelSize);
    }
    // Blank and unplaceable glyphs are stored too, with page -1, so they are not rendered or
    // logged again. Eviction leaves them; only Reset drops them.
    m_Glyphs.emplace(key, glyph);
    return glyph;
}

void GlyphAtlas::CopyFromPage(const AtlasGlyph& glyph, GlyphBitmap& out) const {
    const AtlasPage& page = *m_Pages[glyph.page];
    const int bytes = page.BytesPerPixel();
    out.width = glyph.rect.width;
    out.height = glyph.rect.height;
    out.left = glyph.left;
    out.top = glyph.top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // Coverage is read from a pixel's last byte: offset 0 at one byte a pixel, 3 at four.
        const std::uint8_t* source =
            page.Pixels().data() +
            (static_cast<std::size_t>(glyph.rect.y + row) * page.Width() + glyph.rect.x) * bytes + (bytes - 1);
        std::uint8_t* target = out.coverage.data() + static_cast<std::size_t>(row) * out.width;
        for (int column = 0; column < out.width; ++column) {
            target[column] = source[static_cast<std::size_t>(column) * bytes];
        }
    }
}

AtlasGlyph GlyphAtlas::Insert(const GlyphBitmap& bitmap, int pixelSize) {
    AtlasGlyph glyph;
    glyph.pixelSize = pixelSize;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    const auto place = Allocate(bitmap.width, bitmap.height);
    if (!place) {
        Log::Warning("Text: a {}x{} glyph does not fit an atlas page of {}", bitmap.width, bitmap.height,
                     m_Settings.pageSize);
        return glyph;
    }
    glyph.page = place->first;
    glyph.rect = place->second;
    AtlasPage& page = *m_Pages[glyph.page];
    page.Write(glyph.rect, bitmap.coverage.data());
    page.Touch(++m_UseClock);
    return glyph;
}

std::optional<std::pair<int, PixelRect>> GlyphAtlas::Allocate(int width, int height) {
    for (int index = 0; index < PageCount(); ++index) {
        if (const auto rect = m_Pages[index]->Allocate(width, height, m_Settings.padding)) {
            return std::pair{index, *rect};
        }
    }
    int target = PageCount();
    if (target < m_Settings.maxPages) {
        m_Pages.push_back(std::make_unique<AtlasPage>(m_Settings.pageSize, m_Settings.pageSize, m_Settings.format));
    } else {
        const auto oldest = std::min_element(m_Pages.begin(), m_Pages.end(),
                                             [](const auto& a, const auto& b) { return a->LastUse() < b->LastUse(); });
        target = static_cast<int>(oldest - m_Pages.begin());
        EvictPage(target);
    }
    if (const auto rect = m_Pages[target]->Allocate(width, height, m_Settings.padding)) {
        return std::pair{target, *rect};
    }
    // Reached when the bitmap with its padding does not fit even a new or just emptied page.
    return std::nullopt;
}

void GlyphAtlas::EvictPage(int index) {
    // Entries must go with their pixels, or Find would return a rectangle that another glyph has
    // since taken over.
    std::erase_if(m_Glyphs, [index](const auto& entry) { return entry.second.page == index; });
    m_Pages[index]->Clear();
    ++m_Generation;
}

void GlyphAtlas::Reset() {
    m_Glyphs.clear();
    for (auto& page : m_Pages) {
        page->Clear();
    }
    ++m_Generation;
}

} // namespace Engine
