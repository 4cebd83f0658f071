#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// Reads fixed text forms (dates, spans) a piece at a time; every step says whether it matched.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : m_Rest(text) {}

    bool AtEnd() const { return m_Rest.empty(); }
    std::string_view Rest() const { return m_Rest; }
    char Peek() const { return m_Rest.empty() ? '\0' : m_Rest.front(); }

    /// Takes the character if it comes next.
    bool Take(char expected);
    /// Takes between minDigits and maxDigits decimal digits (as many as there are, up to the maximum).
    bool Number(int minDigits, int maxDigits, std::int64_t& value);
    /// Takes the digits of a fraction of a second, one to seven of them, as ticks of 100 nanoseconds.
    bool Fraction(std::int64_t& ticks);

private:
    std::string_view m_Rest;
};

} // namespace Engine
