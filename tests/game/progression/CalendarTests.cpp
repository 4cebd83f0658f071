/*
 * Plays the daily calendar against a clock the tests set by hand, restarting the manager to see
 * what a player would find at each hour. A day is shown and claimed under two different limits: a
 * restart from 21:00 UTC shows the next day, but a claim succeeds only once UTC midnight has
 * passed. Because a restart reloads the saved text, most checks go through At, Restart and then
 * Claim, in that order. Each test runs once per time zone and must give the same result in all of
 * them.
 */
#include <gtest/gtest.h>

#include "game/progression/ProgressionTesting.h"
#include "platform/log/Log.h"
#include "progression/calendar/CalendarManager.h"

namespace Orvel {
namespace {

using ProgressionTesting::DamagedText;

/// The calendar in each of three zones: its rules go by UTC alone.
class CalendarTest : public ProgressionTesting::StoreTest, public ::testing::WithParamInterface<double> {
protected:
    CalendarTest() { SetZoneHours(GetParam()); }

    /// A start of the game: a new manager loads what the last one saved.
    CalendarManager& Restart() {
        // The old manager is destroyed here, along with its listeners, so a test has to add
        // listeners after its last Restart.
        calendar = std::make_unique<CalendarManager>(&clock);
        calendar->LoadLocal();
        return *calendar;
    }

    /// The day that can be claimed now, or 0.
    int CurrentDay() const {
        for (const CalendarDayData& day : calendar->CalendarDays()) {
            // A day can be current and already opened, which is why both flags are checked. Days
            // count from 1, which leaves 0 free to mean none.
            if (day.CurrentDay && !day.Opened) {
                return day.Day;
            }
        }
        return 0;
    }

    bool Claim() {
        // Days count from 1 and the list from 0, so day 1 sits at index 0. The test for 0 must
        // come first, or the index would become -1. A false result means either that no day is
        // shown or that the shown day was refused.
        const int day = CurrentDay();
        return day != 0 && calendar->SetDayOpened(calendar->CalendarDays()[static_cast<std::size_t>(day - 1)]);
    }

    // Counts the hours to the next UTC midnight, such as 2 at 22:00, and not to the 21:00 at which
    // the next day is first shown.
    double HoursToNext() const { return calendar->GetTimeToNextReward().TotalHours(); }

