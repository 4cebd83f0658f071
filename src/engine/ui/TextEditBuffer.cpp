/*
 * Keeps the text being edited as whole code points, with a caret and an anchor that mark the
 * selection between them in either order, and a UTF-8 copy in step. New text enters through
 * Insert, which filters each character by the content type, adjusts its case and keeps to the
 * limit. Edits change the code points first and then call Rebuild to renew the copy.
 */
#include "engine/ui/TextEditBuffer.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace Engine {
namespace TextEditChars {

constexpr char32_t FIRST_PRINTABLE = 0x20;
constexpr char32_t DELETE_CONTROL = 0x7F;
constexpr char32_t LAST_C1_CONTROL = 0x9F;
constexpr char32_t FIRST_LATIN1_LETTER = 0xC0;
constexpr char32_t LATIN1_MULTIPLY = 0xD7;
constexpr char32_t LATIN1_DIVIDE = 0xF7;
constexpr char32_t LATIN1_LOWER_FIRST = 0xE0;
constexpr char32_t LATIN1_LOWER_LAST = 0xFE;
constexpr char32_t CASE_STEP = 0x20;

bool IsPrintable(char32_t c) {
    // Leaves out 0x00 to 0x1F and 0x7F to 0x9F, so tabs and line breaks never enter the text.
    return c >= FIRST_PRINTABLE && c != DELETE_CONTROL && (c < DELETE_CONTROL || c > LAST_C1_CONTROL);
}

bool IsLetter(char32_t c) {
    // Letters beyond ASCII are taken as they come: names are written in six languages.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= FIRST_LATIN1_LETTER && c != LATIN1_MULTIPLY && c != LATIN1_DIVIDE);
}

char32_t ToUpper(char32_t c) {
    // Capitals in these ranges lie 0x20 below their small letters: 0xE9 becomes 0xC9. The division
    // sign is left out because the step would turn it into the multiplication sign. Letters of
    // other scripts come back unchanged.
    if ((c >= 'a' && c <= 'z') || (c >= LATIN1_LOWER_FIRST && c <= LATIN1_LOWER_LAST && c != LATIN1_DIVIDE)) {
        return c - CASE_STEP;
    }
    return c;
}

} // namespace TextEditChars

void TextEditBuffer::SetText(std::string_view utf8) {
    m_Chars.clear();
    m_Caret = 0;
    m_Anchor = 0;
    Insert(utf8);
    m_Anchor = m_Caret = m_Chars.size();
    Rebuild();
}

void TextEditBuffer::SetContentType(InputContentType type) {
    m_ContentType = type;
    // Passing the text through Insert again drops what the new type refuses: "12a" becomes "12" as
    // an Integer. A copy is passed because Rebuild rewrites m_Text.
    SetText(std::string(m_Text));
}

void TextEditBuffer::SetCharacterLimit(int limit) {
    // Zero means no limit, and negative limits become zero. The limit counts code points and not
    // bytes, and longer text loses its end.
    m_Limit = std::max(0, limit);
    SetText(std::string(m_Text));
}

// The caret counts code points, so the text before it is encoded to find the byte: after "a" and a
// two-byte letter, caret 2 is byte 3.
std::size_t TextEditBuffer::CaretByte() const {
    std::string before;
    for (std::size_t i = 0; i < m_Caret; ++i) {
        AppendUtf8(before, m_Chars[i]);
    }
    return before.size();
}

std::string TextEditBuffer::SelectedText() const {
    std::string out;
    for (std::size_t i = std::min(m_Caret, m_Anchor); i < std::max(m_Caret, m_Anchor); ++i) {
        AppendUtf8(out, m_Chars[i]);
    }
    return out;
}

void TextEditBuffer::SelectAll() {
    m_Anchor = 0;
    m_Caret = m_Chars.size();
}

void TextEditBuffer::MoveCaret(std::size_t index, bool extend) {
    m_Caret = std::min(index, m_Chars.size());
    if (!extend) {
        m_Anchor = m_Caret;
    }
}

