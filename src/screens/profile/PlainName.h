#pragma once

#include <string>
#include <string_view>

namespace Orvel {

class UILabel;

/// A player's name as it was typed or received: markup and braces show as the characters they are, and a name
/// too long for its box loses its end to an ellipsis instead of spilling out of it.
class PlainName {
public:
    static constexpr std::string_view ELLIPSIS = "\u2026";

    /// Shows `name` on the label as plain text; the label's key is dropped so a language change keeps the name.
    static void Show(UILabel& label, std::string_view name);
    /// The text without its last code point (UTF-8).
    static std::string DropLastCodePoint(std::string text);
};

} // namespace Orvel