    std::unique_ptr<CalendarManager> calendar;
};

TEST_P(CalendarTest, FreshCalendarOffersDayOneAtAnyHour) {
    for (int hour : {0, 9, 20, 21, 23}) {
        SCOPED_TRACE(hour);
        store.DeleteKey("calendar_data");
        At(2025, 3, 10, hour, 30);
        Restart();
        EXPECT_EQ(CurrentDay(), 1);
        EXPECT_FALSE(calendar->CalendarDays()[0].Locked);
        EXPECT_TRUE(calendar->CanObtainNewReward());
        EXPECT_EQ(calendar->GetAvailableDaysToOpen(), 1);
    }
}

TEST_P(CalendarTest, EveryFifthDayIsSpecialAndPaysMore) {
    Restart();
    // Indexed by day minus one. The fifteen amounts add up to 2600, the total that the sixteen-day
    // test expects.
    const int gold[] = {100, 110, 120, 130, 200, 140, 150, 160, 170, 240, 180, 190, 200, 210, 300};
    for (const CalendarDayData& day : calendar->CalendarDays()) {
        EXPECT_EQ(day.IsSpecial, day.Day % 5 == 0) << day.Day;
        EXPECT_EQ(calendar->GetRewardForDay(day), Engine::BigInt(gold[day.Day - 1])) << day.Day;
    }
    // A day beyond the calendar has no reward at all, which is different from a reward of zero.
    EXPECT_EQ(calendar->GetRewardForDay(CalendarDayData{31}), std::nullopt);
}

TEST_P(CalendarTest, EveningRestartShowsTheNextDayButClaimsOnlyAfterMidnight) {
    At(2025, 3, 10, 22, 0);
    Restart();
    ASSERT_TRUE(Claim());
    EXPECT_DOUBLE_EQ(HoursToNext(), 2);

    At(2025, 3, 10, 22, 30);
    Restart();
    EXPECT_EQ(CurrentDay(), 2);
    EXPECT_DOUBLE_EQ(HoursToNext(), 1.5);
    // Every restart between 21:00 and midnight shows the next day; claiming it waits for the countdown.
    EXPECT_FALSE(Claim());
    // The refused claim left the saved text untouched, so the countdown still runs from the claim
    // at 22:00.
    EXPECT_EQ(Stored("calendar_data"), R"({"last_opened":"2025-03-10T22:00:00Z","days_opened":1})");

    // No restart happens here: the manager that refused at 22:30 accepts the same day as soon as
    // the clock reaches midnight. The second claim fails because this UTC day is now used up.
    At(2025, 3, 11, 0, 0);
    EXPECT_TRUE(Claim());
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Stored("calendar_data"), R"({"last_opened":"2025-03-11T00:00:00Z","days_opened":2})");
}

TEST_P(CalendarTest, NewDayBeginsAtNineInTheEveningUtc) {
    At(2025, 3, 10, 10, 0);
    Restart();
    ASSERT_TRUE(Claim());
    // One minute before the limit nothing is offered, since day 1 was claimed that morning. At
    // 21:00 a restart shows day 2, three hours before it can be claimed.
    At(2025, 3, 10, 20, 59);
    Restart();
    EXPECT_EQ(CurrentDay(), 0);
    EXPECT_EQ(calendar->GetAvailableDaysToOpen(), 0);
    At(2025, 3, 10, 21, 0);
    Restart();
    EXPECT_EQ(CurrentDay(), 2);
    EXPECT_DOUBLE_EQ(HoursToNext(), 3);
}

TEST_P(CalendarTest, ClaimTellsHowManyDaysRemainAndWhichDayOpened) {
    At(2025, 3, 10, 12, 0);
    Restart();
    std::vector<std::pair<int, int>> available;
    std::vector<int> opened;
    calendar->OnAvailableDaysToOpenChanged().AddListener(ZarnTools::Callback<int, int>::Lambda(
        this, [&](int before, int after) { available.emplace_back(before, after); }));
    calendar->OnDayOpened.AddListener(ZarnTools::Callback<int>::Lambda(this, [&](int day) { opened.push_back(day); }));
    ASSERT_TRUE(Claim());
    // The pair holds the count before and after: one day was open to claim and none is left.
    EXPECT_EQ(available, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(opened, std::vector<int>{1});
    // Index 5 is day 6, which is not the current day, so asking for it directly is refused.
    EXPECT_FALSE(calendar->SetDayOpened(calendar->CalendarDays()[5]));
}

/// Sixteen days of play with restarts at all hours, many of them in the evening: fifteen claims, one a UTC day.
TEST_P(CalendarTest, SixteenDaysOfRestartsClaimEveryDayOnce) {
    Engine::BigInt gold;
    int claims = 0;
    for (int day = 0; day < 16; ++day) {
        for (int hour : {8, 21, 22, 23}) {
            // The day number runs up to 35, so At has to carry it into January: the sixteenth
            // round falls on 4 January.
            At(2025, 12, 20 + day, hour, 15);
            Restart();
            // CurrentDay alone is not enough. On 20 December day 1 is claimed at 08:15, and the
            // restart at 21:15 already shows day 2, yet the claim would fail until midnight. Day 2
            // is then taken on 21 December at 08:15, and day 15 on 3 January.
            if (calendar->CanObtainNewReward() && CurrentDay() != 0) {
                gold += *calendar->GetRewardForDay(calendar->CalendarDays()[CurrentDay() - 1]);
                ASSERT_TRUE(Claim());
                ++claims;
            }
        }
    }
    EXPECT_EQ(claims, 15);
    EXPECT_EQ(gold, Engine::BigInt(2600));
    for (const CalendarDayData& day : calendar->CalendarDays()) {
        EXPECT_TRUE(day.Opened);
        EXPECT_TRUE(day.Locked);
        EXPECT_FALSE(day.CurrentDay);
    }
    EXPECT_EQ(calendar->GetAvailableDaysToOpen(), 0);

    // Clearing also resets the running manager, so day 1 is on offer again without a restart.
    calendar->ClearAllSavedData();
    EXPECT_EQ(CurrentDay(), 1);
}

TEST_P(CalendarTest, ClockSetBackOrFarAheadKeepsOneDayAtMost) {
    // This claim saves a date six years ahead of the clock used next; a wait counted from it would
    // last for years.
    At(2031, 5, 1, 12, 0);
    Restart();
    ASSERT_TRUE(Claim());
    // Back to the true date: the wait is never longer than to the next midnight.
    At(2025, 3, 10, 18, 0);
    Restart();
    EXPECT_DOUBLE_EQ(HoursToNext(), 6);
    EXPECT_FALSE(Claim());
    At(2025, 3, 11, 0, 0);
    EXPECT_TRUE(Claim());
    // Moving the clock back while the game runs does not open the next day early.
    At(2025, 3, 10, 23, 0);
    EXPECT_DOUBLE_EQ(HoursToNext(), 1);
    EXPECT_FALSE(Claim());
}

TEST_P(CalendarTest, HandWrittenDocumentLoads) {
    // Four opened days and a claim on the day before make day 5 current. The unknown field is
    // accepted on load and dropped on save, while the half second survives as 500 milliseconds.
    store.SetString("calendar_data", R"({"last_opened":"2025-03-09T17:45:10.5Z","days_opened":4,"extra":true})");
    At(2025, 3, 10, 9, 0);
    Restart();
    EXPECT_EQ(CurrentDay(), 5);
    EXPECT_EQ(calendar->CalendarData().LastOpenedDate, Engine::DateTime::FromParts(2025, 3, 9, 17, 45, 10, 500));
    for (int day = 1; day <= 4; ++day) {
        EXPECT_TRUE(calendar->CalendarDays()[static_cast<std::size_t>(day - 1)].Opened);
    }
    calendar->SaveLocal();
    EXPECT_EQ(Stored("calendar_data"), R"({"last_opened":"2025-03-09T17:45:10.5Z","days_opened":4})");
}

TEST_P(CalendarTest, DamagedDocumentsStartFreshAndLeaveOtherKeys) {
    // One bad field spoils the whole document: a valid day count is not kept when its date can't
    // be read, and the calendar starts again at day 1.
    const DamagedText damaged[] = {
        {"cut short", R"({"last_opened":"2025-03-)"},
        {"date of the wrong kind", R"({"last_opened":20250310,"days_opened":1})"},
        {"date in another form", R"({"last_opened":"03/10/2025 22:00:00","days_opened":1})"},
        {"impossible date", R"({"last_opened":"2025-02-30T10:00:00Z","days_opened":1})"},
        {"null date", R"({"last_opened":null,"days_opened":1})"},
        {"days of the wrong kind", R"({"last_opened":"2025-03-09T10:00:00Z","days_opened":"3"})"},
        {"null", "null"},
        {"deep nesting", ProgressionTesting::DeeplyNested()},
    };
    At(2025, 3, 10, 12, 0);
    for (const DamagedText& d : damaged) {
        SCOPED_TRACE(d.name);
        store.SetString("calendar_data", d.text);
        store.SetString("hints_amount", "4");
        Log::Capture log;
        Restart();
        EXPECT_EQ(log.Count(Log::Level::Error), 1);
        EXPECT_EQ(SetAside("calendar_data"), d.text);
        EXPECT_EQ(CurrentDay(), 1);
        EXPECT_EQ(Stored("hints_amount"), "4");
    }
}

TEST_P(CalendarTest, OutOfRangeDayCountsAreKeptWithinTheCalendar) {
    At(2025, 3, 10, 12, 0);
    // These texts are readable, so they are adjusted and not set aside. A count of -5 acts as 0
    // and offers day 1, a huge count means that every day is opened and none is current, and a
    // missing date still offers day 3 after two opened days.
    const std::pair<const char*, int> cases[] = {
        {R"({"last_opened":"2025-03-01T10:00:00Z","days_opened":-5})", 1},
        {R"({"last_opened":"2025-03-01T10:00:00Z","days_opened":99999999999})", 0},
        {R"({"days_opened":2})", 3},
    };
    for (const auto& [text, current] : cases) {
        SCOPED_TRACE(text);
        store.SetString("calendar_data", text);
        Restart();
        EXPECT_EQ(CurrentDay(), current);
    }
}

// Midnight UTC is 05:30 in the second zone and 16:00 of the day before in the third, so any use of
// local dates would show up in the tests above.
INSTANTIATE_TEST_SUITE_P(Zones, CalendarTest, ::testing::Values(0.0, 5.5, -8.0));

} // namespace
} // namespace Orvel
