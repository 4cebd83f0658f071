/*
 * Checks the countdown text, the saving and reading of end moments and the time left until them,
 * on a virtual clock and an in-memory store. Tests set the clock and zone first, because stored
 * texts carry the zone offset and the time left is measured from the clock.
 */
#include <gtest/gtest.h>

#include "game/progression/ProgressionTesting.h"
#include "platform/log/Log.h"
#include "progression/time/NoAdsTimerUtils.h"

namespace Orvel {
namespace {

using Engine::TimeSpan;

class NoAdsTimerUtilsTest : public ProgressionTesting::StoreTest {
protected:
    // The clock is a member of the base class, so it exists before timers takes its address and
    // outlives it.
    NoAdsTimerUtils timers{&clock};
};

TEST_F(NoAdsTimerUtilsTest, CountdownTexts) {
    // The two largest units are shown and the rest is dropped: 249 s is 4 * 60 + 9, so "4m:9s". A
    // zero second unit stays, as in "1h:0m", while less than a second gives an empty text.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromHours(27), "1d:3h"},
        {TimeSpan::FromMinutes(125), "2h:5m"},
        {TimeSpan::FromSeconds(249), "4m:9s"},
        {TimeSpan::FromSeconds(7), "7s"},
        {TimeSpan(), ""},
        {TimeSpan::FromMilliseconds(400), ""},
        {TimeSpan::FromDays(400.5), "400d:12h"},
        {TimeSpan::FromMinutes(60), "1h:0m"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(NoAdsTimerUtils::FormatCountingDown(span), text) << span.ToString();
    }
}

TEST_F(NoAdsTimerUtilsTest, MomentsAreStoredInOneFormAndSurviveAChangeOfZone) {
    At(2025, 3, 10, 12, 0);
    SetZoneHours(2);
    // 12:00 UTC plus 90 minutes is 13:30 UTC, written as 15:30 with the +02:00 offset.
    const Engine::DateTime end = timers.SetNextRewardTime(TimeSpan::FromMinutes(90));
    timers.SaveLocalTime(end, "no_ads_status_date_time");
    EXPECT_EQ(Stored("no_ads_status_date_time"), "2025-03-10T15:30:00+02:00");
    EXPECT_EQ(timers.GetTimeRewardCalculate(timers.LoadLocalTime("no_ads_status_date_time")),
              TimeSpan::FromMinutes(90));

    // The player flies west: the wall clock reads other hours, the time left is the same.
    SetZoneHours(-5);
    // It is now 12:30 UTC. The end at 13:30 UTC reads 8:30 in the new zone, and one hour is left.
    AdvanceHours(0.5);
    const Engine::DateTime loaded = timers.LoadLocalTime("no_ads_status_date_time");
    EXPECT_EQ(loaded.Hour(), 8);
    EXPECT_EQ(timers.GetTimeRewardCalculate(loaded), TimeSpan::FromHours(1));
    // At 14:30 UTC the end is an hour past, and the time left is zero rather than negative.
    AdvanceHours(2);
    EXPECT_EQ(timers.GetTimeRewardCalculate(loaded), TimeSpan());
    EXPECT_EQ(NoAdsTimerUtils::GetTimeDataSubtraction(loaded, loaded - TimeSpan::FromHours(3)), TimeSpan::FromHours(3));
}

TEST_F(NoAdsTimerUtilsTest, UnreadableMomentsEndTheTimer) {
    At(2025, 3, 10, 12, 0);
    for (const char* text : {"10.03.2025 12:00:00", "3/10/2025 1:00:00 PM", "{", "2025-13-01T00:00:00Z"}) {
        SCOPED_TRACE(text);
        store.SetString("case_add_data", text);
        Log::Capture log;
        EXPECT_EQ(timers.TryLoadLocalTime("case_add_data"), std::nullopt);
        // Unlike TryLoadLocalTime, LoadLocalTime still returns a moment for unreadable text, one
        // with no time left. The text itself is kept under the side key.
        EXPECT_EQ(timers.GetTimeRewardCalculate(timers.LoadLocalTime("case_add_data")), TimeSpan());
        EXPECT_EQ(SetAside("case_add_data"), text);
        EXPECT_GE(log.Count(Log::Level::Error), 1);
    }
    NoAdsTimerUtils::ClearAllDataTime("case_add_data");
    // Clearing leaves an empty text under the key; a missing key would read "<absent>".
    EXPECT_EQ(Stored("case_add_data"), "");
    EXPECT_EQ(timers.TryLoadLocalTime("case_add_data"), std::nullopt);
}

} // namespace
} // namespace Orvel
