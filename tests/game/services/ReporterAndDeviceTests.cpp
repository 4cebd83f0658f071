/*
 * Tests the analytics reporter, the country lookup, the reminders and the asset bundle queue on
 * the fixture's virtual clock and in-memory store. The reporter writes into a RecordingAnalytics,
 * whose events are compared by name, while its milestones go to the store. The other tests give a
 * component a small input and read back its state; the reminders also pass through a file, to show
 * what a second start makes of the first one's.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/services/ServicesTestSupport.h"
#include "platform/notifications/LocalNotifications.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/core/ServiceLinks.h"
#include "services/country/CountriesIdentifier.h"
#include "services/device/AssetBundleDeliveryManager.h"
#include "services/device/NotificationsManager.h"

namespace ServicesTests {
namespace {

class ReporterTest : public ServicesFixture {
protected:
    ReporterTest() { reporter.Initialize(); }

    // Returns what follows the prefix in each matching event, in sending order: earned_gold_1000
    // with the prefix earned_gold_ gives 1000.
    std::vector<std::string> Sent(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const std::string& e : analytics.events) {
            if (e.starts_with(prefix)) {
                out.push_back(e.substr(prefix.size()));
            }
        }
        return out;
    }

    // Declared before reporter, which takes its address; the one object serves as both analytics
    // services.
    RecordingAnalytics analytics;
    Orvel::AnalyticsReporter reporter{&analytics, &analytics};
};

TEST_F(ReporterTest, GoldMilestonesAreSentOnceEachAndRemembered) {
    struct Step {
        std::int64_t balance;
        std::vector<std::string> sent;
        const char* stored;
    };
    // 2500 passes 1000. 150000 passes 10000 and 100000 in one call, and the higher is stored. 900
    // and 120000 reach nothing beyond the stored 100000, so nothing is sent. 2000000000 sends
    // 1000000 and 1000000000 with none in between, so the milestones are not simply each power of
    // ten.
    const Step steps[] = {{2500, {"1000"}, "1000"},
                          {150000, {"10000", "100000"}, "100000"},
                          {900, {}, "100000"},
                          {120000, {}, "100000"},
                          {2000000000, {"1000000", "1000000000"}, "1000000000"}};
    for (const Step& step : steps) {
        analytics.events.clear();
        reporter.LogEarnedGold(Engine::BigInt(step.balance));
        EXPECT_EQ(Sent("earned_gold_"), step.sent) << step.balance;
        EXPECT_EQ(store.GetString("gold_earned_milestone").value_or(""), step.stored) << step.balance;
    }
    // Crystal has its own key, so the gold milestone stored above does not hold back its 1000.
    store.SetString("crystal_earned_milestone", "  ");
    reporter.LogEarnedCrystal(Engine::BigInt(1000));
    EXPECT_EQ(Sent("earned_crystal_"), std::vector<std::string>{"1000"}) << "a blank stored text counts as 0";
    EXPECT_EQ(reporter.CurrencyEarnedMilestones().size(), 33u);
    EXPECT_EQ(reporter.CurrencyEarnedMilestones().back(), Engine::BigInt::Pow10(93));
}

TEST_F(ReporterTest, EventNamesAreCompletedFromTheirKeys) {
    struct Case {
        std::function<void()> log;
        const char* name;
    };
    const Case cases[] = {
        {[&] { reporter.LogLevelStart("Level", 12); }, "level_start_mode_Level_level_12"},
        {[&] { reporter.LogAvatarPartBuy("Hair", 7); }, "avatar_part_buy_Hair_7"},
        {[&] { reporter.LogDoubledRewardAdWatched("panel"); }, "rewarded_ad_watched_double_reward"},
        {[&] { reporter.LogConsentChanged("Switch"); }, "consent_changed"},
        {[&] { reporter.HandleCountryLoaded(nullptr); }, "country_loaded"},
        {[&] { reporter.LogSkinsAdWatched(3); }, "skins_ad_watrched_3"},
        {[&] { reporter.HandleAchievementComplete(10); }, "tutorial_start"},
        {[&] { reporter.HandleAchievementComplete(4); }, "tutorial_finished"},
        {[&] { reporter.HandleAchievementComplete(18); }, "tutorial_progress_4"},
        {[&] { reporter.LogTapPerformed(Engine::BigInt(20000)); }, "tap_performed_20000"},
        {[&] { reporter.LogApplicationStateEntered("MainHub"); }, "application_state_entered_MainHub"},
    };
    for (const Case& c : cases) {
        analytics.events.clear();
        c.log();
        ASSERT_FALSE(analytics.events.empty()) << c.name;
        // Compares the first event alone, so a case does not fail over events sent after it.
        EXPECT_EQ(analytics.events.front(), c.name);
    }
    analytics.events.clear();
    reporter.HandleAchievementComplete(5);
    reporter.LogTapPerformed(Engine::BigInt(6));
    reporter.HandleQuestFinished(nullptr);
    EXPECT_TRUE(analytics.events.empty()) << "unmapped achievements, other tap counts and missing quests send nothing";
    // Unlike a level start, a level end keeps mode and level out of its name and sends them as
    // parameters, text first and a 64-bit integer second; std::get throws if a value holds another
    // kind.
    reporter.LogLevelEnd("TimeChallenge", 4);
    EXPECT_EQ(analytics.events.back(), "level_end");
    EXPECT_EQ(std::get<std::string>(analytics.lastParameters.at(0).value), "TimeChallenge");
    EXPECT_EQ(std::get<std::int64_t>(analytics.lastParameters.at(1).value), 4);
}

TEST_F(ReporterTest, MinutesPlayedReportEachMilestoneOnce) {
    // 4.0 reaches none. 12.5 sends 5 and 10, and its repeat nothing. 61.0 sends 15, 30 and 60
    // together, and the drop to 30.0 sends nothing again.
    for (const double minutes : {4.0, 12.5, 12.5, 61.0, 30.0}) {
        reporter.LogMinutesPlayed(minutes);
    }
    EXPECT_EQ(Sent("played_minutes_"), (std::vector<std::string>{"5", "10", "15", "30", "60"}));
}

TEST_F(ServicesFixture, CountriesAreFoundByTheirExactCodeAndUnlistedOnesUseTheNoneRow) {
    // The two PL rows check that the first one wins, and "junk" that an entry which is no object
    // is passed over.
    const char* table = R"({"CountriesData": [{"Id": 1, "IsoCode": "PL", "Tier": 2},
        {"Id": 2, "IsoCode": "PL", "Tier": 1}, {"Id": 3, "IsoCode": "NONE", "Tier": 3}, "junk"]})";
    struct Case {
        const char* region;
        int type;
        int rowTier;
        int rowId;
    };
    // The match is case-sensitive: pl ends at the NONE row, as an empty region does. Type is then
    // 0 while the row's tier is 3, so the two are separate values.
    for (const Case& c : {Case{"PL", 2, 2, 1}, Case{"pl", 0, 3, 3}, Case{"", 0, 3, 3}}) {
        Orvel::CountriesIdentifier countries;
        countries.SetTableSource([table] { return std::optional<std::string>(table); });
        countries.SetRegionSource([&c] { return std::string(c.region); });
        const Orvel::CountryData* loaded = nullptr;
        int key = 0;
        // Added before Initialize, because the row is announced during that call. The last check
        // expects the very same object, not a copy.
        countries.OnCountryLoaded.AddListener(ZarnTools::Callback<const Orvel::CountryData*>::Lambda(
            &key, [&loaded](const Orvel::CountryData* row) { loaded = row; }));
        countries.Initialize();
        EXPECT_EQ(static_cast<int>(countries.Type()), c.type) << c.region;
        ASSERT_NE(countries.GetCountryData(), nullptr) << c.region;
        EXPECT_EQ(countries.GetCountryData()->Tier, c.rowTier) << c.region;
        EXPECT_EQ(countries.GetCountryData()->Id, c.rowId) << c.region;
        EXPECT_EQ(loaded, countries.GetCountryData());
    }
}

TEST_F(ServicesFixture, RemindersAreScheduledAfreshAtEveryStart) {
    const auto file = std::filesystem::path(::testing::TempDir()) / "reminders.json";
    std::filesystem::remove(file);
    for (int start = 0; start < 2; ++start) {
        Platform::NotificationScheduleFile schedule(file);
        Orvel::NotificationsManager(&schedule).Initialize();
        // Moves time on after each start, so the second one happens at noon plus three hours,
        // which is lastStart below. The clock itself ends at noon plus six.
        clock.Advance(3 * 3600 * MICROS_PER_SECOND);
    }
    Platform::NotificationScheduleFile reread(file);
    const auto scheduled = reread.Scheduled();
    // Three, not six: the second start replaced the reminders of the first. They fire one, three
    // and seven days after it.
    ASSERT_EQ(scheduled.size(), 3u);
    const std::int64_t lastStart = NOON_UTC_MICROS + 3 * 3600 * MICROS_PER_SECOND;
    const std::int64_t day = 24 * 3600 * MICROS_PER_SECOND;
    EXPECT_EQ(scheduled[0].fireTimeUtcMicros, lastStart + day);
    EXPECT_EQ(scheduled[1].fireTimeUtcMicros, lastStart + 3 * day);
    EXPECT_EQ(scheduled[2].fireTimeUtcMicros, lastStart + 7 * day);
    EXPECT_EQ(scheduled[0].channelId, "channel_id");
    ASSERT_EQ(reread.Channels().size(), 1u);
    EXPECT_EQ(reread.Channels()[0].importance, 4);
}

TEST_F(ServicesFixture, AssetRequestsQueueOnceBehindTheDownloadThatNeverEnds) {
    Orvel::AssetBundleDeliveryManager delivery;
    int answered = 0;
    delivery.InitAssetBundleDownload("music", [&] { ++answered; });
    delivery.InitAssetBundleDownload("extra", [&] { ++answered; });
    delivery.InitAssetBundleDownload("extra", [&] { ++answered; });
    delivery.InitAssetBundleDownload("music", [&] { ++answered; });
    Frames(3);
    // music is under way and its second request is not queued; extra was asked for twice but waits
    // once, hence a count of 1.
    EXPECT_EQ(delivery.CurrentlyDownloadedBundleName(), "music");
    EXPECT_EQ(delivery.ScheduledCount(), 1u);
    EXPECT_EQ(answered, 0);
    delivery.HoldBundle("held", {});
    // The callback must run inside this call, as no frame is stepped before the check.
    delivery.InitAssetBundleDownload("held", [&] { ++answered; });
    EXPECT_EQ(answered, 1) << "a bundle already held answers at once";
}

} // namespace
} // namespace ServicesTests
