#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"

namespace Engine {

/// Which characters a single-line field takes.
enum class InputContentType {
    /// Any printable character.
    Standard,
    /// Digits, with a minus sign in front.
    Integer,
    /// Letters, spaces, apostrophes and hyphens; each word begins with a capital.
    Name
};
template <> struct EnumNames<InputContentType> {
    static constexpr std::array<std::pair<std::string_view, InputContentType>, 3> Names{{
        {"Standard", InputContentType::Standard},
        {"Integer", InputContentType::Integer},
        {"Name", InputContentType::Name},
    }};
};

/// The text of a single-line field being edited: characters, a caret and a selection, counted in code points,
/// with the field's content type and character limit applied to whatever comes in.
class TextEditBuffer {
public:
    const std::string& Text() const { return m_Text; }
    /// Replaces the text (filtered and cut to the limit); the caret goes to the end.
    void SetText(std::string_view utf8);
    InputContentType ContentType() const { return m_ContentType; }
    void SetContentType(InputContentType type);
    /// The most characters the text may have; 0 for no limit.
    int CharacterLimit() const { return m_Limit; }
    void SetCharacterLimit(int limit);

    std::size_t Length() const { return m_Chars.size(); }
    std::size_t Caret() const { return m_Caret; }
    /// The caret's place as a byte offset in `Text()`.
    std::size_t CaretByte() const;
    bool HasSelection() const { return m_Anchor != m_Caret; }
    std::string SelectedText() const;
    void SelectAll();
    /// Puts the caret at a character index; `extend` keeps the other end of the selection where it was.
    void MoveCaret(std::size_t index, bool extend = false);

    // Edits; each returns whether the text changed.
    /// Types text at the caret, over the selection; characters the field does not take are dropped.
    bool Insert(std::string_view utf8);
    bool Backspace();
    bool Delete();
    void Left();
    void Right();
    void Home() { MoveCaret(0); }
    void End() { MoveCaret(m_Chars.size()); }

private:
    bool Accepts(char32_t c, std::size_t at) const;
    char32_t Adjust(char32_t c, std::size_t at) const;
    bool DeleteSelection();
    void Rebuild();

    std::u32string m_Chars;
    std::string m_Text;
    std::size_t m_Caret = 0;
    std::size_t m_Anchor = 0;
    InputContentType m_ContentType = InputContentType::Standard;
    int m_Limit = 0;
};

} // namespace Engine
