/*
 * Turns the text of settings into typed values. Each Parse function ignores blanks at both ends
 * and gives nullopt unless the whole remaining text fits its form, so a caller can tell a bad
 * value from a real zero or false. Vectors and plain-number colours share Numbers, whose empty
 * result on failure is then refused by their own count checks. Trim and SplitList return views
 * into the caller's text, which must outlive them.
 */
#include "engine/data/ValueText.h"

#include <charconv>
#include <cstdlib>

namespace Engine::ValueText {

std::string_view Trim(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "True" || text == "1") {
        return true;
    }
    if (text == "false" || text == "False" || text == "0") {
        return false;
    }
    return std::nullopt;
}

// The end check refuses trailing characters: "12px" stops at 'p' and gives nullopt. A number too
// large for int fails through the error code, and a leading '+' is not accepted by from_chars.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

namespace ValueTextDetail {
// Splits at blanks and commas; one bad part discards all the numbers, so a caller sees a count of
// 0 and not a shortened list.
std::vector<double> Numbers(std::string_view text) {
    std::vector<double> numbers;
    text = Trim(text);
    while (!text.empty()) {
        const auto space = text.find_first_of(" \t,");
        const std::string_view part = text.substr(0, space);
        // Neighbouring separators leave empty parts, skipped here: "1, 2" gives 1 and 2.
        if (!part.empty()) {
            const auto value = ParseDouble(part);
            if (!value) {
                return {};
            }
            numbers.push_back(*value);
        }
        // Must leave before the remove_prefix below, as npos + 1 wraps to 0 and the loop would
        // take nothing off and never end.
        if (space == std::string_view::npos) {
            break;
        }
        text.remove_prefix(space + 1);
    }
    return numbers;
}
} // namespace ValueTextDetail

std::optional<Vec2> ParseVec2(std::string_view text) {
    const auto n = ValueTextDetail::Numbers(text);
    if (n.size() != 2) {
        return std::nullopt;
    }
    return Vec2{static_cast<float>(n[0]), static_cast<float>(n[1])};
}

std::optional<Vec3> ParseVec3(std::string_view text) {
    const auto n = ValueTextDetail::Numbers(text);
    if (n.size() != 2 && n.size() != 3) {
        return std::nullopt;
    }
    // "4 5" gives z = 0.
    return Vec3{static_cast<float>(n[0]), static_cast<float>(n[1]), n.size() == 3 ? static_cast<float>(n[2]) : 0.0f};
}

std::optional<Color> ParseColor(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
        if (text.size() != 6 && text.size() != 8) {
            return std::nullopt;
        }
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
        if (error != std::errc{} || end != text.data() + text.size()) {
            return std::nullopt;
        }
        // Six digits get an opaque alpha, so both forms share one layout: "#FF8000" becomes
        // 0xFF8000FF, giving channels 1, 0.502, 0 and 1.
        if (text.size() == 6) {
            value = (value << 8) | 0xffu;
        }
        auto channel = [value](int shift) {
            return static_cast<float>((value >> shift) & 0xffu) / 255.0f;
        };
        return Color{channel(24), channel(16), channel(8), channel(0)};
    }
    const auto n = ValueTextDetail::Numbers(text);
    if (n.size() != 3 && n.size() != 4) {
        return std::nullopt;
    }
    return Color{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                 n.size() == 4 ? static_cast<float>(n[3]) : 1.0f};
}

// Empty items are kept, so positions hold: "a;;b" gives three items and "a;" gives two, the last
// one empty.
std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> items;
    text = Trim(text);
    if (text.empty()) {
        return items;
    }
    while (true) {
        const auto separator = text.find(';');
        items.push_back(Trim(text.substr(0, separator)));
        if (separator == std::string_view::npos) {
            break;
        }
        text.remove_prefix(separator + 1);
    }
    return items;
}

} // namespace Engine::ValueText
