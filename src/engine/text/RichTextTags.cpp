/*
 * Turns the inside of a markup tag into changes on a RichText. ReadTag checks a tag in full before
 * it changes anything, so a false return leaves the object as it was. Style tags go onto the
 * m_Open stack, or off it through Close, and RestyleFromStack then works out m_CurrentStyle from
 * what is still open. Line breaks and sprites become elements at once, carrying the style index
 * current at that moment.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace RichTextTagDetail {

constexpr float MAX_TAG_SIZE = 1000;
constexpr float PERCENT = 100;
constexpr float MAX_ASPECT = 16;
constexpr float CHANNEL_MAX = 255;
constexpr std::size_t RGB_DIGITS = 6;
constexpr std::size_t RGBA_DIGITS = 8;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// The whole view must be a number above zero: "12px" fails because parsing stops early, and
// writing the test as !(value > 0) turns away NaN along with zero and negatives.
std::optional<float> ParseNumber(std::string_view s) {
    float value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc{} || end != s.data() + s.size() || !(value > 0)) {
        return std::nullopt;
    }
    return value;
}

// "#FF8000" gives 1, 128/255 (about 0.5), 0 and, with no alpha digits, alpha 1.
std::optional<Color> ParseHexColor(std::string_view s) {
    if (s.empty() || s.front() != '#') {
        return std::nullopt;
    }
    s.remove_prefix(1);
    if (s.size() != RGB_DIGITS && s.size() != RGBA_DIGITS) {
        return std::nullopt;
    }
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(s.data() + 2 * i, s.data() + 2 * i + 2, value, 16);
        // A pair such as "1G" parses as 1 without an error, so the end position is checked too.
        if (error != std::errc{} || end != s.data() + 2 * i + 2) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / CHANNEL_MAX;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// Splits `key=value key="value"` pairs; false on anything else.
template <class Visit> bool ForEachAttribute(std::string_view s, Visit&& visit) {
    s = Trim(s);
    while (!s.empty()) {
        const auto equals = s.find('=');
        if (equals == std::string_view::npos) {
            return false;
        }
        const std::string_view key = Trim(s.substr(0, equals));
        s = Trim(s.substr(equals + 1));
        std::string_view value;
        if (!s.empty() && s.front() == '"') {
            const auto close = s.find('"', 1);
            if (close == std::string_view::npos) {
                return false;
            }
            value = s.substr(1, close - 1);
            s = s.substr(close + 1);
        } else {
            const auto space = s.find(' ');
            value = s.substr(0, space);
            s = space == std::string_view::npos ? std::string_view{} : s.substr(space);
        }
        if (key.empty() || !visit(key, value)) {
            return false;
        }
        s = Trim(s);
    }
    return true;
}

/// Reads "&lt;", "&gt;" or "&amp;" at the start of `s`; returns the character and the length read.

} // namespace RichTextTagDetail

bool RichText::ReadTag(std::string_view tag) {
    using namespace RichTextTagDetail;
    using Kind = OpenTag::Kind;
    if (tag.empty() || tag.front() == ' ' || tag.front() == '\t') {
        return false;
    }
    if (tag == "b") {
        m_Open.push_back({Kind::Bold});
    } else if (tag == "/b") {
        return Close(Kind::Bold);
    } else if (tag == "/color") {
        return Close(Kind::Color);
    } else if (tag == "/size") {
        return Close(Kind::Size);
    } else if (tag == "br" || tag == "br/" || tag == "br /") {
        m_Elements.push_back({RichElement::Kind::LineBreak, m_CurrentStyle, 0});
        return true;
    } else if (tag.starts_with("color=")) {
        const auto color = ParseHexColor(Trim(tag.substr(6)));
        if (!color) {
            return false;
        }
        m_Open.push_back({Kind::Color, *color});
    } else if (tag.starts_with("size=")) {
        std::string_view value = Trim(tag.substr(5));
        const bool percent = value.ends_with('%');
        if (percent) {
            value.remove_suffix(1);
        }
        const auto number = ParseNumber(value);
        // The limit applies before the division, so the largest percentage, 1000%, is a scale of
        // 10.
        if (!number || *number > MAX_TAG_SIZE) {
            return false;
        }
        OpenTag open{Kind::Size};
        (percent ? open.sizeScale : open.size) = percent ? *number / PERCENT : *number;
        m_Open.push_back(open);
    } else if (tag.starts_with("sprite ")) {
        // Dropped before the split, or the slash in "sprite name=coin/" would end up in the name.
        if (tag.ends_with('/')) {
            tag.remove_suffix(1);
        }
        RichSprite sprite;
        const bool read = ForEachAttribute(tag.substr(7), [&sprite](std::string_view key, std::string_view value) {
            if (key == "name" && !value.empty()) {
                sprite.name = value;
                return true;
            }
            if (key == "aspect") {
                const auto aspect = ParseNumber(value);
                sprite.aspect = aspect ? std::min(*aspect, MAX_ASPECT) : 0;
                return aspect.has_value();
            }
            return false;
        });
        // An empty attribute list counts as read, so the name has to be checked separately.
        if (!read || sprite.name.empty()) {
            return false;
        }
        // The element's value is the index the sprite is about to get, so it is taken before the
        // push below.
        m_Elements.push_back({RichElement::Kind::Sprite, m_CurrentStyle, static_cast<char32_t>(m_Sprites.size())});
        m_Sprites.push_back(std::move(sprite));
        return true;
    } else {
        return false;
    }
    RestyleFromStack();
    return true;
}

// Removes the innermost open tag of this kind even when others were opened after it: with bold
// then colour open, closing bold leaves the colour.
bool RichText::Close(OpenTag::Kind kind) {
    const auto open = std::find_if(m_Open.rbegin(), m_Open.rend(), [kind](const OpenTag& t) { return t.kind == kind; });
    if (open == m_Open.rend()) {
        return false;
    }
    // A reverse iterator's base() points one element further on; stepping once first lands on the
    // tag itself.
    m_Open.erase(std::next(open).base());
    RestyleFromStack();
    return true;
}

// Builds the style anew from the outermost tag inwards, so inner tags win and closing one brings
// back what it covered. Sizes replace each other rather than multiply: 50% inside 50% is still
// 0.5.
void RichText::RestyleFromStack() {
    using Kind = OpenTag::Kind;
    RichStyle style;
    for (const OpenTag& open : m_Open) {
        switch (open.kind) {
        case Kind::Bold:
            style.bold = true;
            break;
        case Kind::Color:
            style.color = open.color;
            break;
        case Kind::Size:
            style.size = open.size;
            style.sizeScale = open.sizeScale;
            break;
        }
    }
    // Equal styles share one entry, so a second bold word reuses the first one's index; the cap
    // keeps indices within 16 bits.
    const auto existing = std::find(m_Styles.begin(), m_Styles.end(), style);
    if (existing != m_Styles.end()) {
        m_CurrentStyle = static_cast<std::uint16_t>(existing - m_Styles.begin());
    } else if (m_Styles.size() < UINT16_MAX) {
        m_CurrentStyle = static_cast<std::uint16_t>(m_Styles.size());
        m_Styles.push_back(style);
    }
}

} // namespace Engine
