/*
 * Checks how remote values are fetched, activated and read. A RemoteConfig reads a RemoteValues
 * through typed getters, and the documents come in directly, over HTTP from LoopbackServer or from
 * a file. A fetch runs apart from the test and is polled by AwaitFetch; what it brought is taken
 * up by the separate Activate call.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "game/services/LoopbackServer.h"
#include "game/services/ServicesTestSupport.h"
#include "platform/http/HttpClient.h"
#include "platform/remote/RemoteValues.h"
#include "services/remote/RemoteConfig.h"

namespace ServicesTests {
namespace {

/// Waits (boundedly) for a fetch to complete, as the manager's frames would.
bool AwaitFetch(const Platform::RemoteValues::Fetch& fetch) {
    // Gives up after 5000 sleeps of at least 1 ms, so after five seconds or somewhat more. The
    // final IsDone is returned, so false means that time ran out.
    for (int i = 0; i < 5000 && !fetch.IsDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return fetch.IsDone();
}

TEST(RemoteConfig, ReadsTheDefaultsBeforeAnythingIsFetched) {
    Platform::RemoteValues values;
    Orvel::RemoteConfig config(&values);
    config.Initialize();
    EXPECT_FALSE(config.NoReturnsVariant());
    EXPECT_EQ(config.MinStandardGameInterstitialProgress(), 4);
    EXPECT_EQ(config.DailyRewardGold(), 100);
    EXPECT_TRUE(config.UseAlternativeRateView());
    EXPECT_EQ(config.PremiumTierAdsFrequency(), 5);
    EXPECT_EQ(config.MediumTierAdsFrequency(), 3);
    EXPECT_EQ(config.LowTierAdsFrequency(), 1);
    EXPECT_EQ(config.ShowBannerLevel(), 2);
    EXPECT_EQ(config.WheelFirstLevel(), 11);
    EXPECT_EQ(config.WheelLevelInterval(), 5);
    EXPECT_EQ(config.LevelSetVariant(), 0);
    EXPECT_EQ(config.DoubleRewardTimout(), 6);
    EXPECT_EQ(config.GameTypeAsDefault(), 1);
    EXPECT_EQ(config.BonusTimeNoInterstitial(), "00:01:40");
    EXPECT_EQ(config.InterstitialsFrequency(), "");
}

TEST(RemoteConfig, RemoteValuesOfTheWrongFormReadAsTheirDefaults) {
    struct Case {
        const char* document;
        int showBannerLevel;
        bool noReturns;
        const char* bonus;
    };
    // Numbers and booleans in quotes are still read: "7" gives 7. Text that does not parse, a
    // fraction such as 2.5 and null fall back to the defaults, 2 for the level and 00:01:40 for
    // the bonus time, and the number 1 does not count as true.
    const Case cases[] = {
        {R"({"show_banner_level": 4294967301})", 5, false, "00:01:40"}, // 2^32 + 5 keeps its low 32 bits
        {R"({"show_banner_level": "7", "no_returns_variant": "true"})", 7, true, "00:01:40"},
        {R"({"show_banner_level": "seven", "no_returns_variant": "maybe"})", 2, false, "00:01:40"},
        {R"({"show_banner_level": 2.5, "no_returns_variant": 1})", 2, false, "00:01:40"},
        {R"({"show_banner_level": null, "bonus_time_no_interstitial": null})", 2, false, "00:01:40"},
        {R"({"bonus_time_no_interstitial": "00:05:00", "no_returns_variant": true})", 2, true, "00:05:00"},
    };
    for (const Case& c : cases) {
        // New for each row, so a value activated by one row cannot show up in the next.
        Platform::RemoteValues values;
        Orvel::RemoteConfig config(&values);
        config.Initialize();
        // An entry of the wrong form does not make the document fail; its getter falls back alone.
        // A document whose top level is an array is refused as a whole, as the last check shows.
        ASSERT_TRUE(values.ActivateDocument(c.document)) << c.document;
        EXPECT_EQ(config.ShowBannerLevel(), c.showBannerLevel) << c.document;
        EXPECT_EQ(config.NoReturnsVariant(), c.noReturns) << c.document;
        EXPECT_EQ(config.BonusTimeNoInterstitial(), c.bonus) << c.document;
    }
    Platform::RemoteValues values;
    EXPECT_FALSE(values.ActivateDocument("[1, 2]"));
}

TEST(RemoteConfig, AFetchFromTheServerIsActivatedOnlyWhenItBringsADocument) {
    LoopbackServer server;
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool activated;
        int wheelFirstLevel;
    };
    // 11 is the default, so 21 shows that the document was activated. The 503 row carries the same
    // body as the served one, so its status alone is the reason to refuse it.
    const Case cases[] = {
        {"served", 200, R"({"wheel_first_level": 21})", true, 21},
        {"error status", 503, R"({"wheel_first_level": 21})", false, 11},
        {"garbage", 200, "<html>", false, 11},
        {"not an object", 200, "[21]", false, 11},
    };
    auto http = std::make_shared<Platform::CurlHttpClient>();
    for (const Case& c : cases) {
        server.SetAnswer("/config.json", c.status, c.body);
        Platform::RemoteValues values;
        Orvel::RemoteConfig config(&values);
        config.Initialize();
        values.SetSource(server.Address() + "/config.json", http);
        const auto fetch = values.StartFetch();
        // Done means ended, not successful: the 503 fetch must get here too, and Activate then
        // tells whether a document came.
        ASSERT_TRUE(AwaitFetch(*fetch)) << c.name;
        EXPECT_EQ(values.Activate(), c.activated) << c.name;
        EXPECT_EQ(config.WheelFirstLevel(), c.wheelFirstLevel) << c.name;
    }
}

TEST(RemoteConfig, AFetchStillRunningWhenTheServiceGoesHarmsNothing) {
    LoopbackServer server;
    server.SetAnswer("/config.json", 200, R"({"wheel_first_level": 21})", true);
    std::shared_ptr<Platform::RemoteValues::Fetch> fetch;
    {
        Platform::RemoteValues values;
        values.SetSource(server.Address() + "/config.json", std::make_shared<Platform::CurlHttpClient>());
        fetch = values.StartFetch();
        // Makes sure the request is under way, held by the server, before values is destroyed at
        // the end of this block.
        ASSERT_TRUE(server.WaitForRequests(1));
    }
    server.Release();
    // The shared pointer keeps the fetch alive after its service, so its end can still be awaited.
    EXPECT_TRUE(AwaitFetch(*fetch));
}

TEST(RemoteConfig, AFileSourceIsReadLikeAnAddress) {
    const std::string file = ::testing::TempDir() + "remote_values.json";
    {
        // The block closes the stream, so the text is in the file before the fetch reads it.
        std::ofstream out(file);
        out << R"({"double_reward_timeout": 9})";
    }
    Platform::RemoteValues values;
    Orvel::RemoteConfig config(&values);
    config.Initialize();
    values.SetSource(file, nullptr);
    const auto fetch = values.StartFetch();
    ASSERT_TRUE(AwaitFetch(*fetch));
    EXPECT_TRUE(values.Activate());
    EXPECT_EQ(config.DoubleRewardTimout(), 9);
}

} // namespace
} // namespace ServicesTests
