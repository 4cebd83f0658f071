#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TextMode {
    Markup, ///< tags and the entities &lt; &gt; &amp; are read
    Plain,  ///< every character is shown as it is (names that players type)
};

/// The look of a run of text as tags set it; what a tag leaves unset comes from the label.
struct RichStyle {
    std::optional<Color> color;
    bool bold = false;
    float size = 0;      ///< from <size=N>, in the label's units; 0 when not set
    float sizeScale = 1; ///< from <size=N%>

    bool operator==(const RichStyle&) const = default;
};

/// A picture that flows with the text, named for the renderer to look up.
struct RichSprite {
    std::string name;
    float aspect = 1; ///< width over height; the height is the line's
};

struct RichElement {
    enum class Kind : std::uint8_t { Glyph, Sprite, LineBreak };
    Kind kind = Kind::Glyph;
    std::uint16_t style = 0; ///< index into Styles()
    char32_t value = 0;      ///< the code point of a glyph, or the index of a sprite in Sprites()
};

/// Text split into glyphs, inline sprites and line breaks, each with a style. Understands <color=#RRGGBB[AA]>,
/// <b>, <size=N> or <size=N%>, <sprite name="x" [aspect=A]>, <br>, and their closing tags; a tag it cannot read,
/// or a closing tag with nothing open, is shown as written. A line feed in the text also breaks the line.
class RichText {
public:
    RichText() = default;
    explicit RichText(std::string_view text, TextMode mode = TextMode::Markup);
    /// Reads new text into the lists this one already holds, so that a label whose text changes often (a clock)
    /// takes no memory once the lists have grown to its longest text.
    void Assign(std::string_view text, TextMode mode = TextMode::Markup);

    /// Makes text safe to put inside markup: it will show exactly as given.
    static std::string Escape(std::string_view text);

    const std::vector<RichElement>& Elements() const { return m_Elements; }
    const std::vector<RichStyle>& Styles() const { return m_Styles; }
    const std::vector<RichSprite>& Sprites() const { return m_Sprites; }
    /// The glyphs and sprites back as plain UTF-8 (sprites as U+FFFC, breaks as '\n'), for tests and logs.
    std::string VisibleText(std::size_t begin = 0, std::size_t end = SIZE_MAX) const;
    /// Changes when the source or the mode does; layouts compare it to know when to lay out again.
    std::uint64_t Fingerprint() const { return m_Fingerprint; }

private:
    void Parse(std::string_view text);
    void ParsePlain(std::string_view text);
    bool ReadTag(std::string_view tag);
    void AddGlyph(char32_t codepoint);
    void RestyleFromStack();

    struct OpenTag {
        enum class Kind : std::uint8_t { Color, Bold, Size } kind;
        Color color;
        float size = 0;
        float sizeScale = 1;
    };
    bool Close(OpenTag::Kind kind);

    std::vector<RichElement> m_Elements;
    std::vector<RichStyle> m_Styles{RichStyle{}};
    std::vector<RichSprite> m_Sprites;
    std::vector<OpenTag> m_Open;
    std::uint16_t m_CurrentStyle = 0;
    std::uint64_t m_Fingerprint = 0;
};

} // namespace Engine
