/*
 * Converts between UTF-8 bytes and code points, one at a time. Malformed input decodes to
 * REPLACEMENT_CHARACTER, and pos still moves on by at least one byte, so a loop over the text
 * ends.
 */
#include "engine/text/Utf8.h"

namespace Engine {

namespace Utf8Detail {

constexpr char32_t MAX_CODEPOINT = 0x10FFFF;
constexpr char32_t SURROGATE_FIRST = 0xD800;
constexpr char32_t SURROGATE_LAST = 0xDFFF;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace Utf8Detail

// Needs pos < text.size(), as the first byte is read without a check. E2 82 AC builds up 2, then
// 0x82, then 0x20AC.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    using namespace Utf8Detail;
    const auto lead = static_cast<unsigned char>(text[pos]);
    ++pos;
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    // The least value that needs this length; it rejects overlong forms such as C0 80 for zero.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return REPLACEMENT_CHARACTER;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || !IsContinuation(static_cast<unsigned char>(text[pos]))) {
            // pos stays on the byte that broke the sequence, so it is decoded in its own right: E2
            // 41 gives a replacement, then 'A'.
            return REPLACEMENT_CHARACTER;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[pos]) & 0x3F);
        ++pos;
    }
    if (value < smallest || value > MAX_CODEPOINT || (value >= SURROGATE_FIRST && value <= SURROGATE_LAST)) {
        return REPLACEMENT_CHARACTER;
    }
    return value;
}

// Expects a valid code point, as the range checks are made only in decoding. 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace Engine
