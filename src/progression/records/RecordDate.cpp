/*
 * Gives stored records their date limits and turns moments into their shortest text and back,
 * leaving the calendar work to Engine::DateTime.
 */
#include "progression/records/RecordDate.h"

namespace Orvel {
namespace RecordDateLimits {
constexpr int FIRST_YEAR = 1;
constexpr int LAST_YEAR = 9999;
constexpr int LAST_MONTH = 12;
constexpr int LAST_DAY = 31;
constexpr int LAST_HOUR = 23;
constexpr int LAST_MINUTE = 59;
constexpr int LAST_SECOND = 59;
} // namespace RecordDateLimits

Engine::DateTime RecordDate::MinValue() {
    return Engine::DateTime::FromParts(RecordDateLimits::FIRST_YEAR, 1, 1);
}

Engine::DateTime RecordDate::MaxValue() {
    using namespace RecordDateLimits;
    // The parts reach only whole seconds, so one second less one tick is added to land on the last
    // tick before year 10000.
    return Engine::DateTime::FromParts(LAST_YEAR, LAST_MONTH, LAST_DAY, LAST_HOUR, LAST_MINUTE, LAST_SECOND) +
           Engine::TimeSpan::FromTicks(Engine::TimeSpan::TICKS_PER_SECOND - 1);
}

std::string RecordDate::ToText(Engine::DateTime moment) {
    // The engine writes all seven fraction digits; trailing zeros (and a bare dot) are dropped.
    std::string text = moment.ToString();
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos) {
        return text;
    }
    std::size_t end = text.size() - 1; // the "Z"
    // Here end is one past the last kept character: "12:00:00.5000000Z" steps back over six zeros
    // and becomes "12:00:00.5Z".
    while (end > dot + 1 && text[end - 1] == '0') {
        --end;
    }
    if (end == dot + 1) {
        end = dot;
    }
    return text.substr(0, end) + "Z";
}

std::optional<Engine::DateTime> RecordDate::Parse(std::string_view text) {
    return Engine::DateTime::TryParse(text);
}

} // namespace Orvel
