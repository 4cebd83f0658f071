/*
 * Hands label text to RichText only when the text or mode differs, and lays it out on request if
 * the result is stale.
 */
#include "engine/text/TextBlock.h"

namespace Engine {

void TextBlock::SetText(std::string_view text, TextMode mode) {
    if (text == m_Source && mode == m_Mode) {
        return;
    }
    m_Source = text;
    m_Mode = mode;
    m_Rich.Assign(m_Source, m_Mode);
}

const TextLayoutResult& TextBlock::Layout(GlyphAtlas& atlas) {
    if (NeedsLayout(atlas)) {
        m_Layout.Layout(m_Rich, m_Settings, atlas);
    }
    return m_Layout.Result();
}

} // namespace Engine
