/*
 * Fills numbered items in a text pattern with arguments. FormatText walks the pattern once, copies
 * plain characters and resolves doubled braces, and hands the text between a pair of braces to
 * AppendItem. That parses the index, width and format in this order, turns the argument into text
 * and pads it. The first problem ends the walk: the partial output is dropped and Broken returns
 * the pattern itself. Arguments that no item names are ignored without a message.
 */
#include "engine/values/CompositeFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/values/NumberFormat.h"
#include "engine/values/TextScanner.h"
#include "platform/log/Log.h"

namespace Engine {
namespace CompositeItems {

constexpr int MAX_INDEX_DIGITS = 3;
constexpr int MAX_WIDTH_DIGITS = 3;

// The text used when an item gives no format. Finite reals get fmt's shortest form that reads back
// as the same value, so 0.1 stays "0.1"; infinities and NaN are left to FormatNumber. The final
// get relies on text being the only alternative left.
std::string DefaultText(const FormatArg::Value& value) {
    if (const auto* small = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*small);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return std::isfinite(*real) ? fmt::format("{}", *real) : *FormatNumber(*real, "F");
    }
    if (const auto* big = std::get_if<BigInt>(&value)) {
        return big->ToString();
    }
    return std::get<std::string>(value);
}

/// Characters as a reader counts them: the bytes that start a UTF-8 sequence.
std::size_t VisibleLength(std::string_view text) {
    constexpr unsigned char CONTINUATION_MASK = 0xC0;
    constexpr unsigned char CONTINUATION = 0x80;
    // Continuation bytes have the form 10xxxxxx, so a two-byte "é" counts once and padding still
    // lines up.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & CONTINUATION_MASK) != CONTINUATION;
    }));
}

/// Renders one item, the text between its braces, or says what is wrong with it.
bool AppendItem(std::string& out, std::string_view item, std::span<const FormatArg> args, std::string& problem) {
    // Nothing is appended to the output before every check has passed, and each failing return
    // sets the problem first.
    TextScanner scan(item);
    std::int64_t index = 0;
    if (!scan.Number(1, MAX_INDEX_DIGITS, index)) {
        problem = fmt::format("\"{{{}}}\" has no argument number", item);
        return false;
    }
    std::int64_t width = 0;
    if (scan.Take(',')) {
        bool left = scan.Take('-');
        if (!scan.Number(1, MAX_WIDTH_DIGITS, width)) {
            problem = fmt::format("\"{{{}}}\" has no width after its comma", item);
            return false;
        }
        width = left ? -width : width;
    }
    std::string_view format;
    if (scan.Take(':')) {
        format = scan.Rest();
    } else if (!scan.AtEnd()) {
        problem = fmt::format("\"{{{}}}\" is not an argument item", item);
        return false;
    }
    // The caller ends an item at the first closing brace, so "{0:{1}}" arrives here as "0:{1". An
    // opening brace is the sign of such nesting.
    if (format.find('{') != std::string_view::npos) {
        problem = fmt::format("\"{{{}}}\" holds a brace", item);
        return false;
    }
    if (index >= static_cast<std::int64_t>(args.size())) {
        problem = fmt::format("\"{{{}}}\" asks for argument {} of {}", item, index, args.size());
        return false;
    }
    const FormatArg::Value& value = args[static_cast<std::size_t>(index)].Get();
    std::string text;
    if (format.empty() || std::holds_alternative<std::string>(value)) {
        text = DefaultText(value);
    } else if (std::optional<std::string> number = FormatNumber(value, format)) {
        text = std::move(*number);
    } else {
        problem = fmt::format("\"{{{}}}\" has a format that does not suit its argument", item);
        return false;
    }
    // The width is a minimum and longer text is never cut. The value 42 becomes "   42" with width
    // 5 and "42   " with width -5.
    std::size_t length = VisibleLength(text);
    std::size_t target = static_cast<std::size_t>(width < 0 ? -width : width);
    if (length < target) {
        text.insert(width < 0 ? text.size() : 0, target - length, ' ');
    }
    out += text;
    return true;
}

std::string Broken(std::string_view pattern, std::string_view problem) {
    Log::Error("The text \"{}\" cannot be filled in: {}; it is shown as it is", pattern, problem);
    return std::string(pattern);
}

} // namespace CompositeItems

std::string FormatText(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size());
    std::string problem;
    for (std::size_t at = 0; at < pattern.size();) {
        char c = pattern[at];
        bool doubled = at + 1 < pattern.size() && pattern[at + 1] == c;
        // Doubled braces are tested before single ones, or "{{" would open an item. With the
        // argument 5, "{{{0}}}" gives a literal brace, then the item, then a literal brace: "{5}".
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            at += 2;
        } else if (c == '{') {
            std::size_t close = pattern.find('}', at + 1);
            if (close == std::string_view::npos) {
                return CompositeItems::Broken(pattern, fmt::format("the brace at {} is never closed", at));
            }
            if (!CompositeItems::AppendItem(out, pattern.substr(at + 1, close - at - 1), args, problem)) {
                return CompositeItems::Broken(pattern, problem);
            }
            at = close + 1;
        } else if (c == '}') {
            return CompositeItems::Broken(pattern, fmt::format("the closing brace at {} was never opened", at));
        } else {
            out += c;
            ++at;
        }
    }
    return out;
}

} // namespace Engine
