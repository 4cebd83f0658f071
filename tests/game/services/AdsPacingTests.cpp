/*
 * Checks when the advert manager lets an interstitial, rewarded video or banner through, and how
 * it keeps its watched count and advert-free period in the store. Start puts a fake mediation, a
 * country table and a remote document under the manager; the tests then move a virtual clock,
 * raise mediation events by hand and compare what the mediation, the analytics recorder and the
 * store hold afterwards. The manager is one shared instance and the advert-free period is reached
 * through static calls, so state carries over within a test. The loops that call Start more than
 * once therefore reset the statics and hand the store back before each case.
 */
#include <gtest/gtest.h>

#include "game/services/ServicesTestSupport.h"
#include "platform/remote/RemoteValues.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedAdRequest.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/core/ServiceLinks.h"
#include "services/country/CountriesIdentifier.h"
#include "services/remote/RemoteConfig.h"
#include "ui/panels/UIPanel.h"

namespace ServicesTests {
namespace {

using Orvel::AdsManager;
using Result = AdsManager::AdResult;

// Tiers 1, 2 and 3 each have a country here, so the region code given to Start chooses the tier
// under test.
constexpr const char* COUNTRY_TABLE = R"({"CountriesData": [
    {"Id": 1, "IsoCode": "US", "CountryName": "United States", "Tier": 1},
    {"Id": 2, "IsoCode": "PL", "CountryName": "Poland", "Tier": 2},
    {"Id": 3, "IsoCode": "IN", "CountryName": "India", "Tier": 3},
    {"Id": 4, "IsoCode": "NONE", "CountryName": "Other", "Tier": 2}]})";

constexpr std::int64_t MICROS_PER_MINUTE = 60 * MICROS_PER_SECOND;

/// The advert manager on a fake mediation, a remote configuration of its own and a country table.
class AdsPacingTest : public ServicesFixture {
protected:
    // Builds the configuration and the country table first, then fills the links, then initializes
    // the reporter and the manager. A failed ASSERT in here leaves Start but not the test that
    // called it.
    void Start(const std::string& region, std::optional<int> level, const std::string& remote = "{}") {
        ASSERT_TRUE(remoteValues.ActivateDocument(remote));
        config = std::make_shared<Orvel::RemoteConfig>(&remoteValues);
        countries = std::make_unique<Orvel::CountriesIdentifier>();
        countries->SetTableSource([] { return std::optional<std::string>(COUNTRY_TABLE); });
        // The region is captured by copy, because the parameter may refer to a temporary that ends
        // with the call while the source stays with the countries object.
        countries->SetRegionSource([region] { return region; });
        countries->Initialize();
        auto& links = Orvel::ServiceLinks::Get();
        // The links take plain pointers to members of this fixture, and the lambdas below capture
        // this, so they are good for the lifetime of the fixture and no longer.
        links.countries = countries.get();
        links.analytics = &reporter;
        links.analyticsService = &analytics;
        links.engineAnalytics = &analytics;
        // Reads the member when asked rather than fixing the value now, so a test can change the
        // level or the application state after Start; the banner test does so.
        links.currentLevel = [this] {
            return currentLevel;
        };
        links.applicationState = [this] {
            return applicationState;
        };
        currentLevel = level;
        reporter.Initialize();
        ads().SetMediation(mediation);
        ads().SetRemoteConfig(config);
        ads().Initialize();
    }

    AdsManager& ads() { return AdsManager::Instance(); }
    // Takes fractions: 1.9 minutes is 114 seconds. The cast cuts off what is left below a
    // microsecond.
    void Minutes(double minutes) { clock.Advance(static_cast<std::int64_t>(minutes * MICROS_PER_MINUTE)); }
    // Writes the progress straight into the store as decimal text. The manager looks it up at the
    // time of a request, so this works after Start too.
    void ReachStandardLevel(int level) { store.SetString("max_level_reached_OrvelStandard", std::to_string(level)); }

    /// Asks for an interstitial; true when one was shown.
    bool Interstitial(bool skipLastDisplayCheck = false) {
        // Compares the count before and after, so interstitials shown earlier in the test do not
        // matter.
        const int before = mediation->interstitialsShown;
        ads().ShowInterstitialAd(skipLastDisplayCheck);
        return mediation->interstitialsShown > before;
    }

    Platform::RemoteValues remoteValues;
    std::shared_ptr<Orvel::RemoteConfig> config;
    // Shared with the manager, so a test can still raise events on it and read its counters after
    // handing it over.
    std::shared_ptr<FakeMediation> mediation = std::make_shared<FakeMediation>();
    std::unique_ptr<Orvel::CountriesIdentifier> countries;
    RecordingAnalytics analytics;
    Orvel::AnalyticsReporter reporter;
    std::optional<int> currentLevel;
    // With 3 the banner comes back when a covering panel closes; with 2 it does not.
    int applicationState = 3;
};

