/*
 * Builds the stored date texts by shortening the engine's own form and adding a zone mark, "Z" or
 * a signed offset.
 */
#include "progression/time/StoredDates.h"

#include <cstdlib>

#include <fmt/format.h>

namespace Orvel {
namespace StoredDateText {

constexpr int MINUTES_PER_HOUR = 60;

/// The engine's fixed form without its trailing "Z" and with the fraction's trailing zeros dropped.
std::string TrimmedReading(Engine::DateTime reading) {
    std::string text = reading.ToString();
    text.pop_back();
    const std::size_t dot = text.rfind('.');
    if (dot != std::string::npos) {
        std::size_t end = text.size();
        while (end > dot + 1 && text[end - 1] == '0') {
            --end;
        }
        // A fraction of ".2500000" is cut to ".25"; one of zeros only stops the loop just after
        // the dot, and then the dot goes too.
        text.resize(end == dot + 1 ? dot : end);
    }
    return text;
}

} // namespace StoredDateText

std::string StoredDates::ToUtcText(Engine::DateTime utc) {
    return StoredDateText::TrimmedReading(utc) + "Z";
}

std::string StoredDates::ToLocalText(Engine::DateTime utc, Engine::TimeSpan offset) {
    const auto totalMinutes = static_cast<long long>(offset.TotalMinutes());
    // The sign is taken before the absolute value, because the hours alone can lose it: -30
    // minutes must give "-00:30", and -90 gives "-01:30".
    const char sign = totalMinutes < 0 ? '-' : '+';
    const long long minutes = std::llabs(totalMinutes);
    return fmt::format("{}{}{:02}:{:02}", StoredDateText::TrimmedReading(utc.ToLocal(offset)), sign,
                       minutes / StoredDateText::MINUTES_PER_HOUR, minutes % StoredDateText::MINUTES_PER_HOUR);
}

} // namespace Orvel
