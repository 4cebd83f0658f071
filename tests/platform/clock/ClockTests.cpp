/*
 * Checks that both clocks give the same zone offset for a UTC instant, that the system clock
 * agrees with std::time, and that the virtual clock keeps wall time apart from steady time. The
 * zone is process-wide state in the TZ variable, so a scoped guard must be alive while an offset
 * is read. Instants are built from UTC calendar dates and handed to the clocks as microseconds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/clock/Clock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/log/Log.h"

namespace ClockTests {

constexpr std::int64_t MICROS_PER_SECOND = 1'000'000;
constexpr std::int64_t HOUR = 3600;

/// Sets the TZ zone rules for one scope.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        // The old value is copied, as the pointer from getenv may go stale once setenv runs. An
        // unset TZ leaves m_Old empty.
        if (const char* old = std::getenv("TZ")) {
            m_Old = old;
        }
        setenv("TZ", zone, 1);
        // The C library keeps the parsed zone, so a changed TZ is sure to count only after tzset.
        tzset();
    }
    ~ScopedZone() {
        // An unset TZ and an empty one mean different zones, so a variable that was missing is
        // removed, not set to "".
        m_Old ? setenv("TZ", m_Old->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_Old;
};

std::int64_t UtcMicros(int year, int month, int day, int hour, int minute = 0) {
    // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    // timegm reads the parts as UTC, whatever TZ holds.
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    return static_cast<std::int64_t>(timegm(&parts)) * MICROS_PER_SECOND;
}

TEST(Clock, LocalOffsetFollowsTheZoneRules) {
    struct Case {
        const char* zone;
        std::int64_t utcMicros;
        std::int64_t expectedSeconds;
    };
    // Zones given as rules, so that no zone database is needed.
    const char* newYork = "EST5EDT,M3.2.0,M11.1.0";
    // Signs in TZ rules run against the expected offsets: EST5 lies west and gives -18000 seconds,
    // IST-5:30 lies east and gives 19800. The 1969 case is a negative instant that is no whole
    // second. January is summer in the last zone, hence 13 hours.
    const Case cases[] = {
        {"UTC0", UtcMicros(2026, 3, 10, 12), 0},
        {newYork, UtcMicros(2026, 1, 15, 12), -5 * HOUR},
        {newYork, UtcMicros(2026, 7, 15, 12), -4 * HOUR},
        // Summer time starts at 02:00 local (07:00 UTC) on the second Sunday of March 2026, the 8th.
        {newYork, UtcMicros(2026, 3, 8, 6, 59), -5 * HOUR},
        {newYork, UtcMicros(2026, 3, 8, 7, 0), -4 * HOUR},
        {newYork, UtcMicros(1969, 12, 31, 23) + 1, -5 * HOUR},
        {"IST-5:30", UtcMicros(2026, 3, 10, 12), 5 * HOUR + 30 * 60},
        {"NZST-12NZDT,M9.5.0,M4.1.0/3", UtcMicros(2026, 1, 15, 12), 13 * HOUR},
    };
    for (const Case& c : cases) {
        ScopedZone zone(c.zone);
        EXPECT_EQ(Platform::SystemClock().UtcOffsetSeconds(c.utcMicros), c.expectedSeconds)
            << c.zone << " at " << c.utcMicros;
        EXPECT_EQ(Platform::VirtualClock().UtcOffsetSeconds(c.utcMicros), c.expectedSeconds) << c.zone;
    }
}

TEST(Clock, SystemClockReadsTheMachineTime) {
    Platform::SystemClock clock;
    // The reading is bracketed by two std::time calls, since an exact match would fail whenever a
    // second ticked over.
    std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    std::int64_t now = clock.UtcNowMicros() / MICROS_PER_SECOND;
    EXPECT_GE(now, before);
    EXPECT_LE(now, static_cast<std::int64_t>(std::time(nullptr)));
    std::int64_t first = clock.MonotonicMicros();
    EXPECT_GE(clock.MonotonicMicros(), first);
}

TEST(VirtualClock, WallTimeJumpsWhileSteadyTimeOnlyAdvances) {
    const std::int64_t start = UtcMicros(2026, 3, 10, 12);
    Platform::VirtualClock clock(start);
    clock.Advance(16'667);
    EXPECT_EQ(clock.UtcNowMicros(), start + 16'667);
    EXPECT_EQ(clock.MonotonicMicros(), 16'667);

    clock.Jump(-24 * HOUR * MICROS_PER_SECOND);
    EXPECT_EQ(clock.UtcNowMicros(), start + 16'667 - 24 * HOUR * MICROS_PER_SECOND);
    EXPECT_EQ(clock.MonotonicMicros(), 16'667);

    clock.Set(start);
    EXPECT_EQ(clock.UtcNowMicros(), start);

    Log::Capture log;
    // A negative step is refused with one warning, and steady time stays at 16'667.
    clock.Advance(-1);
    EXPECT_EQ(clock.MonotonicMicros(), 16'667);
    EXPECT_EQ(log.Count(Log::Level::Warning), 1);

    // An offset set by hand wins over the zone: UTC0 alone would give 0, not 7200.
    clock.SetUtcOffset(2 * HOUR);
    ScopedZone zone("UTC0");
    EXPECT_EQ(clock.UtcOffsetSeconds(start), 2 * HOUR);
}

} // namespace ClockTests
