#include <gtest/gtest.h>

#include <algorithm>

#include "journeys/Journey.h"
#include "toolkit/time/TimeManagement.h"

namespace Orvel {
namespace {

constexpr int RETURNING_LEVELS = 130;

/// A progress record of the standard game with the levels before `level` won with three stars.
std::string ProgressBefore(int level) {
    nlohmann::json levels = nlohmann::json::array();
    for (int each = 1; each <= RETURNING_LEVELS; ++each) {
        levels.push_back({{"level", each}, {"unlocked", each <= level}, {"score", 0}, {"stars", each < level ? 3 : 0}});
    }
    const nlohmann::json record{
        {"uprogress", {{{"gameid", 1}, {"progress", level - 1}, {"total_score", 0}, {"level_progress", levels}}}},
        {"last_gameid", 1}};
    return record.dump();
}

using ReturningPlayerJourney = Journey;

// A machine with no network: the first run is never held, but a returning player meets the no-connection panel,
// whose retry keeps asking while the machine stays offline; once it is online again the game goes on to the hub.
TEST_F(ReturningPlayerJourney, WithoutANetworkTheSecondStartWaitsOnTheNoConnectionPanelUntilOnline) {
    ASSERT_TRUE(Open({.offline = true}));
    ASSERT_TRUE(Press("", "Play"));
    ASSERT_TRUE(WaitForState("MainHub"));
    Quit();

    ASSERT_TRUE(Open({.offline = true}));
    ASSERT_FALSE(WaitForButton("NoConnection", "m_TryAgainButton").is_null());
    EXPECT_EQ(Look()["state"], "Intro");
    EXPECT_TRUE(Press("NoConnection", "m_TryAgainButton"));
    Wait(1);
    EXPECT_TRUE(FindButton(Look(), "NoConnection", "m_TryAgainButton").is_null()) << "it asks again";
    ASSERT_FALSE(WaitForButton("NoConnection", "m_TryAgainButton").is_null());
    EXPECT_FALSE(WaitForState("MainHub", 2)) << "still offline";
    EXPECT_EQ(State(), "Intro");

    Execute("online");
    EXPECT_TRUE(Press("NoConnection", "m_TryAgainButton"));
    EXPECT_TRUE(WaitForState("MainHub"));
    EXPECT_FALSE(HasPanel(Look(), "NoConnection"));
    EXPECT_FALSE(WaitForButton("CarouselMainMenu", "Play").is_null());
}

// A player with every level but the last won: Play opens level 130; winning it spins the wheel due there, then the
// closing popup tells that every level is done, the label still names level 130, and OK leads to the hub.
TEST_F(ReturningPlayerJourney, WinningTheLastLevelEndsWithTheClosingPopupAndTheHub) {
    ASSERT_TRUE(Open({.prepare = {"pref uprogress " + ProgressBefore(RETURNING_LEVELS)}}));
    ASSERT_TRUE(Press("", "Play"));
    ASSERT_TRUE(WaitForState("MainHub"));
    ASSERT_TRUE(Press("CarouselMainMenu", "Play"));
    ASSERT_EQ(ReadyBoard()["level"], RETURNING_LEVELS);
    SolveBoard();
    ASSERT_EQ(WaitForLevelEnd(), "SpinningWheel");
    ASSERT_TRUE(Press("SpinningWheel", "m_ClaimStandardRewardButton"));
    ASSERT_FALSE(WaitForButton("GoldRewardPanel", "m_CloseButton").is_null());
    Wait(2);
    ASSERT_TRUE(Press("GoldRewardPanel", "m_CloseButton"));

    const nlohmann::json ok = WaitForButton("SimplePopup", "m_ConfirmButton");
    ASSERT_FALSE(ok.is_null());
    const nlohmann::json look = Look();
    EXPECT_EQ(look["state"], "Game");
    const auto& labels = look["labels"];
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const nlohmann::json& label) {
        return label["panel"] == "SimplePopup" && label["text"] == "Every level brewed!";
    }));
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const nlohmann::json& label) {
        return label["panel"] == "OrvelGamePanel" && label["text"] == std::to_string(RETURNING_LEVELS);
    }));
    Tap(ok);
    EXPECT_TRUE(WaitForState("MainHub"));
    EXPECT_FALSE(WaitForButton("CarouselMainMenu", "Play").is_null());
    EXPECT_FALSE(HasPanel(Look(), "SimplePopup"));
    const nlohmann::json progress = nlohmann::json::parse(Pref("uprogress"));
    EXPECT_EQ(progress["uprogress"].at(0)["level_progress"].at(RETURNING_LEVELS - 1)["stars"], 3);
}

// The back key while a level's end panel is up leaves for the hub: the won scroll of level 5 pays its gold once
// though no choice was made, the wheel of level 11 pays nothing unspun, and neither leaves the time stopped.
TEST_F(ReturningPlayerJourney, TheBackKeyOverTheWonScrollOrTheWheelLeavesPaysAndLiftsThePause) {
    struct Case {
        int level;
        const char* panel;
        int gold;
    };
    for (const Case c : {Case{5, "GameOver", 150}, Case{11, "SpinningWheel", 125}}) {
        SCOPED_TRACE(c.level);
        ForgetProfile();
        ASSERT_TRUE(Open({.prepare = {"pref uprogress " + ProgressBefore(c.level)}}));
        ASSERT_TRUE(Press("", "Play"));
        ASSERT_TRUE(WaitForState("MainHub"));
        ASSERT_TRUE(Press("CarouselMainMenu", "Play"));
        ASSERT_EQ(ReadyBoard()["level"], c.level);
        SolveBoard();
        ASSERT_EQ(WaitForLevelEnd(), c.panel);
        EXPECT_TRUE(TimeManagement::Get().IsPaused()) << "the end panel holds the time";
        Execute("key back");
        EXPECT_TRUE(WaitForState("MainHub"));
        Wait(3);
        const nlohmann::json look = Look();
        EXPECT_FALSE(HasPanel(look, c.panel));
        EXPECT_EQ(look["gold"], std::to_string(c.gold));
        EXPECT_FALSE(TimeManagement::Get().IsPaused());
        ASSERT_TRUE(Press("CarouselMainMenu", "Play"));
        EXPECT_EQ(ReadyBoard()["level"], c.level + 1) << "the level stays won";
    }
}

} // namespace
} // namespace Orvel
