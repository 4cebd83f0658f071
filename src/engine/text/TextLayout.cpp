/*
 * Lays out rich text in three stages: Measure sizes the elements once, at a font size of one;
 * BreakLines uses those figures to split lines at each size tried; Place makes quads from the
 * lines left in m_Lines. Trying another size therefore needs no new measuring, but the last
 * BreakLines call must be for the size finally used. The inputs are remembered with the result so
 * that IsCurrent can compare them.
 */
#include "engine/text/TextLayout.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace TextLayoutDetail {

constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;
constexpr char32_t ZERO_WIDTH_SPACE = 0x200B;
constexpr char32_t HYPHEN_FIRST = 0x2010; // hyphen .. em dash
constexpr char32_t HYPHEN_LAST = 0x2014;

bool IsSpace(char32_t c) {
    return c == ' ' || c == IDEOGRAPHIC_SPACE;
}

bool BreaksAfter(char32_t c) {
    return IsSpace(c) || c == '-' || c == ZERO_WIDTH_SPACE || (c >= HYPHEN_FIRST && c <= HYPHEN_LAST);
}

// Sizes become factors of the label's size, so they shrink along with it: size=60 in a 40 label
// gives 1.5, and at a best-fit size of 20 it shows as 30.
float StyleScale(const RichStyle& style, float labelSize) {
    return style.size > 0 ? style.size / labelSize : style.sizeScale;
}

} // namespace TextLayoutDetail

bool TextLayout::IsCurrent(const RichText& text, const TextLayoutSettings& settings, const GlyphAtlas& atlas) const {
    return m_HasResult && m_TextFingerprint == text.Fingerprint() && m_Atlas == &atlas &&
           m_AtlasGeneration == atlas.Generation() && m_Settings == settings;
}

const TextLayoutResult& TextLayout::Layout(const RichText& text, const TextLayoutSettings& settings,
                                           GlyphAtlas& atlas) {
    m_Result.quads.clear();
    m_Result.sprites.clear();
    m_Result.lines.clear();
    m_Result.missing.clear();
    m_Result.bounds = {};
    m_Result.fontSize = settings.fontSize;
    m_Result.fits = false;
    // Recorded before the early return below, so a label without a font counts as current, and a
    // caller that asks IsCurrent first does not log the error again until something changes.
    m_HasResult = true;
    m_TextFingerprint = text.Fingerprint();
    m_Settings = settings;
    m_Atlas = &atlas;
    m_AtlasGeneration = atlas.Generation();
    if (settings.font == nullptr || !(settings.fontSize > 0)) {
        Log::Error("Text: a label has no font or no size");
        return m_Result;
    }

    Measure(text, settings);
    const float wanted = settings.fontSize;
    const float smallest =
        settings.bestFit && settings.minFontSize > 0 ? std::min(settings.minFontSize, wanted) : wanted;
    float size = wanted;
    bool fitsBox = BreakLines(wanted, settings);
    if (!fitsBox && smallest < wanted) {
        fitsBox = BreakLines(smallest, settings);
        size = smallest;
        if (fitsBox) {
            // Sizes smallest + k * step: k = 0 fits, the wanted size does not; find the largest k that fits.
            const float step = settings.fitStep > 0 ? settings.fitStep : 1;
            int low = 0;
            // Wanted 40, smallest 20 and step 3 give high = 7, whose size 41 would be capped to
            // 40, already known not to fit. The search tries only steps 1 to 6, at most 38.
            int high = static_cast<int>(std::ceil((wanted - smallest) / step));
            while (high - low > 1) {
                const int middle = (low + high) / 2;
                if (BreakLines(std::min(wanted, smallest + middle * step), settings)) {
                    low = middle;
                } else {
                    high = middle;
                }
            }
            size = std::min(wanted, smallest + low * step);
            // The last size probed may not be the one chosen, and m_Lines holds whatever was
            // broken last.
            BreakLines(size, settings);
        }
    }
    m_Result.fontSize = size;

    // Keep the lines that fit in the box; the first always stays.
    m_KeptLines = m_Lines.size();
    if (settings.clipLines) {
        float bottom = 0;
        for (std::size_t i = 0; i < m_Lines.size(); ++i) {
            // bottom is the top edge of line i, measured down from the first line: with 50-high
            // lines, spacing 1.5 and a box 100 high, the second spans 75 to 125 and is cut.
            bottom += i == 0 ? 0 : m_Lines[i - 1].lineHeight * settings.lineSpacing;
            if (i > 0 && bottom + m_Lines[i].lineHeight > settings.boxSize.y + FIT_EPSILON) {
                m_KeptLines = i;
                break;
            }
        }
    }
    const bool allLinesKept = m_KeptLines == m_Lines.size();

    // Glyphs evicted while placing would leave stale quads: place again against the new generation.
    constexpr int MAX_PLACEMENTS = 3;
    for (int attempt = 0; attempt < MAX_PLACEMENTS; ++attempt) {
        const std::uint64_t generation = atlas.Generation();
        Place(text, settings, atlas);
        if (atlas.Generation() == generation) {
            break;
        }
    }
    // Placing can itself move the generation on; keeping the value from the start would make
    // IsCurrent false straight away.
    m_AtlasGeneration = atlas.Generation();
    m_Result.fits = fitsBox && allLinesKept && !m_HasMissing;
    return m_Result;
}

