#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "journeys/Journey.h"

namespace Orvel {
namespace {

constexpr std::int64_t MicrosPerSecond = 1'000'000;
/// Long enough for the placeholder advert, which completes itself after three seconds.
constexpr double AdvertSeconds = 4;

/// The hub's advert-paid goods, reached by taps through the driver on a profile of their own.
class ShopsJourney : public Journey {
protected:
    /// Runs the game in a region; `laterSeconds` after the first run's start.
    void Start(const std::string& locale, std::int64_t laterSeconds = 0) {
        ASSERT_TRUE(Open({.locale = locale, .nowMicros = JourneyStart{}.nowMicros + laterSeconds * MicrosPerSecond}));
    }

    /// A new player past the hub's tutorial, accepting the consent notice, on the hub's game page.
    void EnterHub(const std::string& locale) {
        Start(locale);
        Execute(PAST_TUTORIAL);
        ASSERT_TRUE(Press("", "Play", 20)) << "the consent notice";
        ASSERT_TRUE(WaitForState("MainHub", 20));
        Wait(1);
    }

    static bool HasLabelStarting(const nlohmann::json& look, const std::string& panel, const std::string& start) {
        for (const std::string& text : Labels(look, panel)) {
            if (text.rfind(start, 0) == 0) {
                return true;
            }
        }
        return false;
    }

