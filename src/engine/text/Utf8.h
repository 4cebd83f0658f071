#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Reads the code point that starts at `pos` and moves `pos` past it; a malformed sequence reads as U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

/// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codepoint);

} // namespace Engine
