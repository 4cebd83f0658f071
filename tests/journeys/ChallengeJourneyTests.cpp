#include <gtest/gtest.h>

#include "journeys/Journey.h"
#include "progression/progress/GameProgressManager.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/time/TimeManagement.h"

namespace Orvel {
namespace {

/// No wheel of fortune after any level: every challenge level ends on its result scroll.
constexpr const char* CHALLENGE_NO_WHEEL = R"({"wheel_first_level": 1000, "wheel_level_interval": 0})";
/// The levels played of each challenge. The sanitizers slow every frame down many times over: under them the time
/// challenge plays up to its first level of two stages, the tap challenge its first levels.
#ifdef ORVEL_SANITIZED_TESTS
constexpr int CHALLENGE_TIME_LEVELS = 8;
constexpr int CHALLENGE_TAP_LEVELS = 3;
#else
constexpr int CHALLENGE_TIME_LEVELS = 20;
constexpr int CHALLENGE_TAP_LEVELS = 24;
#endif

int ChallengeStarsOf(EGameMode mode, int level) {
    const GameProgressData* progress =
        OrvelApp::Instance().GetGameProgressManager().GetGameProgressData(mode == EGameMode::TimeChallenge ? 2 : 3);
    if (progress == nullptr || level < 1 || static_cast<std::size_t>(level) > progress->LevelsProgress.size()) {
        return -1;
    }
    return progress->LevelsProgress[static_cast<std::size_t>(level - 1)].Stars;
}

long long ChallengeGold(const nlohmann::json& look) {
    return std::stoll(look["gold"].get<std::string>());
}

/// The text of the first label of `panel`, or empty.
std::string ChallengeLabelOf(const nlohmann::json& look, const std::string& panel, const std::string& text) {
    for (const auto& label : look["labels"]) {
        if (label["panel"] == panel && label["text"] == text) {
            return text;
        }
    }
    return "";
}

class ChallengeJourney : public Journey {
protected:
    /// A player past the hub's tutorial, which would otherwise keep the challenges locked at first.
    bool Start(const std::string& remote = "{}") { return OpenToHub({.remote = remote, .prepare = {PAST_TUTORIAL}}); }

    /// Back from a result scroll to the challenge's level menu, by its one choice.
    bool BackToLevelMenu(EGameMode mode) {
        if (!Press(ChallengeResult(mode), "m_ReturnToLevelSelection", 10)) {
            return false;
        }
        const nlohmann::json look = WaitUntil(
            [&](const nlohmann::json& each) {
                return each["state"] == "MainHub" &&
                       !FindButton(each, ChallengeMenu(mode), "ChallengeLevelButton").is_null();
            },
            15);
        return look["state"] == "MainHub";
    }

    /// Plays levels `from` to `to` of a challenge from its level menu, back to the menu after each.
    void PlayThrough(EGameMode mode, int from, int to) {
        for (int level = from; level <= to; ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            ASSERT_TRUE(EnterChallengeLevel(mode, level));
            PlayStages();
            ASSERT_TRUE(BackToLevelMenu(mode));
        }
    }

