#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/values/BigInt.h"

namespace Engine {

/// One value to put into a text pattern: an integer, a real number, a text or a big integer.
class FormatArg {
public:
    using Value = std::variant<std::int64_t, double, std::string, BigInt>;

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) FormatArg(Integer value) : m_Value(static_cast<std::int64_t>(value)) {}
    FormatArg(double value) : m_Value(value) {}
    FormatArg(float value) : m_Value(static_cast<double>(value)) {}
    FormatArg(std::string value) : m_Value(std::move(value)) {}
    FormatArg(std::string_view value) : m_Value(std::string(value)) {}
    FormatArg(const char* value) : m_Value(std::string(value)) {}
    FormatArg(BigInt value) : m_Value(std::move(value)) {}

    const Value& Get() const { return m_Value; }

private:
    Value m_Value;
};

/// Fills a pattern such as "Page {0} of {1}" with the arguments, in one fixed number style
/// ("." before decimals, "," between thousands), whatever the locale.
///
/// An item is "{index[,width][:format]}". A negative width pads on the right. Formats for numbers:
/// custom ones of "0" (a digit always shown), "#" (a digit shown when needed), "," (thousands) and "." ("0", "00",
/// "0.0", "#,##0.##"), and standard ones "N" (thousands), "F" (fixed) and "D" (integers, least digits), each with an
/// optional count ("N0", "F2", "D3"). Rounding is half away from zero. A format given for a text is ignored.
/// "{{" and "}}" stand for braces. A broken pattern (an unclosed brace, an index beyond the arguments, an unknown
/// format) logs one error and comes back as it is.
std::string FormatText(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) std::string
    FormatText(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatText(pattern, std::span<const FormatArg>(list));
}

} // namespace Engine
