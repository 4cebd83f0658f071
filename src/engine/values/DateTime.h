#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/values/TimeSpan.h"

namespace Engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// An instant in UTC, to 100 nanoseconds, on the Gregorian calendar; counted in ticks from the Unix epoch.
///
/// A local time is an ordinary DateTime shifted by the zone's offset (ToLocal): its fields read as the wall clock
/// there. FromLocal turns such a reading back into the instant.
class DateTime {
public:
    constexpr DateTime() = default;
    static constexpr DateTime FromUnixTicks(std::int64_t ticks) { return DateTime(ticks); }
    static constexpr DateTime FromUnixMicroseconds(std::int64_t micros) {
        return DateTime(micros * TimeSpan::TICKS_PER_MICROSECOND);
    }
    static constexpr DateTime FromUnixSeconds(std::int64_t seconds) {
        return DateTime(seconds * TimeSpan::TICKS_PER_SECOND);
    }
    /// Parts out of their range carry over: month 13 is January of the next year, day 0 the last of the month before.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);

    /// Reads the stored form "2026-03-10T12:00:00.0000000Z", also with fewer fraction digits or none, without
    /// seconds, with a space for the "T", with an offset such as "+02:00" instead of "Z" (or nothing, read as UTC),
    /// or a date alone. Never throws; gives nothing for any other text or an impossible date.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// The stored form: always "yyyy-MM-ddTHH:mm:ss.fffffffZ", whatever the locale.
    std::string ToString() const;

    constexpr std::int64_t UnixTicks() const { return m_Ticks; }
    /// These round towards the past, so that an instant before 1970 falls in the right microsecond or second.
    std::int64_t UnixMicroseconds() const;
    std::int64_t UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    Weekday DayOfWeek() const;
    /// Midnight at the start of the same day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    /// The same day of a later or earlier month, or that month's last day when it is shorter; time of day is kept.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * MONTHS_PER_YEAR); }

    /// The wall-clock reading in a zone that is the given offset ahead of UTC.
    DateTime ToLocal(TimeSpan offset) const { return *this + offset; }
    /// The instant at which a zone that is the given offset ahead of UTC reads this wall-clock time.
    DateTime FromLocal(TimeSpan offset) const { return *this - offset; }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_Ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison is read as comparing with a literal 0.
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int MONTHS_PER_YEAR = 12;

    constexpr explicit DateTime(std::int64_t ticks) : m_Ticks(ticks) {}

    std::int64_t m_Ticks = 0;
};

} // namespace Engine