/// The remote table, here as a JSON object rather than a text holding one; both read the same.
constexpr const char* DELAYS_246 = R"({"interstitial_frequency": {"Datas": [
    {"Tier": 1, "Interstitials": [{"Time": 2}, {"Time": 4}, {"Time": 6}]},
    {"Tier": 2, "Interstitials": [{"Time": 5}]}, {"Tier": 3, "Interstitials": [{"Time": 1}]}]}})";

// Level 7 in a tier 1 country does not get through on its level, so the delays alone decide here.
TEST_F(AdsPacingTest, DelaysFollowTheTierListInTurnAndMoveOnlyWhenShown) {
    Start("US", 7, DELAYS_246);
    ReachStandardLevel(10);
    struct Step {
        double minutes;
        bool shown;
    };
    // 2 minutes before the first after start-up, then 4, 6, 2, 4.
    const Step steps[] = {{0, false},   {1.9, false}, {0.2, true}, {3.9, false}, {0.2, true},
                          {5.9, false}, {0.2, true},  {2.0, true}, {3.9, false}, {0.2, true}};
    for (const Step& step : steps) {
        Minutes(step.minutes);
        EXPECT_EQ(Interstitial(), step.shown) << "after " << step.minutes << " more minutes";
    }
    // Five interstitials over a list of three delays move the index through 1, 2, 0, 1 and 2. Had
    // a refusal moved it as well, it would end elsewhere.
    EXPECT_EQ(ads().WaitForInterstitialPolicyIndex(), 2);
    // Ten requests were made and five refused; the refused ones must not report this event.
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "rewarded_ad_displayed_interstitial_ad"), 5);
}

// No time passes between Start and the request, so an interstitial shown here got through on its
// level and not on a delay. The cases fit a rule of multiples: 10 is a multiple of 5 and 6 of 3,
// while 7 is no multiple of 5.
TEST_F(AdsPacingTest, CountryTierFrequencyLetsLevelsThroughBeforeTheDelay) {
    struct Case {
        const char* region;
        std::optional<int> level;
        const char* remote;
        bool shownAtOnce;
    };
    const Case cases[] = {
        {"IN", 3, "{}", true},                                     // low tier, every level
        {"US", 7, "{}", false},                                    // premium at 7 with frequency 5: the delay applies
        {"US", 10, "{}", true},                                    // premium at 10
        {"PL", 6, "{}", true},                                     // medium, frequency 3
        {"ZZ", 4, "{}", true},                                     // unlisted: no tier, so the low frequency
        {"us", 10, "{}", true},                                    // unlisted by case, low frequency again
        {"IN", 3, R"({"low_tier_ads_frequency": 0})", false},      // a frequency of 0 never passes
        {"IN", 3, R"({"low_tier_ads_frequency": "often"})", true}, // a wrong form reads as the default 1
        {"US", std::nullopt, "{}", true},                          // no game running: passes
    };
    for (const Case& c : cases) {
        // Without the reset a case would inherit the pacing state of the one before. The store
        // goes back in before Start, so that the manager set up there finds it.
        ZarnTools::ResetStatics();
        ZarnTools::SaveManager::Get().SetStore(&store);
        mediation = std::make_shared<FakeMediation>();
        Start(c.region, c.level, c.remote);
        ReachStandardLevel(10);
        EXPECT_EQ(Interstitial(), c.shownAtOnce) << c.region << " level " << c.level.value_or(-1) << " " << c.remote;
    }
}

// Tier 3 at level 3 passes the frequency check at once, so a refusal here comes from one of the
// gates. They are opened one after another, which leaves one reason for each refusal.
TEST_F(AdsPacingTest, GatesBeforeThePacing) {
    Start("IN", 3);
    EXPECT_FALSE(Interstitial()) << "no standard level reached yet";
    ReachStandardLevel(3);
    EXPECT_FALSE(Interstitial()) << "below the minimum of 4";
    ReachStandardLevel(4);
    // The level gate is open from here on, so the readiness of the mediation is the one thing that
    // can refuse.
    mediation->interstitialReady = false;
    EXPECT_FALSE(Interstitial());
    mediation->interstitialReady = true;
    AdsManager::SetTimeNoAdsForced(Engine::TimeSpan::FromMinutes(1));
    EXPECT_FALSE(Interstitial()) << "an advert-free period runs";
    // 1.01 minutes is 60.6 seconds, just past the end of the one-minute period.
    Minutes(1.01);
    EXPECT_TRUE(Interstitial());
}

