/*
 * Splits the measured elements into lines for one font size and reports whether they fit the box.
 * BreakLines decides where lines end and CloseLine totals each one into m_Lines, scaling Measure's
 * size-one figures. Only m_Lines changes, so another size can be tried straight after.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace Engine {

// Greedy breaking: a line ends after its last space or dash that fits, or mid-word when one word is too long.

void TextLayout::CloseLine(std::uint32_t begin, std::uint32_t end, float size) {
    LineInfo line{begin, end};
    // Trailing spaces stay in the line's range but not in its width, so they do not shift centred
    // or right-aligned text.
    std::uint32_t inked = end;
    while (inked > begin && m_Measured[inked - 1].space) {
        --inked;
    }
    for (std::uint32_t i = begin; i < end; ++i) {
        const Measured& m = m_Measured[i];
        if (i < inked) {
            line.width += (i > begin ? m.kerning : 0) + m.advance;
        }
        line.ascender = std::max(line.ascender, m.ascender);
        line.descender = std::min(line.descender, m.descender);
        line.lineHeight = std::max(line.lineHeight, m.lineHeight);
    }
    // An empty line, from an empty text or two breaks in a row, still needs a height, so it takes
    // the regular face's.
    if (begin == end) {
        line.ascender = m_BaseEm.ascender;
        line.descender = m_BaseEm.descender;
        line.lineHeight = m_BaseEm.lineHeight;
    }
    line.width *= size;
    line.ascender *= size;
    line.descender *= size;
    line.lineHeight *= size;
    m_Lines.push_back(line);
}

bool TextLayout::BreakLines(float size, const TextLayoutSettings& settings) {
    constexpr auto NONE = UINT32_MAX;
    m_Lines.clear();
    const float width = settings.boxSize.x + FIT_EPSILON;
    const auto count = static_cast<std::uint32_t>(m_Measured.size());
    std::uint32_t lineStart = 0;
    std::uint32_t lastBreak = NONE;
    float x = 0;
    for (std::uint32_t i = 0; i < count;) {
        const Measured& m = m_Measured[i];
        if (m.lineBreak) {
            CloseLine(lineStart, i, size);
            lineStart = ++i;
            lastBreak = NONE;
            x = 0;
            continue;
        }
        const float advance = ((i > lineStart ? m.kerning : 0) + m.advance) * size;
        // Needing i > lineStart puts at least one element on a wrapped line, so the loop moves on
        // even in a very narrow box. With 5-wide glyphs in a box of 22, "ab cd" overflows at d
        // (25) and goes back to break after the space.
        if (settings.wrap && i > lineStart && !m.space && x + advance > width) {
            // Break after the last space or dash; a word longer than the line breaks where it overflows.
            const std::uint32_t end = lastBreak != NONE ? lastBreak + 1 : i;
            CloseLine(lineStart, end, size);
            lineStart = i = end;
            lastBreak = NONE;
            x = 0;
            continue;
        }
        x += advance;
        if (m.breakAfter) {
            lastBreak = i;
        }
        ++i;
    }
    CloseLine(lineStart, count, size);

    float height = 0;
    float widest = 0;
    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
        // The last line adds no spacing: three 50-high lines at spacing 1.5 take 75 + 75 + 50 =
        // 200.
        height += i + 1 < m_Lines.size() ? m_Lines[i].lineHeight * settings.lineSpacing : m_Lines[i].lineHeight;
        widest = std::max(widest, m_Lines[i].width);
    }
    return widest <= width && height <= settings.boxSize.y + FIT_EPSILON;
}

} // namespace Engine
