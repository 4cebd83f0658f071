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

} // namespace
} // namespace Orvel
