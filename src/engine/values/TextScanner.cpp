/*
 * Walks through a text by cutting matched pieces off the front of a view, so the text itself must
 * outlive the scanner. A step that fails leaves the rest as it was.
 */
#include "engine/values/TextScanner.h"

namespace Engine {

bool TextScanner::Take(char expected) {
    if (m_Rest.empty() || m_Rest.front() != expected) {
        return false;
    }
    m_Rest.remove_prefix(1);
    return true;
}

bool TextScanner::Number(int minDigits, int maxDigits, std::int64_t& value) {
    int count = 0;
    std::int64_t result = 0;
    while (count < maxDigits && count < static_cast<int>(m_Rest.size()) && m_Rest[count] >= '0' &&
           m_Rest[count] <= '9') {
        result = result * 10 + (m_Rest[count] - '0');
        ++count;
    }
    // Too few digits leave value untouched as well.
    if (count < minDigits) {
        return false;
    }
    m_Rest.remove_prefix(static_cast<std::size_t>(count));
    value = result;
    return true;
}

bool TextScanner::Fraction(std::int64_t& ticks) {
    constexpr int TICK_DIGITS = 7;
    std::string_view before = m_Rest;
    if (!Number(1, TICK_DIGITS, ticks)) {
        return false;
    }
    // Scales by the digits taken: "5" becomes 5000000 ticks. An eighth digit stays unread for the
    // caller.
    for (auto digits = before.size() - m_Rest.size(); digits < TICK_DIGITS; ++digits) {
        ticks *= 10;
    }
    return true;
}

} // namespace Engine