TEST_F(AdsPacingTest, ARewardedVideoConsumesTheNextInterstitialRequest) {
    Start("IN", 3);
    ReachStandardLevel(10);
    // No reward event is raised in this test, so it is the showing of the video that changes the
    // state, not its result.
    ads().ShowRewardedAd([](Result) {});
    EXPECT_EQ(ads().GetInterstitialState(), Orvel::InterstitialState::RvWatched);
    // Passing true skips the check on the time since the last display, so this refusal comes from
    // the watched video.
    EXPECT_FALSE(Interstitial(true)) << "the first request only re-arms";
    EXPECT_EQ(ads().GetInterstitialState(), Orvel::InterstitialState::ShowInterstitial);
    // The state was set back by the refused request, so one video costs one interstitial request
    // and not more.
    EXPECT_TRUE(Interstitial(true));
}

// Follows one record callback through each way a rewarded request can end, with the totals checked
// at the bottom.
TEST_F(AdsPacingTest, RewardedVideosAnswerOnceAndEarnAdvertFreeTime) {
    Start("IN", 3);
    std::vector<Result> answers;
    auto record = [&answers](Result r) {
        answers.push_back(r);
    };

    mediation->rewardedAvailable = false;
    // With no video available the answer comes during the call itself, without an event from the
    // mediation.
    ads().ShowRewardedAd(record);
    EXPECT_EQ(answers, std::vector<Result>{Result::Failed});
    EXPECT_EQ(ads().RewardedAdsShowedNum(), 0) << "nothing is counted";

    mediation->rewardedAvailable = true;
    ads().ShowRewardedAd(record);
    mediation->OnRewardedVideoAdRewarded.Invoke("placement");
    EXPECT_EQ(answers.back(), Result::Completed);
    // The status reads the other way round from what its name suggests: false while an advert-free
    // period runs, true when there is none.
    EXPECT_FALSE(AdsManager::GetNoAdsForcedStatus()) << "100 seconds without interstitials";
    clock.Advance(99 * MICROS_PER_SECOND);
    EXPECT_FALSE(AdsManager::GetNoAdsForcedStatus());
    // This reward arrives 99 seconds into the first period and moves its end from 100 to 200
    // seconds. The next check is at 199 seconds, still inside, and the last one at 201, outside.
    ads().ShowRewardedAd(record);
    mediation->OnRewardedVideoAdRewarded.Invoke("placement");
    clock.Advance(100 * MICROS_PER_SECOND);
    EXPECT_FALSE(AdsManager::GetNoAdsForcedStatus()) << "a reward during a period extends it by 100 seconds";
    clock.Advance(2 * MICROS_PER_SECOND);
    EXPECT_TRUE(AdsManager::GetNoAdsForcedStatus());

    ads().ShowRewardedAd(record);
    // A video that was available but failed to show is answered as Skipped, whereas one that was
    // not available is answered as Failed.
    mediation->OnRewardedVideoAdShowFailed.Invoke("failed");
    EXPECT_EQ(answers.back(), Result::Skipped);

    int replaced = 0;
    // The second request takes over the place of the first while that one is still waiting, so the
    // single reward event below answers the newer callback.
    ads().ShowRewardedAd([&replaced](Result) { ++replaced; });
    ads().ShowRewardedAd(record);
    mediation->OnRewardedVideoAdRewarded.Invoke("placement");
    EXPECT_EQ(replaced, 0) << "a replaced callback is never answered";
    // The five answers are Failed, Completed, Completed, Skipped and Completed.
    EXPECT_EQ(answers.size(), 5u);
    // This five is a different sum: it leaves out the request that found no video and includes the
    // one whose callback was replaced.
    EXPECT_EQ(store.GetString("ads_data").value_or(""), R"({"adscount":5})");
}

/// A view that asks for rewarded adverts one at a time and keeps their answers.
class OneAdvertAsker final : public Engine::Component {
public:
    // Hands over pointers to its own flag and answer method. The class itself just reads the flag;
    // it is set and cleared on the other side of this call.
    void Ask() { Orvel::ShowRewardedAdOnce(*this, &OneAdvertAsker::m_Showing, &OneAdvertAsker::Answer); }
    bool Showing() const { return m_Showing; }
    std::vector<Result> answers;

private:
    void Answer(Result result) { answers.push_back(result); }
    bool m_Showing = false;
};

