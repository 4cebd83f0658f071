/*
 * Converts spans of time from real numbers and from text into ticks, and back into text. The
 * conversions from real numbers, and the product with a factor, all go through RoundToTicks, which
 * keeps them inside 64 bits. TryParse reads its text with a TextScanner and accepts the form that
 * ToString writes.
 */
#include "engine/values/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/values/TextScanner.h"

namespace Engine {

std::int64_t RoundToTicks(double ticks) {
    // The largest double below 2^63, so that the conversion stays defined.
    constexpr double LIMIT = 9223372036854774784.0;
    // NaN fails both range checks below and would reach llround, whose result is then unspecified.
    if (std::isnan(ticks)) {
        return 0;
    }
    if (ticks >= LIMIT) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (ticks <= -LIMIT) {
        return std::numeric_limits<std::int64_t>::min();
    }
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::llround(ticks);
}

TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan(RoundToTicks(days * TICKS_PER_DAY));
}

TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan(RoundToTicks(hours * TICKS_PER_HOUR));
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan(RoundToTicks(minutes * TICKS_PER_MINUTE));
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(RoundToTicks(seconds * TICKS_PER_SECOND));
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(RoundToTicks(milliseconds * TICKS_PER_MILLISECOND));
}

// The ticks pass through a double, which is exact only up to 2^53 of them, about 28 years; longer
// spans can shift by some ticks even with a factor of 1.
TimeSpan TimeSpan::operator*(double factor) const {
    return TimeSpan(RoundToTicks(static_cast<double>(m_Ticks) * factor));
}

std::string TimeSpan::ToString() const {
    // The magnitude is taken unsigned, so that the most negative span has one too.
    std::uint64_t ticks = m_Ticks < 0 ? 0 - static_cast<std::uint64_t>(m_Ticks) : static_cast<std::uint64_t>(m_Ticks);
    const auto perDay = static_cast<std::uint64_t>(TICKS_PER_DAY);
    const auto perSecond = static_cast<std::uint64_t>(TICKS_PER_SECOND);
    // 937845000000 ticks give 1 day, 7384 seconds and a fraction of 5000000, written
    // "1.02:03:04.5000000".
    std::uint64_t days = ticks / perDay;
    std::uint64_t seconds = ticks % perDay / perSecond;
    std::uint64_t fraction = ticks % perSecond;
    std::string text = m_Ticks < 0 ? "-" : "";
    if (days > 0) {
        text += fmt::format("{}.", days);
    }
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (fraction != 0) {
        text += fmt::format(".{:07}", fraction);
    }
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    constexpr int MAX_DAY_DIGITS = 8;
    TextScanner scan(text);
    bool negative = scan.Take('-');
    std::int64_t days = 0;
    std::int64_t hours = 0;
    // A count before a "." is days; before a ":" it is hours.
    std::string_view rest = scan.Rest();
    // In "12:30:05.5" the point follows the colon, so no days are read. With no colon at all, npos
    // counts as the larger position and the days branch is taken; the text then fails below for
    // want of a ":".
    std::size_t dot = rest.find('.');
    std::size_t colon = rest.find(':');
    if (dot != std::string_view::npos && dot < colon) {
        if (!scan.Number(1, MAX_DAY_DIGITS, days) || !scan.Take('.')) {
            return std::nullopt;
        }
    }
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t fraction = 0;
    // Hours may have one digit, minutes must have two. Hour 24 is refused, so a full day has to be
    // written as "1.00:00".
    if (!scan.Number(1, 2, hours) || hours > 23 || !scan.Take(':') || !scan.Number(2, 2, minutes) || minutes > 59) {
        return std::nullopt;
    }
    if (scan.Take(':')) {
        if (!scan.Number(2, 2, seconds) || seconds > 59) {
            return std::nullopt;
        }
        if (scan.Take('.') && !scan.Fraction(fraction)) {
            return std::nullopt;
        }
    }
    // This also turns away "12:30.5", since a fraction is read only after seconds, and an eighth
    // fraction digit.
    if (!scan.AtEnd()) {
        return std::nullopt;
    }
    std::int64_t ticks = days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE +
                         seconds * TICKS_PER_SECOND + fraction;
    // The sign covers the whole sum, so the hours of "-1.02:03:04" count backwards too.
    return TimeSpan(negative ? -ticks : ticks);
}

} // namespace Engine
