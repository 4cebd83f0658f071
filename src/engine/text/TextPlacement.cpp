/*
 * Turns the broken lines into positioned quads and sprites. Place stacks the kept lines down from
 * the top of the box, then runs PlaceGlyphs up to three times over the same lines, for shadow,
 * outline and glyphs. PlaceGlyphs walks a pen along each line, reading the measurements by element
 * index, and asks the atlas for the bitmaps. It relies on m_Result.fontSize being the size the
 * lines were broken at.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace TextPlacementDetail {

// Keeps the divisions by scale away from zero when pixelScale is zero or negative.
constexpr float MIN_PIXEL_SCALE = 1e-3f;

// The callers cast enums to align, so those must keep the order start, middle, end. Room is
// negative when text overflows: centred, -20 gives -10, spilling equally on both sides.
float AlignOffset(float room, int align) {
    return align == 0 ? 0 : (align == 1 ? room / 2 : room);
}

} // namespace TextPlacementDetail

void TextLayout::Place(const RichText& text, const TextLayoutSettings& settings, GlyphAtlas& atlas) {
    using namespace TextPlacementDetail;
    // Layout may call this again after an eviction, so the earlier quads must go first. The
    // missing list stays, since Measure fills it and is not run again.
    m_Result.quads.clear();
    m_Result.sprites.clear();
    m_Result.lines.clear();

    // Lines from the top of the box down; y grows up, so the first line's top is the box height less the margin.
    float blockHeight = 0;
    for (std::size_t i = 0; i < m_KeptLines; ++i) {
        blockHeight += i + 1 < m_KeptLines ? m_Lines[i].lineHeight * settings.lineSpacing : m_Lines[i].lineHeight;
    }
    const float boxHeight = settings.boxSize.y;
    float lineTop = boxHeight - AlignOffset(boxHeight - blockHeight, static_cast<int>(settings.vertical));
    const float scale = std::max(MIN_PIXEL_SCALE, settings.pixelScale);
    Rect bounds;
    for (std::size_t i = 0; i < m_KeptLines; ++i) {
        const LineInfo& info = m_Lines[i];
        // Spare line height is split evenly above and below. Height 50, ascender 35 and descender
        // -10 leave 5, so the baseline lies 37.5 under the line's top before rounding.
        const float gap = std::max(0.0f, info.lineHeight - (info.ascender - info.descender));
        TextLine line;
        line.begin = info.begin;
        line.end = info.end;
        // Snapped to whole screen pixels: at scale 2, 10.3 becomes 21 pixels, which is 10.5.
        line.baseline = std::round((lineTop - gap / 2 - info.ascender) * scale) / scale;
        const float x = AlignOffset(settings.boxSize.x - info.width, static_cast<int>(settings.horizontal));
        line.rect = {x, lineTop - info.lineHeight, info.width, info.lineHeight};
        bounds = i == 0 ? line.rect
                        : Rect{std::min(bounds.x, line.rect.x), line.rect.y,
                               std::max(bounds.XMax(), line.rect.XMax()) - std::min(bounds.x, line.rect.x),
                               bounds.YMax() - line.rect.y};
        m_Result.lines.push_back(line);
        lineTop -= info.lineHeight * settings.lineSpacing;
    }
    m_Result.bounds = bounds;

    const float labelAlpha = settings.color.a;
    if (settings.shadowColor.a > 0) {
        // The shadow takes the outline's width too, so it matches the outlined shape; its alpha is
        // multiplied by the label's, so they fade together.
        const GlyphStyle shadow{settings.outlineWidth * scale,
                                static_cast<int>(std::lround(settings.shadowSoftness * scale))};
        const Color color = settings.shadowColor.WithAlpha(settings.shadowColor.a * labelAlpha);
        PlaceGlyphs(text, settings, atlas, shadow, settings.shadowOffset, &color);
    }
    if (settings.outlineWidth > 0) {
        const Color color = settings.outlineColor.WithAlpha(settings.outlineColor.a * labelAlpha);
        PlaceGlyphs(text, settings, atlas, GlyphStyle{settings.outlineWidth * scale, 0}, {}, &color);
    }
    PlaceGlyphs(text, settings, atlas, GlyphStyle{}, {}, nullptr);
}

void TextLayout::PlaceGlyphs(const RichText& text, const TextLayoutSettings& settings, GlyphAtlas& atlas,
                             GlyphStyle style, Vec2 offset, const Color* passColor) {
    const float scale = std::max(TextPlacementDetail::MIN_PIXEL_SCALE, settings.pixelScale);
    const float size = m_Result.fontSize;
    const Font& font = *settings.font;
    const auto& elements = text.Elements();
    for (const TextLine& line : m_Result.lines) {
        float pen = line.rect.x;
        for (std::uint32_t i = line.begin; i < line.end; ++i) {
            const Measured& m = m_Measured[i];
            const RichElement& element = elements[i];
            pen += (i > line.begin ? m.kerning : 0) * size;
            // Only the drawn position is rounded; pen keeps its fraction, so rounding errors do
            // not add up along the line.
            const float penPixels = std::round(pen * scale);
            // Sprites are added in the last pass only, the one without a pass colour, so each
            // appears once.
            if (element.kind == RichElement::Kind::Sprite && passColor == nullptr) {
                const float bottom = line.baseline + m.descender * size;
                const float height = (m.ascender - m.descender) * size;
                m_Result.sprites.push_back({text.Sprites()[element.value].name,
                                            {penPixels / scale, bottom, m.advance * size, height},
                                            Color::White().WithAlpha(settings.color.a),
                                            i});
            } else if (element.kind == RichElement::Kind::Glyph && !m.space) {
                const float shownPixels = size * m.scale * scale;
                const int bucket = GlyphAtlas::BucketPixelSize(shownPixels);
                FontFace& face = font.Face(m.face == 1 ? FontStyle::Bold : FontStyle::Regular);
                const AtlasGlyph glyph = atlas.Find(face, m.glyphIndex, bucket, style);
                if (!glyph.Empty()) {
                    // The bitmap was drawn at the bucket's size; stretch it by what the bucket rounded away.
                    const float stretch = shownPixels / static_cast<float>(bucket);
                    const float left = penPixels + glyph.left * stretch;
                    const float top = std::round(line.baseline * scale) + glyph.top * stretch;
                    const float width = glyph.rect.width * stretch;
                    const float height = glyph.rect.height * stretch;
                    const AtlasPage& page = atlas.Page(glyph.page);
                    const auto pageWidth = static_cast<float>(page.Width());
                    const auto pageHeight = static_cast<float>(page.Height());
                    TextQuad quad;
                    // glyph.top counts up from the baseline, so the quad's lower edge is top less
                    // height.
                    quad.rect = {left / scale + offset.x, (top - height) / scale + offset.y, width / scale,
                                 height / scale};
                    quad.u0 = static_cast<float>(glyph.rect.x) / pageWidth;
                    quad.v0 = static_cast<float>(glyph.rect.y) / pageHeight;
                    quad.u1 = static_cast<float>(glyph.rect.x + glyph.rect.width) / pageWidth;
                    quad.v1 = static_cast<float>(glyph.rect.y + glyph.rect.height) / pageHeight;
                    quad.page = glyph.page;
                    if (passColor != nullptr) {
                        quad.color = *passColor;
                    } else {
                        const auto& tagColor = text.Styles()[element.style].color;
                        const Color base = tagColor ? *tagColor : settings.color;
                        // settings.color already holds the label's alpha, so only a tag's colour
                        // is multiplied by it; otherwise an alpha of 0.5 would count twice and
                        // give 0.25.
                        quad.color = base.WithAlpha(base.a * (tagColor ? settings.color.a : 1));
                    }
                    quad.element = i;
                    m_Result.quads.push_back(quad);
                }
            }
            // Spaces and empty bitmaps draw nothing but still move the pen.
            pen += m.advance * size;
        }
    }
}

} // namespace Engine
