#include <gtest/gtest.h>

#include "journeys/ChallengeDrive.h"
#include "progression/progress/GameProgressManager.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/time/TimeManagement.h"

namespace Orvel {
namespace {

/// No wheel of fortune after any level: every challenge level ends on its result scroll.
constexpr const char* CHALLENGE_NO_WHEEL = R"({"wheel_first_level": 1000, "wheel_level_interval": 0})";

int ChallengeStarsOf(EGameMode mode, int level) {
    const GameProgressData* progress =
        OrvelApp::Instance().GetGameProgressManager().GetGameProgressData(mode == EGameMode::TimeChallenge ? 2 : 3);
    if (progress == nullptr || level < 1 || static_cast<std::size_t>(level) > progress->LevelsProgress.size()) {
        return -1;
    }
    return progress->LevelsProgress[static_cast<std::size_t>(level - 1)].Stars;
}

/// Back from a result scroll to the challenge's level menu, by its one choice.
bool ChallengeBackToLevelMenu(ChallengeDrive& play, EGameMode mode) {
    if (!play.Press(ChallengeDrive::ResultPanel(mode), "m_ReturnToLevelSelection", 10)) {
        return false;
    }
    const nlohmann::json look = play.WaitUntil(
        [&](const nlohmann::json& each) {
            return each["state"] == "MainHub" &&
                   !ChallengeDrive::FindButton(each, ChallengeDrive::LevelMenu(mode), "ChallengeLevelButton").is_null();
        },
        15);
    return look["state"] == "MainHub";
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

/// Plays levels `from` to `to` of a challenge from its level menu, back to the menu after each.
void ChallengePlayThrough(ChallengeDrive& play, EGameMode mode, int from, int to) {
    for (int level = from; level <= to; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ASSERT_TRUE(play.EnterLevel(mode, level));
        play.PlayLevel();
        ASSERT_TRUE(ChallengeBackToLevelMenu(play, mode));
    }
}

/// What the hub shows once a level has been left: the level menu of the challenge and nothing of the level, with
/// time running; a tap on a level opens its popup.
void ExpectWorkingHub(ChallengeDrive& play, EGameMode mode) {
    const nlohmann::json look = play.WaitUntil(
        [&](const nlohmann::json& each) {
            return each["state"] == "MainHub" &&
                   !ChallengeDrive::FindButton(each, ChallengeDrive::LevelMenu(mode), "ChallengeLevelButton").is_null();
        },
        15);
    ASSERT_EQ(look["state"], "MainHub") << look["panels"].dump() << look["buttons"].dump();
    for (const char* gone :
         {"OrvelGameTimeChallengePanel", "OrvelGameTapChallengePanel", "TimeChallengeCountdownPanel",
          "GameOverTimeChallenge", "GameOverTapChallenge", "AdditionalAttemptPanel", "SpinningWheel"}) {
        EXPECT_FALSE(ChallengeDrive::HasPanel(look, gone)) << gone;
    }
    EXPECT_TRUE(look["board"].is_null());
    EXPECT_FALSE(TimeManagement::Get().IsPaused());
    ASSERT_TRUE(play.Press(ChallengeDrive::LevelMenu(mode), "ChallengeLevelButton"));
    const std::string info = mode == EGameMode::TimeChallenge ? "TimeChallengeInfoPanel" : "TapChallengeInfoPanel";
    ASSERT_TRUE(play.Press(info, "m_CloseButton", 5)) << "the level's popup opens";
    play.Wait(1);
}

// Every level of both challenges, played from the hub by a player who taps twice a second, is won with three stars:
// the time limits and the tap limits leave room for the fewest moves. From the third level on the play control
// shows a rewarded advert first; levels of two stages go on from the first stage to the second.
TEST(ChallengeJourney, EveryLevelOfBothChallengesIsWonWithThreeStars) {
    ChallengeDrive play("all_levels", CHALLENGE_NO_WHEEL);
    ASSERT_TRUE(play.Start());
    for (const auto& [mode, levels] :
         {std::pair{EGameMode::TimeChallenge, 20}, std::pair{EGameMode::TapChallenge, 24}}) {
        ASSERT_TRUE(play.OpenLevelMenu(mode));
        for (int level = 1; level <= levels; ++level) {
            SCOPED_TRACE(testing::Message()
                         << (mode == EGameMode::TimeChallenge ? "time" : "tap") << " level " << level);
            int adverts = 0;
            ASSERT_TRUE(play.EnterLevel(mode, level, &adverts));
            EXPECT_EQ(adverts > 0, level > 2);
            const std::vector<int> stages = play.PlayLevel();
            ASSERT_FALSE(stages.empty());
            EXPECT_EQ(stages.front(), 0);
            if (mode == EGameMode::TimeChallenge && level == 8) {
                EXPECT_EQ(stages, (std::vector<int>{0, 1})) << "the first level of two stages";
            }
            EXPECT_TRUE(ChallengeDrive::HasPanel(play.Look(), ChallengeDrive::ResultPanel(mode)));
            EXPECT_EQ(ChallengeStarsOf(mode, level), 3);
            ASSERT_TRUE(ChallengeBackToLevelMenu(play, mode));
        }
        ASSERT_TRUE(play.Press(ChallengeDrive::LevelMenu(mode), "m_BackButton"));
        play.Wait(1);
    }
}

// The clock of a time level runs out: the extra attempt, bought with gold, counts down and gives the whole limit
// back on the same board; running out again opens the lost scroll at once, which pays nothing and leads back to the
// level menu.
TEST(ChallengeJourney, ATimeLevelRunsOutTwiceAndIsLost) {
    ChallengeDrive play("time_lost");
    ASSERT_TRUE(play.Start());
    ASSERT_TRUE(play.OpenLevelMenu(EGameMode::TimeChallenge));
    ASSERT_TRUE(play.EnterLevel(EGameMode::TimeChallenge, 1));
    const long long gold = ChallengeGold(play.Look());
    nlohmann::json look = play.WaitUntil(
        [](const nlohmann::json& each) { return ChallengeDrive::HasPanel(each, "AdditionalAttemptPanel"); }, 70);
    ASSERT_TRUE(ChallengeDrive::HasPanel(look, "AdditionalAttemptPanel"));
    EXPECT_FALSE(look["board"]["input"].get<bool>());
    ASSERT_TRUE(play.Press("AdditionalAttemptPanel", "m_GoldAdditionalAttempt"));
    look = play.WaitUntil([](const nlohmann::json& each) { return each["board"]["input"].get<bool>(); }, 10);
    ASSERT_TRUE(look["board"]["input"].get<bool>()) << "the count gives the board back";
    EXPECT_EQ(ChallengeGold(look), gold - 100);
    EXPECT_FALSE(ChallengeLabelOf(look, "OrvelGameTimeChallengePanel", "59").empty()) << "the whole limit again";

    look = play.WaitUntil(
        [](const nlohmann::json& each) { return ChallengeDrive::HasPanel(each, "GameOverTimeChallenge"); }, 70);
    ASSERT_TRUE(ChallengeDrive::HasPanel(look, "GameOverTimeChallenge"));
    EXPECT_FALSE(ChallengeDrive::HasPanel(look, "AdditionalAttemptPanel")) << "one extra attempt a visit";
    EXPECT_FALSE(ChallengeLabelOf(look, "GameOverTimeChallenge", "So close! Try again.").empty());
    ASSERT_TRUE(ChallengeBackToLevelMenu(play, EGameMode::TimeChallenge));
    EXPECT_EQ(ChallengeStarsOf(EGameMode::TimeChallenge, 1), 0);
    EXPECT_EQ(ChallengeGold(play.Look()), gold - 100);
    ExpectWorkingHub(play, EGameMode::TimeChallenge);
}

// A tap level whose taps pass the limit offers the extra attempt; taken through its advert, the count starts again
// from no taps on the same board, and passing the limit again loses the level.
TEST(ChallengeJourney, ATapLevelRunsOutTwiceAndIsLost) {
    ChallengeDrive play("tap_lost");
    ASSERT_TRUE(play.Start());
    ASSERT_TRUE(play.OpenLevelMenu(EGameMode::TapChallenge));
    ASSERT_TRUE(play.EnterLevel(EGameMode::TapChallenge, 1));
    const long long gold = ChallengeGold(play.Look());
    // One tile turned round and round never solves the board.
    nlohmann::json tile;
    const nlohmann::json start = play.Look();
    for (const auto& cell : start["board"]["cells"]) {
        if (cell["solution"].get<int>() >= 0 && cell["turns"] != cell["solution"]) {
            tile = cell;
            break;
        }
    }
    ASSERT_FALSE(tile.is_null());
    auto tapUntil = [&](const std::string& panel) {
        int taps = 0;
        for (; taps < 400 && !ChallengeDrive::HasPanel(play.Look(), panel); ++taps) {
            play.Tap(tile);
            play.Wait(0.5);
        }
        return taps;
    };
    const int first = tapUntil("AdditionalAttemptPanel");
    nlohmann::json look = play.Look();
    ASSERT_TRUE(ChallengeDrive::HasPanel(look, "AdditionalAttemptPanel"));
    EXPECT_GT(first, 4);
    EXPECT_FALSE(look["board"]["input"].get<bool>());
    ASSERT_TRUE(play.Press("AdditionalAttemptPanel", "Video"));
    look = play.WaitUntil([](const nlohmann::json& each) { return each["board"]["input"].get<bool>(); }, 30);
    ASSERT_TRUE(look["board"]["input"].get<bool>());
    EXPECT_EQ(look["board"]["taps"], 0) << "the taps start again";
    EXPECT_EQ(ChallengeGold(look), gold) << "the advert paid for the attempt";

    EXPECT_EQ(tapUntil("GameOverTapChallenge"), first);
    look = play.Look();
    EXPECT_FALSE(ChallengeDrive::HasPanel(look, "AdditionalAttemptPanel"));
    EXPECT_FALSE(ChallengeLabelOf(look, "GameOverTapChallenge", "So close! Try again.").empty());
    ASSERT_TRUE(ChallengeBackToLevelMenu(play, EGameMode::TapChallenge));
    EXPECT_EQ(ChallengeStarsOf(EGameMode::TapChallenge, 1), 0);
    ExpectWorkingHub(play, EGameMode::TapChallenge);
}

// The back key at any moment of a level's countdown, and of the change from a level's first stage to its second
// (the camera's move and the second count), leads to a hub that works.
TEST(ChallengeJourney, TheBackKeyDuringACountOrAStageChangeReachesAWorkingHub) {
    ChallengeDrive play("back_key", CHALLENGE_NO_WHEEL);
    ASSERT_TRUE(play.Start());
    ASSERT_TRUE(play.OpenLevelMenu(EGameMode::TimeChallenge));
    for (const double moment : {0.0, 0.4, 1.5, 2.9, 4.3, 5.5, 5.7}) {
        SCOPED_TRACE(testing::Message() << "count at " << moment << " s");
        ASSERT_TRUE(play.Press("TimeChallengeLevelMenu", "ChallengeLevelButton"));
        ASSERT_TRUE(play.Press("TimeChallengeInfoPanel", "Play"));
        ASSERT_EQ(play.WaitUntil([](const nlohmann::json& each) { return each["state"] == "Game"; }, 10)["state"],
                  "Game");
        play.WaitUntil([](const nlohmann::json& each) { return each["board"].is_object(); }, 10);
        play.Wait(moment);
        play.Key("back");
        ExpectWorkingHub(play, EGameMode::TimeChallenge);
    }

    ChallengePlayThrough(play, EGameMode::TimeChallenge, 1, 7);
    for (const double moment : {0.0, 0.3, 0.8, 1.5, 3.0, 5.0, 7.5}) {
        SCOPED_TRACE(testing::Message() << "stage change at " << moment << " s");
        ASSERT_TRUE(play.EnterLevel(EGameMode::TimeChallenge, 8));
        play.SolveStage();
        const nlohmann::json won = play.WaitUntil(
            [](const nlohmann::json& each) { return each["board"].is_object() && each["board"]["won"].get<bool>(); },
            20);
        ASSERT_EQ(won["board"]["stage"], 0);
        play.Wait(moment);
        play.Key("back");
        ExpectWorkingHub(play, EGameMode::TimeChallenge);
    }
}

// Leaving a won level by the back key while its result scroll is open, before the scroll has paid, closes it, pays
// the level's gold once and lets time run on in the hub. A choice made before the payment pays once too, and the
// scroll takes no second choice while it rolls up. Past the last level, reached through the wheel of fortune, the
// challenge ends with the closing message.
TEST(ChallengeJourney, ResultScrollsPayOnceAndTheLastLevelEndsWithTheMessage) {
    ChallengeDrive play("result_scrolls", R"({"wheel_first_level": 20, "wheel_level_interval": 0})");
    ASSERT_TRUE(play.Start());
    ASSERT_TRUE(play.OpenLevelMenu(EGameMode::TimeChallenge));
    ChallengePlayThrough(play, EGameMode::TimeChallenge, 1, 4);

    // Level 5 pays its periodic gold; the choice comes as soon as the scroll takes it, and again while it folds.
    ASSERT_TRUE(play.EnterLevel(EGameMode::TimeChallenge, 5));
    long long gold = ChallengeGold(play.Look());
    play.PlayLevel();
    ASSERT_TRUE(play.Press("GameOverTimeChallenge", "m_ReturnToLevelSelection", 5));
    EXPECT_EQ(ChallengeGold(play.Look()), gold + 25) << "paid before the scroll goes";
    play.Wait(0.2);
    const nlohmann::json folding = play.Look();
    EXPECT_TRUE(ChallengeDrive::FindButton(folding, "GameOverTimeChallenge", "m_ReturnToLevelSelection").is_null());
    EXPECT_TRUE(ChallengeDrive::FindButton(folding, "GameOverTimeChallenge", "m_CloseButton").is_null());
    ExpectWorkingHub(play, EGameMode::TimeChallenge);
    EXPECT_EQ(ChallengeGold(play.Look()), gold + 25);

    ChallengePlayThrough(play, EGameMode::TimeChallenge, 6, 9);
    ASSERT_TRUE(play.EnterLevel(EGameMode::TimeChallenge, 10));
    gold = ChallengeGold(play.Look());
    play.PlayLevel();
    ASSERT_TRUE(ChallengeDrive::HasPanel(play.Look(), "GameOverTimeChallenge"));
    play.Key("back");
    ExpectWorkingHub(play, EGameMode::TimeChallenge);
    EXPECT_EQ(ChallengeGold(play.Look()), gold + 25);
    play.Wait(3);
    EXPECT_EQ(ChallengeGold(play.Look()), gold + 25) << "paid once";

    ChallengePlayThrough(play, EGameMode::TimeChallenge, 11, 19);
    ASSERT_TRUE(play.EnterLevel(EGameMode::TimeChallenge, 20));
    play.PlayLevel();
    ASSERT_TRUE(play.Press("SpinningWheel", "m_ClaimStandardRewardButton", 5));
    nlohmann::json message;
    const nlohmann::json end = play.WaitUntil(
        [&](const nlohmann::json& each) {
            if (const nlohmann::json close = ChallengeDrive::FindButton(each, "GoldRewardPanel", "m_CloseButton");
                !close.is_null()) {
                play.Tap(close);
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
    play.Tap(message);
    ExpectWorkingHub(play, EGameMode::TimeChallenge);
}

} // namespace
} // namespace Orvel
