#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/values/DateTime.h"
#include "journeys/Journey.h"
#include "services/remote/RemoteConfig.h"

namespace Orvel {
namespace {

/// The gold of the fifteen calendar days together.
constexpr int CALENDAR_GOLD = 2600;
/// The gold of a new player.
constexpr int STARTING_GOLD = 125;
/// The morning days of the long journey: one more than the calendar has, to see it stay shut on the last.
constexpr int JOURNEY_DAYS = 16;

/// The shop page's daily gold, as the remote configuration gives it when nothing is fetched.
int DailyGold() {
    return RemoteConfig().DailyRewardGold();
}

/// A player past the hub's tutorial and far enough in the game to see the calendar button, who comes back to the
/// hub again and again on a profile of its own, and taps the calendar as a player would.
class CalendarJourney : public Journey {
protected:
    /// Starts the game at a UTC moment and waits for the hub; the first start accepts the consent notice.
    void StartAt(const Engine::DateTime& moment) {
        JourneyStart start{.nowMicros = moment.UnixMicroseconds()};
        if (firstStart) {
            start.prepare = {PAST_TUTORIAL, "pref max_level_reached_OrvelStandard 6"};
        }
        ASSERT_TRUE(Open(start));
        if (firstStart) {
            firstStart = false;
            ASSERT_TRUE(Press("", "Play", 20)) << "the consent notice";
        }
        ASSERT_TRUE(WaitForState("MainHub", 20));
        Wait(1);
        DismissOffers();
    }

    /// The free offer opens by itself once a day over the hub; the player puts it away.
    void DismissOffers() {
        for (int step = 0; step < 10 && !FindButton(Look(), "CarouselMainMenu", "Calendar").is_object(); ++step) {
            const nlohmann::json look = Look();
            for (const auto& button : look["buttons"]) {
                if (button["panel"] != "MainHub" && button["panel"] != "CarouselMainMenu" &&
                    button["name"] == "m_CloseButton") {
                    Tap(button);
                    break;
                }
            }
            Wait(1);
        }
    }

    /// Opens the calendar from the hub's button.
    void OpenCalendar() {
        const nlohmann::json button = FindButton(Look(), "CarouselMainMenu", "Calendar");
        ASSERT_TRUE(button.is_object()) << "the calendar button shows on the game page";
        Tap(button);
        Wait(1.5);
        ASSERT_TRUE(HasPanel(Look(), "Calendar"));
    }

    /// Takes today's gift as the calendar offers it, by the claim button when it shows and otherwise by today's cell,
    /// and collects the gold on the reward panel. True when a reward panel came.
    bool TryClaim() {
        nlohmann::json look = Look();
        nlohmann::json claim = FindButton(look, "Calendar", "m_ClaimButton");
        if (!claim.is_object()) {
            claim = FindButton(look, "Calendar", "DayCell");
        }
        if (!claim.is_object()) {
            return false;
        }
        Tap(claim);
        Wait(0.5);
        if (!HasPanel(Look(), "GoldRewardPanel")) {
            return false;
        }
        // The panel counts the gold up; a tap beside the scroll then takes the player on, the doubling unwatched. The
        // scroll covers the middle of that screen-wide control, so the look gives a point beside it.
        Wait(4);
        for (int step = 0; step < 10 && HasPanel(Look(), "GoldRewardPanel"); ++step) {
            const nlohmann::json anywhere = FindButton(Look(), "GoldRewardPanel", "m_InvisibleCloseButton");
            EXPECT_TRUE(anywhere.is_object()) << "the screen beside the scroll is listed as a control";
            if (!anywhere.is_object()) {
                break;
            }
            Tap(anywhere);
            Wait(1);
        }
        EXPECT_FALSE(HasPanel(Look(), "GoldRewardPanel"));
        Wait(3);
        EXPECT_FALSE(HasPanel(Look(), "Calendar")) << "the calendar closes itself after a claim";
        return true;
    }