    /// What the hub shows once a level has been left: the level menu of the challenge and nothing of the level, with
    /// time running; a tap on a level opens its popup.
    void ExpectWorkingHub(EGameMode mode) {
        const nlohmann::json look = WaitUntil(
            [&](const nlohmann::json& each) {
                return each["state"] == "MainHub" &&
                       !FindButton(each, ChallengeMenu(mode), "ChallengeLevelButton").is_null();
            },
            15);
        ASSERT_EQ(look["state"], "MainHub") << look["panels"].dump() << look["buttons"].dump();
        for (const char* gone :
             {"OrvelGameTimeChallengePanel", "OrvelGameTapChallengePanel", "TimeChallengeCountdownPanel",
              "GameOverTimeChallenge", "GameOverTapChallenge", "AdditionalAttemptPanel", "SpinningWheel"}) {
            EXPECT_FALSE(HasPanel(look, gone)) << gone;
        }
        EXPECT_TRUE(look["board"].is_null());
        EXPECT_FALSE(TimeManagement::Get().IsPaused());
        ASSERT_TRUE(Press(ChallengeMenu(mode), "ChallengeLevelButton"));
        const std::string info = mode == EGameMode::TimeChallenge ? "TimeChallengeInfoPanel" : "TapChallengeInfoPanel";
        ASSERT_TRUE(Press(info, "m_CloseButton", 5)) << "the level's popup opens";
        Wait(1);
    }
};

// Every level of both challenges, played from the hub by a player who taps twice a second, is won with three stars:
// the time limits and the tap limits leave room for the fewest moves. From the third level on the play control
// shows a rewarded advert first; levels of two stages go on from the first stage to the second.
TEST_F(ChallengeJourney, EveryLevelOfBothChallengesIsWonWithThreeStars) {
    ASSERT_TRUE(Start(CHALLENGE_NO_WHEEL));
    for (const auto& [mode, levels] : {std::pair{EGameMode::TimeChallenge, CHALLENGE_TIME_LEVELS},
                                       std::pair{EGameMode::TapChallenge, CHALLENGE_TAP_LEVELS}}) {
        ASSERT_TRUE(OpenChallengeMenu(mode));
        for (int level = 1; level <= levels; ++level) {
            SCOPED_TRACE(testing::Message()
                         << (mode == EGameMode::TimeChallenge ? "time" : "tap") << " level " << level);
            int adverts = 0;
            ASSERT_TRUE(EnterChallengeLevel(mode, level, &adverts));
            EXPECT_EQ(adverts > 0, level > 2);
            const std::vector<int> stages = PlayStages();
            ASSERT_FALSE(stages.empty());
            EXPECT_EQ(stages.front(), 0);
            if (mode == EGameMode::TimeChallenge && level == 8) {
                EXPECT_EQ(stages, (std::vector<int>{0, 1})) << "the first level of two stages";
            }
            EXPECT_TRUE(HasPanel(Look(), ChallengeResult(mode)));
            EXPECT_EQ(ChallengeStarsOf(mode, level), 3);
            ASSERT_TRUE(BackToLevelMenu(mode));
        }
        ASSERT_TRUE(Press(ChallengeMenu(mode), "m_BackButton"));
        Wait(1);
    }
}

// The clock of a time level runs out: the extra attempt, bought with gold, counts down and gives the whole limit
// back on the same board; running out again opens the lost scroll at once, which pays nothing and leads back to the
// level menu.
TEST_F(ChallengeJourney, ATimeLevelRunsOutTwiceAndIsLost) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenChallengeMenu(EGameMode::TimeChallenge));
    ASSERT_TRUE(EnterChallengeLevel(EGameMode::TimeChallenge, 1));
    const long long gold = ChallengeGold(Look());
    nlohmann::json look =
        WaitUntil([](const nlohmann::json& each) { return HasPanel(each, "AdditionalAttemptPanel"); }, 70);
    ASSERT_TRUE(HasPanel(look, "AdditionalAttemptPanel"));
    EXPECT_FALSE(look["board"]["input"].get<bool>());
    ASSERT_TRUE(Press("AdditionalAttemptPanel", "m_GoldAdditionalAttempt"));
    look = WaitUntil([](const nlohmann::json& each) { return each["board"]["input"].get<bool>(); }, 10);
    ASSERT_TRUE(look["board"]["input"].get<bool>()) << "the count gives the board back";
    EXPECT_EQ(ChallengeGold(look), gold - 100);
    EXPECT_FALSE(ChallengeLabelOf(look, "OrvelGameTimeChallengePanel", "59").empty()) << "the whole limit again";

