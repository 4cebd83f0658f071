/*
 * Turns UTF-8 text into a flat list of glyphs, sprites and line breaks, each with a style index.
 * Assign resets the state, then runs Parse or ParsePlain, both of which send characters through
 * AddGlyph. VisibleText goes the other way, from elements to text.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace RichTextDetail {

constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;
constexpr char32_t OBJECT_REPLACEMENT = 0xFFFC;

// FNV-1a over the bytes, with the mode mixed into the start value so that the same text gives
// different results as markup and as plain.
std::uint64_t Fingerprint(std::string_view text, TextMode mode) {
    std::uint64_t hash = FNV_OFFSET ^ static_cast<std::uint64_t>(mode);
    for (char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * FNV_PRIME;
    }
    return hash;
}

std::pair<char, std::size_t> ReadEntity(std::string_view s) {
    constexpr std::pair<std::string_view, char> ENTITIES[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    for (const auto& [name, character] : ENTITIES) {
        if (s.starts_with(name)) {
            return {character, name.size()};
        }
    }
    // A length of 0 means no entity, and the caller then shows the '&' as a letter.
    return {0, 0};
}

} // namespace RichTextDetail

RichText::RichText(std::string_view text, TextMode mode) {
    Assign(text, mode);
}

void RichText::Assign(std::string_view text, TextMode mode) {
    m_Fingerprint = RichTextDetail::Fingerprint(text, mode);
    m_Elements.clear();
    // A glyph takes at least one byte, so the byte count is room enough for the glyphs.
    m_Elements.reserve(text.size());
    m_Styles.resize(1);
    // Style 0 is the default look, which elements use until a tag changes m_CurrentStyle.
    m_Styles.front() = RichStyle{};
    m_Sprites.clear();
    m_Open.clear();
    m_CurrentStyle = 0;
    if (mode == TextMode::Plain) {
        ParsePlain(text);
    } else {
        Parse(text);
    }
    m_Open.clear();
}

std::string RichText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            out += "&lt;";
        } else if (c == '&') {
            // Escaping '&' keeps a typed "&lt;" from turning into '<'. A '>' needs none, since
            // alone it is an ordinary letter.
            out += "&amp;";
        } else {
            out += c;
        }
    }
    return out;
}

void RichText::AddGlyph(char32_t codepoint) {
    // Dropping '\r' makes "\r\n" a single break.
    if (codepoint == '\r') {
        return;
    }
    if (codepoint == '\n') {
        m_Elements.push_back({RichElement::Kind::LineBreak, m_CurrentStyle, 0});
        return;
    }
    if (codepoint == '\t') {
        codepoint = ' ';
    }
    m_Elements.push_back({RichElement::Kind::Glyph, m_CurrentStyle, codepoint});
}

void RichText::ParsePlain(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        AddGlyph(DecodeUtf8(text, pos));
    }
}

void RichText::Parse(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] == '<') {
            // A tag ends at the first '>' with no '<' before it; anything else leaves the '<' as a letter.
            const auto end = text.find_first_of("<>", pos + 1);
            // If the tag is refused, pos stays put and only the '<' is added below; in "<<b>" the
            // second '<' still opens a tag.
            if (end != std::string_view::npos && text[end] == '>' && ReadTag(text.substr(pos + 1, end - pos - 1))) {
                pos = end + 1;
                continue;
            }
        } else if (text[pos] == '&') {
            const auto [character, length] = RichTextDetail::ReadEntity(text.substr(pos));
            if (length > 0) {
                // Added directly, so a decoded '<' cannot open a tag.
                AddGlyph(static_cast<char32_t>(character));
                pos += length;
                continue;
            }
        }
        AddGlyph(DecodeUtf8(text, pos));
    }
}

std::string RichText::VisibleText(std::size_t begin, std::size_t end) const {
    std::string out;
    // The bounds count elements, not bytes; clamping lets the default end mean everything.
    end = std::min(end, m_Elements.size());
    for (std::size_t i = begin; i < end; ++i) {
        const RichElement& element = m_Elements[i];
        switch (element.kind) {
        case RichElement::Kind::Glyph:
            AppendUtf8(out, element.value);
            break;
        case RichElement::Kind::Sprite:
            AppendUtf8(out, RichTextDetail::OBJECT_REPLACEMENT);
            break;
        case RichElement::Kind::LineBreak:
            out += '\n';
            break;
        }
    }
    return out;
}

} // namespace Engine
