#pragma once

#include "engine/text/TextLayout.h"

#include <string>
#include <string_view>

namespace Engine {

/// A label's text, settings and layout together: it lays out again only when one of them, or the atlas, changed.
class TextBlock {
public:
    void SetText(std::string_view text, TextMode mode = TextMode::Markup);
    const std::string& Text() const { return m_Source; }
    const RichText& Rich() const { return m_Rich; }

    void SetSettings(const TextLayoutSettings& settings) { m_Settings = settings; }
    const TextLayoutSettings& Settings() const { return m_Settings; }

    bool NeedsLayout(const GlyphAtlas& atlas) const { return !m_Layout.IsCurrent(m_Rich, m_Settings, atlas); }
    /// The current layout, made now if anything changed since the last one.
    const TextLayoutResult& Layout(GlyphAtlas& atlas);

private:
    std::string m_Source;
    TextMode m_Mode = TextMode::Markup;
    RichText m_Rich;
    TextLayoutSettings m_Settings;
    TextLayout m_Layout;
};

} // namespace Engine
