/*
 * Checks the calendar and duration types, which count ticks of 100 nanoseconds, against fixed
 * tables of dates, texts and spans. Writing and parsing are tested as a pair, so a change to one
 * text form has to be made on both sides. Arithmetic is tried where it tends to break: before
 * 1970, at month ends, in leap years and at the limits of 64 bits. Local time is not a property of
 * a DateTime here: the clock supplies an offset for a UTC moment, and the caller passes that
 * offset to ToLocal and FromLocal.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/values/DateTime.h"
#include "platform/clock/Clock.h"

namespace DateTimeTests {

using Engine::DateTime;
using Engine::TimeSpan;
using Engine::Weekday;

TEST(DateTime, StoredTextRoundTrips) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // The text has seven decimals, one for each digit of a tick, so nothing is lost on the way
    // back. Tick -1 is the last one before 1970 and must borrow from the second, minute, hour, day
    // and year. Adding 9,999,999 ticks to the last second of 9999 gives the largest fraction that
    // does not carry.
    const Case cases[] = {
        {DateTime::FromParts(2026, 3, 10, 12), "2026-03-10T12:00:00.0000000Z"},
        {DateTime(), "1970-01-01T00:00:00.0000000Z"},
        {DateTime::FromUnixTicks(-1), "1969-12-31T23:59:59.9999999Z"},
        {DateTime::FromParts(2024, 2, 29, 23, 59, 59, 999), "2024-02-29T23:59:59.9990000Z"},
        {DateTime::FromParts(1, 1, 1), "0001-01-01T00:00:00.0000000Z"},
        {DateTime::FromParts(9999, 12, 31, 23, 59, 59) + TimeSpan::FromTicks(9'999'999),
         "9999-12-31T23:59:59.9999999Z"},
        {DateTime::FromUnixMicroseconds(1'773'144'000'123'456), "2026-03-10T12:00:00.1234560Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        // TryParse returns an optional, and an empty one is unequal to any DateTime, so a refused
        // text fails here too.
        EXPECT_EQ(DateTime::TryParse(c.text), c.value) << c.text;
    }
}

TEST(DateTime, ParsesTheAcceptedVariantsAndRejectsTheRest) {
    const DateTime noon = DateTime::FromParts(2026, 3, 10, 12);
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // An offset is subtracted to reach UTC: 14:00 at +02:00 is 12:00, and 07:30 at -0430 is 12:00
    // as well. Without an offset the time is taken as UTC, and a date alone means midnight. Up to
    // seven decimals are accepted; the row with eight is refused rather than rounded. Impossible
    // dates are refused too, unlike in FromParts, which carries them over.
    const Case cases[] = {
        {"2026-03-10T12:00:00Z", noon},
        {"2026-03-10T12:00:00.5Z", noon + TimeSpan::FromMilliseconds(500)},
        {"2026-03-10T12:00Z", noon},
        {"2026-03-10 12:00:00", noon},
        {"2026-03-10T14:00:00+02:00", noon},
        {"2026-03-10T07:30:00-0430", noon},
        {"2026-03-10", noon.Date()},
        {"2024-02-29T00:00:00Z", DateTime::FromParts(2024, 2, 29)},
        {"2000-02-29T00:00:00Z", DateTime::FromParts(2000, 2, 29)},
        {"2026-02-29T00:00:00Z", std::nullopt},
        {"1900-02-29T00:00:00Z", std::nullopt},
        {"2026-04-31T00:00:00Z", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-00-10T00:00:00Z", std::nullopt},
        {"2026-03-10T24:00:00Z", std::nullopt},
        {"2026-03-10T12:60:00Z", std::nullopt},
        {"2026-03-10T12:00:00.12345678Z", std::nullopt},
        {"2026-03-10T12:00:00.Z", std::nullopt},
        {"2026-03-10T12:00:00Zjunk", std::nullopt},
        {"2026-3-10", std::nullopt},
        {"10/03/2026 12:00:00", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"", std::nullopt},
        {"2026-03-10T12:00:00+25:00", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::TryParse(c.text), c.expected) << c.text;
    }
}

TEST(DateTime, CalendarFieldsMonthEndsAndLeapYears) {
    struct Case {
        DateTime value;
        int year, month, day, dayOfYear;
        Weekday weekday;
    };
    // The day of the year counts from 1: 10 March 2026 is 31 + 28 + 10 = 69. Day 0 of March means
    // the last day of February, and month 0 means December of the year before.
    const Case cases[] = {
        {DateTime(), 1970, 1, 1, 1, Weekday::Thursday},
        {DateTime::FromParts(2026, 3, 10), 2026, 3, 10, 69, Weekday::Tuesday},
        {DateTime::FromParts(2024, 2, 29), 2024, 2, 29, 60, Weekday::Thursday},
        {DateTime::FromParts(2024, 12, 31), 2024, 12, 31, 366, Weekday::Tuesday},
        {DateTime::FromParts(2023, 12, 31), 2023, 12, 31, 365, Weekday::Sunday},
        {DateTime::FromParts(1969, 12, 31), 1969, 12, 31, 365, Weekday::Wednesday},
        {DateTime::FromParts(1, 1, 1), 1, 1, 1, 1, Weekday::Monday},
        // Parts out of range carry over.
        {DateTime::FromParts(2026, 2, 29), 2026, 3, 1, 60, Weekday::Sunday},
        {DateTime::FromParts(2026, 13, 1), 2027, 1, 1, 1, Weekday::Friday},
        {DateTime::FromParts(2026, 3, 0), 2026, 2, 28, 59, Weekday::Saturday},
        {DateTime::FromParts(2026, 0, 1), 2025, 12, 1, 335, Weekday::Monday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(c.value.Year(), c.year);
        EXPECT_EQ(c.value.Month(), c.month);
        EXPECT_EQ(c.value.Day(), c.day);
        EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.value.DayOfWeek(), c.weekday);
    }
    // Years divisible by 100 are leap years only if 400 divides them as well, which sets 2000 and
    // 2400 apart from 1900 and 2100.
    const int februaryDays[][2] = {{2024, 29}, {2025, 28}, {2000, 29}, {1900, 28}, {2100, 28}, {2400, 29}};
    for (const auto& [year, days] : februaryDays) {
        EXPECT_EQ(DateTime::DaysInMonth(year, 2), days) << year;
    }
}

TEST(DateTime, TimeOfDayAndArithmetic) {
    const DateTime moment = DateTime::FromParts(2026, 3, 10, 13, 45, 30, 250);
    EXPECT_EQ(moment.Hour(), 13);
    EXPECT_EQ(moment.Minute(), 45);
    EXPECT_EQ(moment.Second(), 30);
    EXPECT_EQ(moment.Millisecond(), 250);
    EXPECT_EQ(moment.Date(), DateTime::FromParts(2026, 3, 10));
    EXPECT_EQ(moment.TimeOfDay(), TimeSpan::FromHours(13) + TimeSpan::FromMinutes(45) + TimeSpan::FromSeconds(30.25));

    // This moment lies five and a half hours before the epoch, so its tick count is negative.
    // Splitting it into day and time must round down; rounding toward zero would put it on 1
    // January 1970.
    const DateTime beforeEpoch = DateTime::FromParts(1969, 12, 31, 18, 30);
    EXPECT_EQ(beforeEpoch.Hour(), 18);
    EXPECT_EQ(beforeEpoch.Date(), DateTime::FromParts(1969, 12, 31));
    // Rounds down as well: one tick before the epoch belongs to second -1, not to second 0.
    EXPECT_EQ(DateTime::FromUnixTicks(-1).UnixSeconds(), -1);

    EXPECT_EQ(moment.AddDays(1.5), DateTime::FromParts(2026, 3, 12, 1, 45, 30, 250));
    EXPECT_EQ(moment.AddSeconds(-30.25), DateTime::FromParts(2026, 3, 10, 13, 45));
    EXPECT_EQ(moment.AddHours(-14).Day(), 9);
    EXPECT_EQ(DateTime::FromParts(2026, 3, 11) - DateTime::FromParts(2026, 3, 10, 18), TimeSpan::FromHours(6));
    EXPECT_LT(DateTime::FromParts(2026, 3, 10), moment);

    struct MonthCase {
        DateTime from;
        int months;
        DateTime expected;
    };
    // The day is cut to the length of the target month: 31 January plus one month is 28 February,
    // or 29 in 2024. Month counts may cross several years, so January 2026 minus 13 is December
    // 2024, and the time of day stays as it was.
    const MonthCase months[] = {
        {DateTime::FromParts(2026, 1, 31), 1, DateTime::FromParts(2026, 2, 28)},
        {DateTime::FromParts(2024, 1, 31), 1, DateTime::FromParts(2024, 2, 29)},
        {DateTime::FromParts(2026, 3, 31), -1, DateTime::FromParts(2026, 2, 28)},
        {DateTime::FromParts(2026, 12, 15, 8), 1, DateTime::FromParts(2027, 1, 15, 8)},
        {DateTime::FromParts(2026, 1, 15), -13, DateTime::FromParts(2024, 12, 15)},
        {DateTime::FromParts(2024, 2, 29), 12, DateTime::FromParts(2025, 2, 28)},
    };
    for (const MonthCase& c : months) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString() << " + " << c.months;
    }
    EXPECT_EQ(DateTime::FromParts(2024, 2, 29).AddYears(4), DateTime::FromParts(2028, 2, 29));
}

/// Sets the TZ zone rules for one scope.
class ScopedZone {
public:
    // TZ belongs to the whole process, so other code that reads local time sees this zone too
    // until the scope ends.
    explicit ScopedZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            // Copies the text, because the pointer from getenv may no longer be valid after setenv
            // changes the variable.
            m_Old = old;
        }
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again.
        tzset();
    }
    ~ScopedZone() {
        // A variable that was not set before is removed rather than left empty, since an empty TZ
        // is itself a setting.
        m_Old ? setenv("TZ", m_Old->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_Old;
};

TEST(DateTime, LocalTimeThroughTheClockOffset) {
    // Central Europe, with summer time from the last Sunday of March to the last Sunday of October.
    ScopedZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // POSIX rules give the zone with its sign turned round, so CET-1 above means one hour ahead of
    // UTC.
    Platform::SystemClock clock;
    struct Case {
        DateTime utc;
        DateTime local;
    };
    // The last two rows stand on either side of the spring change: 00:59 UTC is 01:59 local, and
    // one minute later the local clock shows 03:00.
    const Case cases[] = {
        {DateTime::FromParts(2026, 1, 15, 12), DateTime::FromParts(2026, 1, 15, 13)},
        {DateTime::FromParts(2026, 7, 15, 12), DateTime::FromParts(2026, 7, 15, 14)},
        {DateTime::FromParts(2026, 12, 31, 23, 30), DateTime::FromParts(2027, 1, 1, 0, 30)},
        {DateTime::FromParts(2026, 3, 29, 0, 59), DateTime::FromParts(2026, 3, 29, 1, 59)},
        {DateTime::FromParts(2026, 3, 29, 1, 0), DateTime::FromParts(2026, 3, 29, 3, 0)},
    };
    for (const Case& c : cases) {
        // Asks for the offset at each row's own moment, as it differs between winter and summer.
        TimeSpan offset = TimeSpan::FromSeconds(static_cast<double>(clock.UtcOffsetSeconds(c.utc.UnixMicroseconds())));
        DateTime local = c.utc.ToLocal(offset);
        EXPECT_EQ(local, c.local) << c.utc.ToString();
        EXPECT_EQ(local.FromLocal(offset), c.utc) << c.utc.ToString();
    }
    // The local day starts at local midnight, which is the evening before in UTC.
    DateTime local = DateTime::FromParts(2026, 1, 15, 0, 30).ToLocal(TimeSpan::FromHours(1));
    // 00:30 UTC is 01:30 local, whose local midnight, taken back by one hour, is 23:00 UTC on the
    // 14th.
    EXPECT_EQ(local.Date().FromLocal(TimeSpan::FromHours(1)), DateTime::FromParts(2026, 1, 14, 23));
}

TEST(TimeSpan, TextFormsRoundTrip) {
    struct Case {
        TimeSpan value;
        const char* text;
    };
    // The day part appears from 24 hours on, and the decimals only when there is a fraction. One
    // leading minus covers the whole span.
    const Case cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan::FromSeconds(59), "00:00:59"},
        {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "23:59:59"},
        {TimeSpan::FromHours(24), "1.00:00:00"},
        {TimeSpan::FromDays(12) + TimeSpan::FromHours(3) + TimeSpan::FromSeconds(4), "12.03:00:04"},
        {-TimeSpan::FromMinutes(90), "-01:30:00"},
        {-(TimeSpan::FromDays(2) + TimeSpan::FromSeconds(1)), "-2.00:00:01"},
        {TimeSpan::FromMilliseconds(1500), "00:00:01.5000000"},
        {TimeSpan::FromTicks(1), "00:00:00.0000001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_EQ(TimeSpan::TryParse(c.text), c.value) << c.text;
    }
    struct ParseCase {
        const char* text;
        std::optional<TimeSpan> expected;
    };
    // Two parts are hours and minutes, so "1:05" is 65 minutes. Hours stop at 23 because more must
    // be written as days: "24:00:00" is refused, while 24 hours are written as "1.00:00:00".
    const ParseCase parses[] = {
        {"1:05", TimeSpan::FromMinutes(65)},
        {"3.4:05:06",
         TimeSpan::FromDays(3) + TimeSpan::FromHours(4) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(6)},
        {"24:00:00", std::nullopt},
        {"00:60:00", std::nullopt},
        {"00:00:60", std::nullopt},
        {"1.", std::nullopt},
        {"12", std::nullopt},
        {"00:00:00.", std::nullopt},
        {"00:00:00 ", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const ParseCase& c : parses) {
        EXPECT_EQ(TimeSpan::TryParse(c.text), c.expected) << c.text;
    }
    // The lowest tick count has no positive counterpart in 64 bits, so the text cannot be made by
    // simply negating the value first.
    EXPECT_EQ(TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::min()).ToString(), "-10675199.02:48:05.4775808");
}

TEST(TimeSpan, PartsAndTotals) {
    const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                          TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // Each part carries the sign of the span.
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMicroseconds(1500).TotalMilliseconds(), 1.5);
    EXPECT_EQ(TimeSpan::FromMinutes(10) * 1.5, TimeSpan::FromMinutes(15));
    // Too many days stop at the largest tick count; converting such a double straight to an
    // integer would be undefined behaviour.
    EXPECT_EQ(TimeSpan::FromDays(1e30).Ticks(), std::numeric_limits<std::int64_t>::max());
}

} // namespace DateTimeTests