TEST_F(AdsPacingTest, AViewAsksForOneRewardedAdvertAtATimeAndHearsNothingOnceGone) {
    Start("IN", 3);
    auto& asker = runtime->CreateObject("Asker").AddComponent<OneAdvertAsker>();
    asker.Ask();
    asker.Ask();
    EXPECT_TRUE(asker.Showing());
    EXPECT_EQ(mediation->rewardedShown, 1) << "the second press asked for nothing";
    mediation->OnRewardedVideoAdRewarded.Invoke("placement");
    EXPECT_EQ(asker.answers, std::vector<Result>{Result::Completed});
    EXPECT_FALSE(asker.Showing()) << "the answer frees the view for the next advert";
    EXPECT_EQ(ads().RewardedAdsShowedNum(), 1);

    // The view is destroyed with its advert still pending, and a frame runs before the reward
    // arrives. The asker reference must not be used after that frame, so the check goes to the
    // count of the manager.
    asker.Ask();
    asker.GetObject().Destroy();
    Frames(1);
    mediation->OnRewardedVideoAdRewarded.Invoke("placement");
    EXPECT_EQ(ads().RewardedAdsShowedNum(), 2) << "the advert itself still counts";
}

TEST_F(AdsPacingTest, WatchedCountsAreReportedAtTheirMilestones) {
    Start("IN", 3);
    // No reward is raised, so the count moves on showing alone. The 31st video is there to prove
    // that a number between milestones reports nothing.
    for (int i = 0; i < 31; ++i) {
        ads().ShowRewardedAd([](Result) {});
    }
    std::vector<std::string> reported;
    for (const std::string& event : analytics.events) {
        if (event.starts_with("rewarded_ad_watched_no_")) {
            // Cuts the prefix off and keeps the number as text, in the order in which the events
            // came.
            reported.push_back(event.substr(std::string("rewarded_ad_watched_no_").size()));
        }
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"1", "2", "3", "4", "5", "10", "15", "20", "25", "30"}));
}

TEST_F(AdsPacingTest, TheWatchedCountSurvivesAndADamagedOneStartsFresh) {
    struct Case {
        const char* stored;
        int count;
        bool setAside;
    };
    // The damaged forms are a number written as text, a number too large for a 32-bit int, a text
    // cut short and a JSON null. Each must give a count of 0 and move the old text to the damaged
    // key.
    const Case cases[] = {{R"({"adscount":12})", 12, false},
                          {R"({"adscount":"12"})", 0, true},
                          {R"({"adscount":99999999999})", 0, true},
                          {"{\"adscount\":", 0, true},
                          {"null", 0, true}};
    for (const Case& c : cases) {
        ZarnTools::ResetStatics();
        ZarnTools::SaveManager::Get().SetStore(&store);
        // The store outlives the reset, so a leftover from one case could pass for the result of
        // the next.
        store.DeleteKey("ads_data.damaged");
        // Written before Start, so that the fresh manager finds it as the count of an earlier
        // session.
        store.SetString("ads_data", c.stored);
        Start("IN", 3);
        EXPECT_EQ(ads().RewardedAdsShowedNum(), c.count) << c.stored;
        EXPECT_EQ(store.HasKey("ads_data.damaged"), c.setAside) << c.stored;
    }
}

