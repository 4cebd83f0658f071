#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MICROSECOND = 10;
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 1000 * TICKS_PER_MICROSECOND;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMicroseconds(std::int64_t micros) { return TimeSpan(micros * TICKS_PER_MICROSECOND); }
    /// These round to the nearest tick and clamp to the range of a span.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    /// Reads "hh:mm:ss" or "d.hh:mm:ss", with an optional leading "-", seconds that may be left out ("hh:mm"),
    /// and a fraction of a second of up to seven digits. Never throws; gives nothing for any other text.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    /// The parts of the span, each carrying its sign: -1.02:03:04 has Days -1 and Hours -2.
    std::int64_t Days() const { return m_Ticks / TICKS_PER_DAY; }
    int Hours() const { return static_cast<int>(m_Ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(m_Ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(m_Ticks / TICKS_PER_SECOND % 60); }
    int Milliseconds() const { return static_cast<int>(m_Ticks / TICKS_PER_MILLISECOND % 1000); }

    double TotalDays() const { return static_cast<double>(m_Ticks) / TICKS_PER_DAY; }
    double TotalHours() const { return static_cast<double>(m_Ticks) / TICKS_PER_HOUR; }
    double TotalMinutes() const { return static_cast<double>(m_Ticks) / TICKS_PER_MINUTE; }
    double TotalSeconds() const { return static_cast<double>(m_Ticks) / TICKS_PER_SECOND; }
    double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TICKS_PER_MILLISECOND; }

    /// "hh:mm:ss" under a day, "d.hh:mm:ss" from a day on, "-" before a negative span, and ".fffffff" after the
    /// seconds only when there is a fraction.
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    TimeSpan operator*(double factor) const;
    // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison is read as comparing with a literal 0.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

    std::int64_t m_Ticks = 0;
};

/// Rounds a count of ticks given as a real number to the nearest tick, clamping to the range of 64 bits.
std::int64_t RoundToTicks(double ticks);

} // namespace Engine