    /// Taps the button, and when it plays an advert lets the advert run to its end.
    void TapPayingButton(const nlohmann::json& button) {
        Tap(button);
        Wait(0.2);
        if (Look()["advert"] == "rewarded") {
            Wait(AdvertSeconds);
        }
    }
};

// The chest's ladder pays 100, 300 and 500 gold and two hours without adverts, one video a row and each row
// once; the first claim starts a day's countdown on the chest, after which the ladder starts again at the top.
TEST_F(ShopsJourney, AdvertLadderClimbsAndStartsAgainAfterADay) {
    EnterHub("en_US");
    ASSERT_TRUE(Press("CarouselMainMenu", "Chest"));
    Wait(1);
    ASSERT_EQ(Pref("index_data_items"), "0") << "the ladder starts at its first row";
    long long gold = Gold();
    for (const int prize : {100, 300, 500, 0}) {
        SCOPED_TRACE(prize);
        if (prize == 0) {
            // Each video brings a few minutes without adverts, and the advert-free row waits them out.
            EXPECT_TRUE(Buttons(Look(), "AdvertisingPanel", "m_ClaimButton").empty());
            EXPECT_EQ(Pref("index_data_items"), "3");
            Execute("clock 1800");
            Wait(2);
        }
        const auto claims = Buttons(Look(), "AdvertisingPanel", "m_ClaimButton");
        ASSERT_EQ(claims.size(), 1u) << "one row at a time can be claimed";
        TapPayingButton(claims.front());
        gold += prize;
        EXPECT_EQ(Gold(), gold);
        Wait(1);
    }
    EXPECT_EQ(Pref("index_data_items"), "4");
    nlohmann::json look = Look();
    EXPECT_TRUE(Buttons(look, "AdvertisingPanel", "m_ClaimButton").empty()) << "the ladder is spent";
    EXPECT_TRUE(HasLabelStarting(look, "AdvertisingPanel", "2h:")) << "the advert-free row counts its period down";
    EXPECT_NE(Pref("no_ads_status_date_time"), "(none)");

    ASSERT_TRUE(Press("AdvertisingPanel", "m_ExitBtn"));
    Wait(1.5);
    look = Look();
    EXPECT_TRUE(HasLabelStarting(look, "CarouselMainMenu", "23h:")) << "the chest counts the day down";
    EXPECT_TRUE(HasLabelStarting(look, "CarouselMainMenu", "2h:")) << "the advert-free timer runs";

    // A second visit to the spent ladder pays nothing more.
    ASSERT_TRUE(Press("CarouselMainMenu", "Chest"));
    Wait(1);
    EXPECT_TRUE(Buttons(Look(), "AdvertisingPanel", "m_ClaimButton").empty());
    ASSERT_TRUE(Press("AdvertisingPanel", "m_ExitBtn"));
    Wait(1);

    Execute("clock 86400");
    Wait(2);
    EXPECT_EQ(Pref("index_data_items"), "0") << "a day after the first claim the ladder starts again";
    look = Look();
    EXPECT_FALSE(HasLabelStarting(look, "CarouselMainMenu", "23h")) << "the chest's countdown has ended";
    ASSERT_TRUE(Press("CarouselMainMenu", "Chest"));
    Wait(1);
    const auto claims = Buttons(Look(), "AdvertisingPanel", "m_ClaimButton");
    ASSERT_EQ(claims.size(), 1u);
    TapPayingButton(claims.front());
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(Pref("index_data_items"), "1");
}

// The advert case pays its gold through its reward panel once per video, then stays shut for two hours, also
// across a restart; when they are over it can be opened again.
TEST_F(ShopsJourney, AdvertCaseOpensThenWaitsTwoHours) {
    EnterHub("en_US");
    const long long gold = Gold();
    const auto cases = Buttons(Look(), "CarouselMainMenu", "Case");
    ASSERT_EQ(cases.size(), 1u);
    TapPayingButton(cases.front());
    ASSERT_TRUE(Press("RewardPanelCaseAdd", "m_CloseButton"));
    Wait(1.5);
    EXPECT_EQ(Gold(), gold + 150);
    nlohmann::json look = Look();
    EXPECT_TRUE(Buttons(look, "CarouselMainMenu", "Case").empty()) << "the opened case waits";
    EXPECT_TRUE(HasLabelStarting(look, "CarouselMainMenu", "1h:59m"));
    Quit();

    Start("en_US", 3600);
    ASSERT_TRUE(WaitForState("MainHub"));
    Wait(1);
    look = Look();
    EXPECT_TRUE(Buttons(look, "CarouselMainMenu", "Case").empty()) << "still shut an hour later";
    EXPECT_TRUE(HasLabelStarting(look, "CarouselMainMenu", "1h:0m")) << "with its time left";
    EXPECT_EQ(Gold(), gold + 150) << "paid once";

    Execute("clock 3700");
    Wait(2);
    const auto again = Buttons(Look(), "CarouselMainMenu", "Case");
    ASSERT_EQ(again.size(), 1u) << "two hours after the video the case can be opened again";
    TapPayingButton(again.front());
    ASSERT_TRUE(Press("RewardPanelCaseAdd", "m_CloseButton"));
    Wait(1.5);
    EXPECT_EQ(Gold(), gold + 300);
}

// Outside the premium tier the shop is the video shop. Taking its twelve rows one after another, the first two
// for free, pays every good exactly once: the gold through the reward panel, hints, skips and the mystery
// bundles' contents; a restart finds the shop emptied and pays nothing more.
TEST_F(ShopsJourney, VideoShopEmptiesAndPaysEachGoodOnce) {
    Start("en_IN");
    Execute("pref hints_amount 0");
    Execute("pref skips_amount 0");
    Execute(PAST_TUTORIAL);
    ASSERT_TRUE(Press("", "Play", 20));
    ASSERT_TRUE(WaitForState("MainHub"));
    Wait(1);
    const long long gold = Gold();
    ASSERT_TRUE(Press("MainHub", "m_ShopButton"));
    Wait(1.5);

    int rows = 0;
    for (; rows < 20; ++rows) {
        const auto watch = Buttons(Look(), "CarouselMainMenu", "Watch");
        if (watch.empty()) {
            break;
        }
        ASSERT_EQ(watch.size(), 1u) << "one row can be taken at a time";
        const bool free = rows < 2;
        Tap(watch.front());
        Wait(0.2);
        EXPECT_EQ(Look()["advert"] == "rewarded", !free) << "row " << rows;
        if (!free) {
            Wait(AdvertSeconds);
        }
        ASSERT_TRUE(Press("GoldRewardPanel", "m_CloseButton")) << "row " << rows;
        Wait(1.5);
    }
    EXPECT_EQ(rows, 12);
    constexpr int ShopGold = 50 + 75 + 100 + 150 + 200 + 250 + 300 + 400 + 500 + 600 + 800 + 1000;
    constexpr int MysteryGold = 50 + 200;
    EXPECT_EQ(Gold(), gold + ShopGold + MysteryGold);
    EXPECT_EQ(Pref("hints_amount"), "9");
    EXPECT_EQ(Pref("skips_amount"), "4");
    for (const int id : {100, 105, 111, 200, 203, 207, 211}) {
        EXPECT_EQ(Pref("rv_watched_" + std::to_string(id)), "1") << id;
    }
    Quit();

    Start("en_IN");
    ASSERT_TRUE(WaitForState("MainHub"));
    Wait(1);
    ASSERT_TRUE(Press("MainHub", "m_ShopButton"));
    Wait(1.5);
    EXPECT_TRUE(Buttons(Look(), "CarouselMainMenu", "Watch").empty()) << "the shop stays empty";
    EXPECT_EQ(Gold(), gold + ShopGold + MysteryGold);
}

// A row whose two goods disagree about being done (a store left half written) starts the whole shop again.
TEST_F(ShopsJourney, HalfDoneRowStartsTheVideoShopAgain) {
    Start("en_IN");
    Execute("pref rv_watched_100 1");
    Execute("pref rv_watched_101 1");
    Execute(PAST_TUTORIAL);
    ASSERT_TRUE(Press("", "Play", 20));
    ASSERT_TRUE(WaitForState("MainHub"));
    Wait(1);
    ASSERT_TRUE(Press("MainHub", "m_ShopButton"));
    Wait(1.5);
    EXPECT_EQ(Pref("rv_watched_100"), "");
    EXPECT_EQ(Pref("rv_watched_101"), "");
    const auto watch = Buttons(Look(), "CarouselMainMenu", "Watch");
    ASSERT_EQ(watch.size(), 1u);
    const long long gold = Gold();
    Tap(watch.front());
    ASSERT_TRUE(Press("GoldRewardPanel", "m_CloseButton"));
    Wait(1.5);
    EXPECT_EQ(Gold(), gold + 50) << "the first row pays again";
}

// A premium region's shop page gives the daily gold once and then counts down to the next; the same player in
// another region finds the video shop in its place.
TEST_F(ShopsJourney, PremiumRegionGetsTheShopPage) {
    EnterHub("en_US");
    const long long gold = Gold();
    ASSERT_TRUE(Press("MainHub", "m_ShopButton"));
    Wait(1.5);
    nlohmann::json look = Look();
    EXPECT_TRUE(Buttons(look, "CarouselMainMenu", "Watch").empty());
    const auto buys = Buttons(look, "CarouselMainMenu", "Buy");
    ASSERT_EQ(buys.size(), 2u) << "the daily gold and the calendar";
    const nlohmann::json daily = buys[0]["y"] < buys[1]["y"] ? buys[0] : buys[1];
    Tap(daily);
    Wait(0.5);
    Tap(daily);
    Wait(0.5);
    EXPECT_EQ(Gold(), gold + 100) << "the daily gold, once";
    look = Look();
    EXPECT_EQ(Buttons(look, "CarouselMainMenu", "Buy").size(), 1u) << "only the calendar can be pressed";
    EXPECT_TRUE(HasLabelStarting(look, "CarouselMainMenu", "23H 59M"));
    Quit();

    Start("en_IN");
    ASSERT_TRUE(WaitForState("MainHub"));
    Wait(1);
    ASSERT_TRUE(Press("MainHub", "m_ShopButton"));
    Wait(1.5);
    look = Look();
    EXPECT_EQ(Buttons(look, "CarouselMainMenu", "Watch").size(), 1u) << "the video shop's first row";
    EXPECT_TRUE(Buttons(look, "CarouselMainMenu", "Buy").empty());
}

} // namespace
} // namespace Orvel