/// Advert-free periods on the local clock, in zones east and west of Greenwich, across local midnight.
TEST_F(AdsPacingTest, AdvertFreePeriodsRunOnTheLocalClockAcrossMidnight) {
    struct Zone {
        std::int64_t offsetSeconds;
        const char* storedEnd;
    };
    // The offsets are 5 hours 30 minutes east and 8 hours west. Both expect the same text, because
    // the stored end is local time in spite of its closing Z: 23:59:00 plus 100 seconds is
    // 00:00:40 the next day.
    const Zone zones[] = {{5 * 3600 + 1800, "2026-03-11T00:00:40.0000000Z"},
                          {-8 * 3600, "2026-03-11T00:00:40.0000000Z"}};
    for (const Zone& zone : zones) {
        // The statics are not reset in this loop, so the period of the previous zone has to be
        // removed by hand.
        store.DeleteKey(AdsManager::NoAdsStatusDateTime);
        clock.SetUtcOffset(zone.offsetSeconds);
        // 23:59:00 local time on 10 March.
        clock.Set(NOON_UTC_MICROS + (11 * 3600 + 59 * 60 - zone.offsetSeconds) * MICROS_PER_SECOND);
        int started = 0;
        int key = 0;
        // The address of key serves as the identity of the listener. Both locals end with this
        // turn of the loop, which is why the listeners are removed at its bottom.
        AdsManager::OnStartTimeNoAdsForced().AddListener(
            ZarnTools::Callback<>::Lambda(&key, [&started] { ++started; }));
        AdsManager::AddingTimeNoAdsForced(Engine::TimeSpan::FromSeconds(30));
        EXPECT_EQ(started, 0) << "nothing to extend";
        EXPECT_FALSE(store.HasKey(AdsManager::NoAdsStatusDateTime));

        AdsManager::SetTimeNoAdsForced(Engine::TimeSpan::FromSeconds(100));
        EXPECT_EQ(store.GetString(AdsManager::NoAdsStatusDateTime).value_or(""), zone.storedEnd);
        EXPECT_EQ(started, 1);
        clock.Advance(99 * MICROS_PER_SECOND);
        EXPECT_FALSE(AdsManager::GetNoAdsForcedStatus()) << "still running just past local midnight";
        // The local clock now reads exactly 00:00:40, and a period is over at its end, not one
        // tick later.
        clock.Advance(1 * MICROS_PER_SECOND);
        EXPECT_TRUE(AdsManager::GetNoAdsForcedStatus()) << "over at its end";
        // The end moves from 00:00:40 to 00:01:10, ahead of the clock again, and the start event
        // is raised a second time.
        AdsManager::AddingTimeNoAdsForced(Engine::TimeSpan::FromSeconds(30));
        EXPECT_FALSE(AdsManager::GetNoAdsForcedStatus()) << "an ended period extended past now runs again";
        EXPECT_EQ(started, 2);
        AdsManager::OnStartTimeNoAdsForced().RemoveAllListeners();
    }
}

TEST_F(AdsPacingTest, AStoredEndThatIsNoDateReadsAsNoPeriod) {
    // No Start is needed, as the static call works from the store. Reading the status is what
    // moves the unreadable text to the damaged key and removes the original.
    store.SetString(AdsManager::NoAdsStatusDateTime, "10/03/2026 23:59");
    EXPECT_TRUE(AdsManager::GetNoAdsForcedStatus());
    EXPECT_EQ(store.GetString("no_ads_status_date_time.damaged").value_or(""), "10/03/2026 23:59");
    EXPECT_FALSE(store.HasKey(AdsManager::NoAdsStatusDateTime));
}

TEST_F(AdsPacingTest, PrivacyGoesToTheServiceAsConsentAndThreeFlags) {
    // Start is left out here, so the list of calls begins with the privacy calls themselves.
    AdsManager::Instance().SetMediation(mediation);
    AdsManager::Instance().SetDataPrivacy(false);
    AdsManager::Instance().SetDataPrivacy(true);
    // The three flags are the opposite of the consent: a refusal sends consent 0 and sets them to
    // true. The comparison also fixes the order, with the consent ahead of the flags.
    EXPECT_EQ(mediation->calls,
              (std::vector<std::string>{"consent 0", "meta do_not_sell=true", "meta is_child_directed=true",
                                        "meta is_deviceid_optout=true", "consent 1", "meta do_not_sell=false",
                                        "meta is_child_directed=false", "meta is_deviceid_optout=false"}));
}

TEST_F(AdsPacingTest, TheBannerHidesUnderCoveringPanelsOnly) {
    Start("IN", 3);
    ads().ShowBannerAd();
    ASSERT_TRUE(ads().IsBannerAdVisible());
    // The panel gets its ID before the manager hears of it, because the ID is what tells a
    // covering panel from one that leaves the banner up.
    auto open = [this](Orvel::PanelID id) -> Orvel::UIPanel& {
        auto& panel = runtime->CreateObject(Orvel::PanelIdName(id)).AddComponent<Orvel::UIPanel>();
        panel.SetPanelID(id);
        ads().AddToOpenedPanels(panel);
        return panel;
    };
    open(Orvel::PanelID::TutorialDialog);
    EXPECT_TRUE(ads().IsBannerAdVisible()) << "a listed panel leaves it up";
    Orvel::UIPanel& settings = open(Orvel::PanelID::Settings);
    EXPECT_FALSE(ads().IsBannerAdVisible());
    // Closing the panel is enough to bring the banner back; the test makes no further call to the
    // manager.
    settings.Close();
    EXPECT_TRUE(ads().IsBannerAdVisible()) << "back while the game state is current";
    // The tutorial dialog is still open, but it did not hide the banner before, so the changed
    // state is what keeps it down now.
    applicationState = 2;
    open(Orvel::PanelID::Settings).Close();
    EXPECT_FALSE(ads().IsBannerAdVisible()) << "not in the hub";
}

} // namespace
} // namespace ServicesTests