void TextLayout::Measure(const RichText& text, const TextLayoutSettings& settings) {
    using namespace TextLayoutDetail;
    const Font& font = *settings.font;
    FontFace& regular = font.Face(FontStyle::Regular);
    m_BaseEm = regular.Metrics(1);
    m_HasMissing = false;
    const auto& elements = text.Elements();
    m_Measured.resize(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const RichElement& element = elements[i];
        const RichStyle& style = text.Styles()[element.style];
        Measured& m = m_Measured[i];
        m = Measured{};
        m.scale = StyleScale(style, settings.fontSize);
        m.face = style.bold && font.HasStyle(FontStyle::Bold) ? 1 : 0;
        FontFace* face = &font.Face(m.face == 1 ? FontStyle::Bold : FontStyle::Regular);
        switch (element.kind) {
        case RichElement::Kind::LineBreak:
            m.lineBreak = true;
            break;
        case RichElement::Kind::Sprite: {
            // With ascender 0.8, descender -0.2, scale 1.5 and aspect 2, the height is 1.5 and the
            // advance 3.
            const float height = (m_BaseEm.ascender - m_BaseEm.descender) * m.scale;
            m.advance = height * text.Sprites()[element.value].aspect;
            break;
        }
        case RichElement::Kind::Glyph: {
            const char32_t c = element.value;
            const GlyphMetrics* glyph = &face->Glyph(c);
            // Glyph index 0 means the face lacks the character; bold then falls back to regular
            // for this one glyph.
            if (glyph->index == 0 && m.face == 1 && regular.HasGlyph(c)) {
                m.face = 0;
                face = &regular;
                glyph = &face->Glyph(c);
            }
            if (glyph->index == 0) {
                AddMissing(c);
            }
            m.glyphIndex = glyph->index;
            m.advance = glyph->advance * m.scale;
            m.space = IsSpace(c);
            m.breakAfter = BreaksAfter(c);
            // Kerning is looked up only between glyphs of the same face and scale. It stays apart
            // from the advance because a line's first glyph must not use it.
            if (i > 0 && elements[i - 1].kind == RichElement::Kind::Glyph) {
                const Measured& previous = m_Measured[i - 1];
                if (previous.face == m.face && previous.scale == m.scale) {
                    m.kerning = face->KerningByIndex(previous.glyphIndex, m.glyphIndex) * m.scale;
                }
            }
            break;
        }
        }
        // Taken after the fallback, so line heights follow the face really used.
        const FontMetrics em = face->Metrics(m.scale);
        m.ascender = em.ascender;
        m.descender = em.descender;
        m.lineHeight = em.lineHeight;
    }
}

void TextLayout::AddMissing(char32_t codepoint) {
    m_HasMissing = true;
    if (std::find(m_Result.missing.begin(), m_Result.missing.end(), codepoint) == m_Result.missing.end()) {
        m_Result.missing.push_back(codepoint);
    }
}

} // namespace Engine