    look = WaitUntil([](const nlohmann::json& each) { return HasPanel(each, "GameOverTimeChallenge"); }, 70);
    ASSERT_TRUE(HasPanel(look, "GameOverTimeChallenge"));
    EXPECT_FALSE(HasPanel(look, "AdditionalAttemptPanel")) << "one extra attempt a visit";
    EXPECT_FALSE(ChallengeLabelOf(look, "GameOverTimeChallenge", "So close! Try again.").empty());
    ASSERT_TRUE(BackToLevelMenu(EGameMode::TimeChallenge));
    EXPECT_EQ(ChallengeStarsOf(EGameMode::TimeChallenge, 1), 0);
    EXPECT_EQ(ChallengeGold(Look()), gold - 100);
    ExpectWorkingHub(EGameMode::TimeChallenge);
}

// A tap level whose taps pass the limit offers the extra attempt; taken through its advert, the count starts again
// from no taps on the same board, and passing the limit again loses the level.
TEST_F(ChallengeJourney, ATapLevelRunsOutTwiceAndIsLost) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(OpenChallengeMenu(EGameMode::TapChallenge));
    ASSERT_TRUE(EnterChallengeLevel(EGameMode::TapChallenge, 1));
    const long long gold = ChallengeGold(Look());
    // One tile turned round and round never solves the board.
    nlohmann::json tile;
    const nlohmann::json start = Look();
    for (const auto& cell : start["board"]["cells"]) {
        if (cell["solution"].get<int>() >= 0 && cell["turns"] != cell["solution"]) {
            tile = cell;
            break;
        }
    }
    ASSERT_FALSE(tile.is_null());
    auto tapUntil = [&](const std::string& panel) {
        int taps = 0;
        for (; taps < 400 && !HasPanel(Look(), panel); ++taps) {
            Tap(tile);
            Wait(0.5);
        }
        return taps;
    };
    const int first = tapUntil("AdditionalAttemptPanel");
    nlohmann::json look = Look();
    ASSERT_TRUE(HasPanel(look, "AdditionalAttemptPanel"));
    EXPECT_GT(first, 4);
    EXPECT_FALSE(look["board"]["input"].get<bool>());
    ASSERT_TRUE(Press("AdditionalAttemptPanel", "Video"));
    look = WaitUntil([](const nlohmann::json& each) { return each["board"]["input"].get<bool>(); }, 30);
    ASSERT_TRUE(look["board"]["input"].get<bool>());
    EXPECT_EQ(look["board"]["taps"], 0) << "the taps start again";
    EXPECT_EQ(ChallengeGold(look), gold) << "the advert paid for the attempt";

    EXPECT_EQ(tapUntil("GameOverTapChallenge"), first);
    look = Look();
    EXPECT_FALSE(HasPanel(look, "AdditionalAttemptPanel"));
    EXPECT_FALSE(ChallengeLabelOf(look, "GameOverTapChallenge", "So close! Try again.").empty());
    ASSERT_TRUE(BackToLevelMenu(EGameMode::TapChallenge));
    EXPECT_EQ(ChallengeStarsOf(EGameMode::TapChallenge, 1), 0);
    ExpectWorkingHub(EGameMode::TapChallenge);
}

// The back key at any moment of a level's countdown, and of the change from a level's first stage to its second
// (the camera's move and the second count), leads to a hub that works.
TEST_F(ChallengeJourney, TheBackKeyDuringACountOrAStageChangeReachesAWorkingHub) {
    ASSERT_TRUE(Start(CHALLENGE_NO_WHEEL));
    ASSERT_TRUE(OpenChallengeMenu(EGameMode::TimeChallenge));
    for (const double moment : {0.0, 0.4, 1.5, 2.9, 4.3, 5.5, 5.7}) {
        SCOPED_TRACE(testing::Message() << "count at " << moment << " s");
        ASSERT_TRUE(Press("TimeChallengeLevelMenu", "ChallengeLevelButton"));
        ASSERT_TRUE(Press("TimeChallengeInfoPanel", "Play"));
        ASSERT_EQ(WaitUntil([](const nlohmann::json& each) { return each["state"] == "Game"; }, 10)["state"], "Game");
        WaitUntil([](const nlohmann::json& each) { return each["board"].is_object(); }, 10);
        Wait(moment);
        Back();
        ExpectWorkingHub(EGameMode::TimeChallenge);
    }

    PlayThrough(EGameMode::TimeChallenge, 1, 7);
    for (const double moment : {0.0, 0.3, 0.8, 1.5, 3.0, 5.0, 7.5}) {
        SCOPED_TRACE(testing::Message() << "stage change at " << moment << " s");
        ASSERT_TRUE(EnterChallengeLevel(EGameMode::TimeChallenge, 8));
        SolveBoard(0.5);
        const nlohmann::json won = WaitUntil(
            [](const nlohmann::json& each) { return each["board"].is_object() && each["board"]["won"].get<bool>(); },
            20);
        ASSERT_EQ(won["board"]["stage"], 0);
        Wait(moment);
        Back();
        ExpectWorkingHub(EGameMode::TimeChallenge);
    }
}