    /// Goes to the shop page by the hub's shop button and takes the daily gold by the upper of its two buy buttons
    /// (the calendar's is the lower, and stays pressable).
    void ClaimDailyGold() {
        const nlohmann::json shop = FindButton(Look(), "MainHub", "m_ShopButton");
        ASSERT_TRUE(shop.is_object()) << "the hub's shop button";
        Tap(shop);
        Wait(1.5);
        std::vector<nlohmann::json> buys = Buttons(Look(), "CarouselMainMenu", "Buy");
        ASSERT_EQ(buys.size(), 2u) << "the daily gold waits beside the calendar";
        const nlohmann::json daily = buys[0]["y"] < buys[1]["y"] ? buys[0] : buys[1];
        const long long gold = Gold();
        Tap(daily);
        Wait(0.5);
        Tap(daily);
        Wait(0.5);
        EXPECT_EQ(Gold(), gold + DailyGold()) << "the daily gold, once";
        EXPECT_EQ(Buttons(Look(), "CarouselMainMenu", "Buy").size(), 1u) << "the daily gold waits for tomorrow";
    }

    void CloseCalendar() {
        const nlohmann::json close = FindButton(Look(), "Calendar", "m_CloseButton");
        if (close.is_object()) {
            Tap(close);
            Wait(1);
        }
        EXPECT_FALSE(HasPanel(Look(), "Calendar"));
    }

    /// Restarts between 21:00 and midnight UTC, `minutes` after 21:00: the next day shows, its cell can be tapped, and
    /// nothing is paid.
    void EveningOfRestarts(const Engine::DateTime& day, int& claims, std::initializer_list<int> minutes) {
        for (int minute : minutes) {
            StartAt(day.AddHours(21).AddMinutes(minute));
            OpenCalendar();
            const long long gold = Gold();
            if (TryClaim()) {
                ++claims;
            } else {
                EXPECT_EQ(Gold(), gold);
                EXPECT_FALSE(FindButton(Look(), "Calendar", "m_ClaimButton").is_object());
                CloseCalendar();
            }
            Quit();
        }
    }

    bool firstStart = true;
};

// Sixteen days of a player who comes by each morning, again a little before noon for the shop's daily gold, and again
// and again each evening: the fifteen days are claimed one a day, the daily gold every day, and the gold is exactly
// the calendar's and the daily gold's.
TEST_F(CalendarJourney, SixteenDaysOfVisitsClaimEveryDayOnce) {
    const Engine::DateTime first = Engine::DateTime::FromParts(2026, 3, 10);
    int claims = 0;
    for (int day = 0; day < JOURNEY_DAYS; ++day) {
        SCOPED_TRACE(day);
        const Engine::DateTime today = first.AddDays(day);
        StartAt(today.AddHours(10));
        OpenCalendar();
        if (TryClaim()) {
            ++claims;
        } else {
            CloseCalendar();
        }
        EXPECT_EQ(claims, std::min(day + 1, 15));
        // The same morning the calendar waits for the next day.
        OpenCalendar();
        EXPECT_FALSE(TryClaim());
        CloseCalendar();
        Quit();
        // A minute later each day, so that a full day has always passed since yesterday's daily gold.
        StartAt(today.AddHours(11).AddMinutes(day));
        ClaimDailyGold();
        Quit();
        EveningOfRestarts(today, claims, {0, 100, 179});
        EXPECT_EQ(claims, std::min(day + 1, 15));
    }
    StartAt(first.AddDays(JOURNEY_DAYS).AddHours(10));
    EXPECT_EQ(claims, 15);
    EXPECT_EQ(Gold(), STARTING_GOLD + CALENDAR_GOLD + JOURNEY_DAYS * DailyGold());
}

// A first evening: day 1 is taken at 21:05, and the restarts until midnight show day 2 without paying it; it pays
// once the countdown has run out, while the calendar is open, by the claim button that then appears.
TEST_F(CalendarJourney, AnEveningOfRestartsClaimsOneDay) {
    const Engine::DateTime evening = Engine::DateTime::FromParts(2026, 3, 10, 21, 5);
    StartAt(evening);
    OpenCalendar();
    ASSERT_TRUE(TryClaim());
    Quit();
    int claims = 1;
    EveningOfRestarts(Engine::DateTime::FromParts(2026, 3, 10), claims, {30, 60, 100, 150, 179});
    EXPECT_EQ(claims, 1);

    StartAt(Engine::DateTime::FromParts(2026, 3, 10, 23, 59, 30));
    EXPECT_EQ(Gold(), STARTING_GOLD + 100);
    OpenCalendar();
    EXPECT_FALSE(TryClaim());
    Execute("clock 40");
    Wait(2);
    EXPECT_TRUE(FindButton(Look(), "Calendar", "m_ClaimButton").is_object());
    EXPECT_TRUE(TryClaim());
    EXPECT_EQ(Gold(), STARTING_GOLD + 100 + 110);
}

} // namespace
} // namespace Orvel