bool TextEditBuffer::Accepts(char32_t c, std::size_t at) const {
    using namespace TextEditChars;
    if (!IsPrintable(c)) {
        return false;
    }
    switch (m_ContentType) {
    case InputContentType::Integer:
        if (c == '-') {
            // A minus may only come first, and only once.
            return at == 0 && (m_Chars.empty() || m_Chars.front() != '-');
        }
        // Refuses a digit put before a minus, which would turn "-5" into "3-5".
        return c >= '0' && c <= '9' && !(at == 0 && !m_Chars.empty() && m_Chars.front() == '-');
    case InputContentType::Name: {
        // The start of the text counts as following a space, so a name cannot open with an
        // apostrophe or a hyphen.
        const char32_t before = at > 0 ? m_Chars[at - 1] : U' ';
        const char32_t after = at < m_Chars.size() ? m_Chars[at] : U'\0';
        if (c == ' ') {
            // A space at the end passes, since the next word is still to be typed; a second one
            // beside it does not.
            return at > 0 && before != ' ' && after != ' ';
        }
        return IsLetter(c) || ((c == '\'' || c == '-') && at > 0 && before != ' ');
    }
    default:
        return true;
    }
}

char32_t TextEditBuffer::Adjust(char32_t c, std::size_t at) const {
    // Capitalizes the first letter of each word, so "anna maria" becomes "Anna Maria"; a letter
    // after a hyphen stays as typed.
    if (m_ContentType == InputContentType::Name && (at == 0 || m_Chars[at - 1] == ' ')) {
        return TextEditChars::ToUpper(c);
    }
    return c;
}

// Leaves the UTF-8 copy stale, so the callers here run Rebuild afterwards.
bool TextEditBuffer::DeleteSelection() {
    if (!HasSelection()) {
        return false;
    }
    const std::size_t from = std::min(m_Caret, m_Anchor);
    m_Chars.erase(from, std::max(m_Caret, m_Anchor) - from);
    m_Caret = m_Anchor = from;
    return true;
}

bool TextEditBuffer::Insert(std::string_view utf8) {
    // The selection goes before the limit is tested, so typing over it works in a full text.
    // Removing it counts as a change even if no new character is accepted.
    bool changed = DeleteSelection();
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = DecodeUtf8(utf8, pos);
        if (m_Limit > 0 && m_Chars.size() >= static_cast<std::size_t>(m_Limit)) {
            break;
        }
        if (!Accepts(c, m_Caret)) {
            // A refused character is skipped and the rest still goes in, so pasting "1a2" into an
            // Integer gives "12"; reaching the limit ends the paste.
            continue;
        }
        m_Chars.insert(m_Caret, 1, Adjust(c, m_Caret));
        ++m_Caret;
        changed = true;
    }
    m_Anchor = m_Caret;
    Rebuild();
    return changed;
}

bool TextEditBuffer::Backspace() {
    if (!DeleteSelection()) {
        if (m_Caret == 0) {
            return false;
        }
        // The caret steps back first, so that it names the character to erase.
        m_Chars.erase(--m_Caret, 1);
        m_Anchor = m_Caret;
    }
    Rebuild();
    return true;
}

bool TextEditBuffer::Delete() {
    if (!DeleteSelection()) {
        if (m_Caret >= m_Chars.size()) {
            return false;
        }
        // The caret stays, as the following text slides up to it.
        m_Chars.erase(m_Caret, 1);
    }
    Rebuild();
    return true;
}

// The index is unsigned, so a step back from 0 would wrap to a huge number, which MoveCaret would
// clamp to the end of the text; hence the test for 0.
void TextEditBuffer::Left() {
    // With a selection the caret goes to its start, as in every text box.
    MoveCaret(HasSelection() ? std::min(m_Caret, m_Anchor) : (m_Caret > 0 ? m_Caret - 1 : 0));
}

void TextEditBuffer::Right() {
    // A step past the end is cut back by MoveCaret.
    MoveCaret(HasSelection() ? std::max(m_Caret, m_Anchor) : m_Caret + 1);
}

void TextEditBuffer::Rebuild() {
    m_Text.clear();
    for (const char32_t c : m_Chars) {
        AppendUtf8(m_Text, c);
    }
}

} // namespace Engine