// Leaving a won level by the back key while its result scroll is open, before the scroll has paid, closes it, pays
// the level's gold once and lets time run on in the hub. A choice made before the payment pays once too, and the
// scroll takes no second choice while it rolls up. Past the last level, reached through the wheel of fortune, the
// challenge ends with the closing message.
TEST_F(ChallengeJourney, ResultScrollsPayOnceAndTheLastLevelEndsWithTheMessage) {
    ASSERT_TRUE(Start(R"({"wheel_first_level": 20, "wheel_level_interval": 0})"));
    ASSERT_TRUE(OpenChallengeMenu(EGameMode::TimeChallenge));
    PlayThrough(EGameMode::TimeChallenge, 1, 4);

    // Level 5 pays its periodic gold; the choice comes as soon as the scroll takes it, and again while it folds.
    ASSERT_TRUE(EnterChallengeLevel(EGameMode::TimeChallenge, 5));
    long long gold = ChallengeGold(Look());
    PlayStages();
    ASSERT_TRUE(Press("GameOverTimeChallenge", "m_ReturnToLevelSelection", 5));
    EXPECT_EQ(ChallengeGold(Look()), gold + 25) << "paid before the scroll goes";
    Wait(0.2);
    const nlohmann::json folding = Look();
    EXPECT_TRUE(FindButton(folding, "GameOverTimeChallenge", "m_ReturnToLevelSelection").is_null());
    EXPECT_TRUE(FindButton(folding, "GameOverTimeChallenge", "m_CloseButton").is_null());
    ExpectWorkingHub(EGameMode::TimeChallenge);
    EXPECT_EQ(ChallengeGold(Look()), gold + 25);

    PlayThrough(EGameMode::TimeChallenge, 6, 9);
    ASSERT_TRUE(EnterChallengeLevel(EGameMode::TimeChallenge, 10));
    gold = ChallengeGold(Look());
    PlayStages();
    ASSERT_TRUE(HasPanel(Look(), "GameOverTimeChallenge"));
    Back();
    ExpectWorkingHub(EGameMode::TimeChallenge);
    EXPECT_EQ(ChallengeGold(Look()), gold + 25);
    Wait(3);
    EXPECT_EQ(ChallengeGold(Look()), gold + 25) << "paid once";

    PlayThrough(EGameMode::TimeChallenge, 11, 19);
    ASSERT_TRUE(EnterChallengeLevel(EGameMode::TimeChallenge, 20));
    PlayStages();
    ASSERT_TRUE(Press("SpinningWheel", "m_ClaimStandardRewardButton", 5));
    nlohmann::json message;
    const nlohmann::json end = WaitUntil(
        [&](const nlohmann::json& each) {
            if (const nlohmann::json close = FindButton(each, "GoldRewardPanel", "m_CloseButton"); !close.is_null()) {
                Tap(close);
            }
            for (const auto& button : each["buttons"]) {
                if (button["panel"] == "SimplePopup") {
                    message = button;
                }
            }
            return !message.is_null();
        },
        40);
    ASSERT_FALSE(message.is_null()) << "the closing message, not an empty board";
    EXPECT_FALSE(ChallengeLabelOf(end, "SimplePopup", "Every level brewed!").empty());
    Tap(message);
    ExpectWorkingHub(EGameMode::TimeChallenge);
}

} // namespace
} // namespace Orvel
