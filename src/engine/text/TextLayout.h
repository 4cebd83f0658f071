#pragma once

#include "engine/math/Math.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Everything about a label except its text. Lengths are in box units (the units of the box, as the scene measures);
/// pixelScale says how many screen pixels one unit covers, so glyphs are rasterised at the size actually shown.
struct TextLayoutSettings {
    std::shared_ptr<const Font> font;
    float fontSize = 40;   ///< the size wanted, in box units (an em)
    float minFontSize = 0; ///< with bestFit, the smallest size tried; 0 means the wanted size
    bool bestFit = false;  ///< shrink to the largest size, in steps of fitStep, at which the text fits
    float fitStep = 1;
    Vec2 boxSize{400, 100};
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1; ///< times the face's line height
    bool clipLines = true; ///< drop lines that do not fit in the box (the first line always stays)
    Color color = Color::White();
    float outlineWidth = 0; ///< in box units; 0 for none
    Color outlineColor = Color::Black();
    Vec2 shadowOffset{0, 0}; ///< in box units, y up; a shadow is drawn when its colour's alpha is above 0
    float shadowSoftness = 0;
    Color shadowColor = Color::Clear();
    float pixelScale = 1;

    bool operator==(const TextLayoutSettings&) const = default;
};

/// One textured quad. Rect is in box coordinates: origin at the box's lower-left corner, y up (as Engine::Rect).
/// UVs are in 0..1 of the page, v down the page's rows: (u0, v0) belongs at the quad's top-left corner
/// (rect.x, rect.YMax()), (u1, v1) at its bottom-right corner.
struct TextQuad {
    Rect rect;
    float u0 = 0;
    float v0 = 0;
    float u1 = 0;
    float v1 = 0;
    int page = 0;
    Color color;
    std::uint32_t element = 0; ///< index into the RichText's elements, for effects that reveal letters in turn
};

/// Where to draw an inline sprite, in the same box coordinates.
struct TextSpriteQuad {
    std::string name;
    Rect rect;
    Color color;
    std::uint32_t element = 0;
};

/// One laid-out line: elements [begin, end) and its box.
struct TextLine {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    float baseline = 0;
    Rect rect;
};

struct TextLayoutResult {
    std::vector<TextQuad> quads; ///< in drawing order: the shadow pass, then the outline pass, then the glyphs
    std::vector<TextSpriteQuad> sprites;
    std::vector<TextLine> lines;
    std::vector<char32_t> missing; ///< code points no face of the font has, each once
    float fontSize = 0;            ///< the size used after shrinking
    Rect bounds;                   ///< the lines' boxes together
    bool fits = true;              ///< false when lines were cut, text spills out of the box, or a glyph is missing
};

/// Lays out rich text in a box and keeps the result, with what it was made from, so the caller can ask whether it
/// is still current. Reuses its buffers: laying out again allocates nothing once they have grown.
class TextLayout {
public:
    const TextLayoutResult& Layout(const RichText& text, const TextLayoutSettings& settings, GlyphAtlas& atlas);
    const TextLayoutResult& Result() const { return m_Result; }

    /// True when Layout with these arguments would give the same result: same text, settings and atlas generation.
    bool IsCurrent(const RichText& text, const TextLayoutSettings& settings, const GlyphAtlas& atlas) const;

private:
    /// Slack for float sums, so text measured exactly as wide as its box still fits.
    static constexpr float FIT_EPSILON = 0.01f;

    struct Measured {
        float advance = 0; ///< at size one, kerning with the previous glyph included
        float kerning = 0;
        float ascender = 0;
        float descender = 0;
        float lineHeight = 0;
        float scale = 1; ///< of the label's size
        std::uint32_t glyphIndex = 0;
        std::uint8_t face = 0;
        bool space = false;
        bool breakAfter = false;
        bool lineBreak = false;
    };

    struct LineInfo {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        float width = 0;
        float ascender = 0;
        float descender = 0;
        float lineHeight = 0;
    };

    void Measure(const RichText& text, const TextLayoutSettings& settings);
    /// Breaks lines at a size; returns whether they fit the box.
    bool BreakLines(float size, const TextLayoutSettings& settings);
    void Place(const RichText& text, const TextLayoutSettings& settings, GlyphAtlas& atlas);
    void CloseLine(std::uint32_t begin, std::uint32_t end, float size);
    void PlaceGlyphs(const RichText& text, const TextLayoutSettings& settings, GlyphAtlas& atlas, GlyphStyle style,
                     Vec2 offset, const Color* passColor);
    void AddMissing(char32_t codepoint);

    TextLayoutResult m_Result;
    std::vector<Measured> m_Measured;
    std::vector<LineInfo> m_Lines;
    std::size_t m_KeptLines = 0;
    FontMetrics m_BaseEm;
    bool m_HasMissing = false;
    bool m_HasResult = false;
    std::uint64_t m_TextFingerprint = 0;
    TextLayoutSettings m_Settings;
    const GlyphAtlas* m_Atlas = nullptr;
    std::uint64_t m_AtlasGeneration = 0;
};

} // namespace Engine
