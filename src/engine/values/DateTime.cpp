/*
 * Converts between calendar dates and a signed count of ticks from 1970-01-01 UTC, the only state
 * the methods here read. Parsing and FromParts turn a date into a day number and add the time of
 * day; the getters and ToString split the ticks into a day number and the ticks within that day,
 * then turn the day number back into a date. Both splits round down, so instants before 1970
 * follow the same path as later ones.
 */
#include "engine/values/DateTime.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/values/TextScanner.h"

namespace Engine {
namespace Calendar {

// 400 * 365 days plus 97 leap days. The calendar repeats after this span, so the date formulas
// only handle one era at a time.
constexpr std::int64_t DAYS_PER_ERA = 146097; // 400 Gregorian years
constexpr std::int64_t YEARS_PER_ERA = 400;
// Days from 0000-03-01, where the calculation's years start, to 1970-01-01.
constexpr std::int64_t EPOCH_SHIFT_DAYS = 719468;
// 1970-01-01 was a Thursday.
constexpr int EPOCH_WEEKDAY = 4;
constexpr int DAYS_PER_WEEK = 7;

struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

// C++ division truncates towards zero, which would put the last tick of 1969 into day 0; rounding
// down gives day -1.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

/// Days since 1970-01-01 of a valid Gregorian date. Years are counted from March, so that the leap day ends them.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // January and February belong to the year that began the March before, so 1970-01-01 is
    // counted in year 1969.
    year -= month <= 2 ? 1 : 0;
    std::int64_t era = FloorDivide(year, YEARS_PER_ERA);
    std::int64_t yearOfEra = year - era * YEARS_PER_ERA;
    std::int64_t monthFromMarch = (month + 9) % 12;
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May and 306 for January.
    std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * DAYS_PER_ERA + dayOfEra - EPOCH_SHIFT_DAYS;
}

CivilDate CivilFromDays(std::int64_t days) {
    days += EPOCH_SHIFT_DAYS;
    std::int64_t era = FloorDivide(days, DAYS_PER_ERA);
    std::int64_t dayOfEra = days - era * DAYS_PER_ERA;
    // Takes out the leap days so that dividing by 365 gives the year. The last term matters only
    // on an era's final day: 146096 - 100 + 4 - 1 is 145999, which gives year 399, where 146000
    // would give 400.
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    std::int64_t year = yearOfEra + era * YEARS_PER_ERA + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

std::int64_t DayNumber(std::int64_t ticks) {
    return FloorDivide(ticks, TimeSpan::TICKS_PER_DAY);
}

// Lies from 0 up to, but not including, a full day, also for negative ticks; the clock getters
// need no sign handling because of this.
std::int64_t TicksIntoDay(std::int64_t ticks) {
    return ticks - DayNumber(ticks) * TimeSpan::TICKS_PER_DAY;
}

/// Reads "Z", "+hh:mm", "-hh:mm", "+hhmm" or nothing, as the offset ahead of UTC.
bool ReadOffset(TextScanner& scan, std::int64_t& offsetTicks) {
    offsetTicks = 0;
    if (scan.AtEnd() || scan.Take('Z')) {
        return true;
    }
    // The sign is peeked at first because Take consumes it.
    bool negative = scan.Peek() == '-';
    if (!scan.Take('+') && !scan.Take('-')) {
        return false;
    }
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    if (!scan.Number(2, 2, hours) || hours > 23) {
        return false;
    }
    scan.Take(':');
    if (!scan.Number(2, 2, minutes) || minutes > 59) {
        return false;
    }
    offsetTicks = hours * TimeSpan::TICKS_PER_HOUR + minutes * TimeSpan::TICKS_PER_MINUTE;
    offsetTicks = negative ? -offsetTicks : offsetTicks;
    return true;
}

} // namespace Calendar

// Parts outside their usual range carry over instead of failing. Month 13 of 2024 is January 2025,
// and month 0 is December 2023. Days are added to the first of the month, so January 32 is
// February 1 and day 0 is the last day of the month before.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    std::int64_t monthIndex = std::int64_t{month} - 1;
    std::int64_t fullYear = year + Calendar::FloorDivide(monthIndex, MONTHS_PER_YEAR);
    int normalMonth = static_cast<int>(monthIndex - Calendar::FloorDivide(monthIndex, MONTHS_PER_YEAR) * 12) + 1;
    std::int64_t days = Calendar::DaysFromCivil(fullYear, normalMonth, 1) + (day - 1);
    return DateTime(days * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
                    minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND +
                    millisecond * TimeSpan::TICKS_PER_MILLISECOND);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    TextScanner scan(text);
    std::int64_t year = 0;
    std::int64_t month = 0;
    std::int64_t day = 0;
    if (!scan.Number(4, 4, year) || !scan.Take('-') || !scan.Number(2, 2, month) || !scan.Take('-') ||
        !scan.Number(2, 2, day) || year < 1 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(static_cast<int>(year), static_cast<int>(month))) {
        return std::nullopt;
    }
    std::int64_t hour = 0;
    std::int64_t minute = 0;
    std::int64_t second = 0;
    std::int64_t fraction = 0;
    if (scan.Take('T') || scan.Take(' ')) {
        if (!scan.Number(2, 2, hour) || hour > 23 || !scan.Take(':') || !scan.Number(2, 2, minute) || minute > 59) {
            return std::nullopt;
        }
        // Seconds may be left out, but a colon after the minutes must be followed by them.
        if (scan.Take(':') && (!scan.Number(2, 2, second) || second > 59)) {
            return std::nullopt;
        }
        if (scan.Take('.') && !scan.Fraction(fraction)) {
            return std::nullopt;
        }
    }
    std::int64_t offset = 0;
    if (!Calendar::ReadOffset(scan, offset) || !scan.AtEnd()) {
        return std::nullopt;
    }
    std::int64_t days = Calendar::DaysFromCivil(year, static_cast<int>(month), static_cast<int>(day));
    // The fraction is added unscaled, so the scanner has to deliver it in ticks.
    std::int64_t ticks = days * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
                         minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND + fraction;
    // The offset says how far the written time is ahead of UTC, so it is subtracted: 10:00+02:00
    // is stored as 08:00 UTC.
    return DateTime(ticks - offset);
}

std::string DateTime::ToString() const {
    Calendar::CivilDate date = Calendar::CivilFromDays(Calendar::DayNumber(m_Ticks));
    std::int64_t ticks = Calendar::TicksIntoDay(m_Ticks);
    std::int64_t seconds = ticks / TimeSpan::TICKS_PER_SECOND;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", date.year, date.month, date.day, seconds / 3600,
                       seconds / 60 % 60, seconds % 60, ticks % TimeSpan::TICKS_PER_SECOND);
}

// Rounds down rather than towards zero, so one tick before 1970 gives -1, not 0.
std::int64_t DateTime::UnixMicroseconds() const {
    return Calendar::FloorDivide(m_Ticks, TimeSpan::TICKS_PER_MICROSECOND);
}

std::int64_t DateTime::UnixSeconds() const {
    return Calendar::FloorDivide(m_Ticks, TimeSpan::TICKS_PER_SECOND);
}

// Each date getter repeats the whole conversion from ticks, as nothing is cached.
int DateTime::Year() const {
    return static_cast<int>(Calendar::CivilFromDays(Calendar::DayNumber(m_Ticks)).year);
}

int DateTime::Month() const {
    return Calendar::CivilFromDays(Calendar::DayNumber(m_Ticks)).month;
}

int DateTime::Day() const {
    return Calendar::CivilFromDays(Calendar::DayNumber(m_Ticks)).day;
}

int DateTime::Hour() const {
    return static_cast<int>(Calendar::TicksIntoDay(m_Ticks) / TimeSpan::TICKS_PER_HOUR);
}

int DateTime::Minute() const {
    return static_cast<int>(Calendar::TicksIntoDay(m_Ticks) / TimeSpan::TICKS_PER_MINUTE % 60);
}

int DateTime::Second() const {
    return static_cast<int>(Calendar::TicksIntoDay(m_Ticks) / TimeSpan::TICKS_PER_SECOND % 60);
}

int DateTime::Millisecond() const {
    return static_cast<int>(Calendar::TicksIntoDay(m_Ticks) / TimeSpan::TICKS_PER_MILLISECOND % 1000);
}

// Counts from 1: January 1 is day 1, and December 31 is 365 or 366.
int DateTime::DayOfYear() const {
    std::int64_t days = Calendar::DayNumber(m_Ticks);
    std::int64_t year = Calendar::CivilFromDays(days).year;
    return static_cast<int>(days - Calendar::DaysFromCivil(year, 1, 1)) + 1;
}

Weekday DateTime::DayOfWeek() const {
    // The shift makes day 0 index 4, Thursday, which puts Sunday at 0; Weekday's values must
    // follow that order. Day -5 becomes -1 and wraps to 6, Saturday.
    std::int64_t days = Calendar::DayNumber(m_Ticks) + Calendar::EPOCH_WEEKDAY;
    std::int64_t index = days - Calendar::FloorDivide(days, Calendar::DAYS_PER_WEEK) * Calendar::DAYS_PER_WEEK;
    return static_cast<Weekday>(index);
}

DateTime DateTime::Date() const {
    return DateTime(Calendar::DayNumber(m_Ticks) * TimeSpan::TICKS_PER_DAY);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromTicks(Calendar::TicksIntoDay(m_Ticks));
}

// Keeps the time of day and shortens the day to fit the new month. January 31, 2024 plus one month
// is February 29, and a further month gives March 29, whereas adding two at once gives March 31.
DateTime DateTime::AddMonths(int months) const {
    Calendar::CivilDate date = Calendar::CivilFromDays(Calendar::DayNumber(m_Ticks));
    // Months are counted from zero across years so that the carry is one division: January 2024
    // less one month is 24287, which is year 2023 and month index 11, December.
    std::int64_t monthIndex = date.year * MONTHS_PER_YEAR + (date.month - 1) + months;
    std::int64_t year = Calendar::FloorDivide(monthIndex, MONTHS_PER_YEAR);
    int month = static_cast<int>(monthIndex - year * MONTHS_PER_YEAR) + 1;
    int day = std::min(date.day, DaysInMonth(static_cast<int>(year), month));
    return DateTime(Calendar::DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY +
                    Calendar::TicksIntoDay(m_Ticks));
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Checked before the table is indexed; a month that does not exist has 0 days.
    if (month < 1 || month > MONTHS_PER_YEAR) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

} // namespace Engine
