#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "journeys/Journey.h"
#include "platform/clock/VirtualClock.h"
#include "platform/log/Log.h"
#include "progression/progress/GameProgressManager.h"
#include "shell/app/OrvelApp.h"
#include "shell/games/GameData.h"
#include "toolkit/save/SaveManager.h"
#include "toolkit/time/TimeManagement.h"

namespace Orvel {
namespace {

constexpr int CAMPAIGN_LEVELS = 130;
constexpr int CAMPAIGN_TIME_LEVELS = 20;
constexpr int CAMPAIGN_TAP_LEVELS = 24;
constexpr int CAMPAIGN_HARD_PRICE = 6000;
/// The sanitizers slow every frame down many times over: under them the campaign plays the first levels of each mode.
#ifdef ORVEL_SANITIZED_TESTS
constexpr int CAMPAIGN_SHORT_LEVELS = 6;
#else
constexpr int CAMPAIGN_SHORT_LEVELS = 0;
#endif
constexpr const char* CAMPAIGN_CLOSING_TEXT = "Every level brewed!";

/// The warnings and errors that the game logs on a sound run, by how their lines begin, each for its reason.
struct CampaignExpectedLine {
    const char* start;
    const char* reason;
};
constexpr CampaignExpectedLine CAMPAIGN_EXPECTED_LOG[] = {
    {"Failed to load GameProgressDefinitions! ", "a new profile has no progress record yet"},
    {"Couldn't load Watched ads data", "a new profile has watched no advert yet"},
    {"Asset delivery disabled", "asset delivery is switched off at every start"},
    {"PauseState: ", "the time stops while a level's end panel is up, and runs again after"},
    {"Cannot find flowchart with name : Tutorial_Level", "most levels have no tutorial of their own"},
    {"BE_TP ", "a teleporter logs each of its turns as a warning"},
    {"No flowchart named ", "leaving a level destroys its tutorial, which most levels do not have"},
    {" Tried to close panel ", "leaving a level closes its tutorial's dialog, and leaving a game every panel of its"
                               " levels, open or not"},
};

bool CampaignLineExpected(const std::string& line) {
    return std::any_of(std::begin(CAMPAIGN_EXPECTED_LOG), std::end(CAMPAIGN_EXPECTED_LOG),
                       [&](const CampaignExpectedLine& expected) { return line.starts_with(expected.start); });
}

/// The resident memory of the process, in bytes.
long CampaignResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * static_cast<long>(sysconf(_SC_PAGESIZE));
}

/// A new player who plays the whole game through by taps: every standard level, both challenges, then the hard
/// mode bought with the gold earned on the way, every level of it; the warnings and errors of the log are kept.
class CampaignJourney : public Journey {
protected:
    CampaignJourney() {
        m_PreviousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) {
                ++m_Logged[std::string(line)];
            }
        });
    }
    ~CampaignJourney() override { Log::SetSink(m_PreviousSink); }

    void TearDown() override {
        if (const std::string unexpected = UnexpectedLog(); !unexpected.empty()) {
            std::fprintf(stderr, "campaign: unexplained log lines:\n%s", unexpected.c_str());
        }
    }

    /// The last level of a part that this run plays.
    static int LastOf(int levels) { return CAMPAIGN_SHORT_LEVELS > 0 ? CAMPAIGN_SHORT_LEVELS : levels; }

    /// Does what the player does when an end panel, a praise or a message comes up; false when nothing was there.
    bool AnswerWhatIsUp(const nlohmann::json& look) {
        struct Answer {
            const char* panel;
            const char* button;
            double pause;
        };
        // The reward panel counts its gold up before it takes the tap that closes it.
        for (const Answer answer :
             {Answer{"TutorialDialog", "m_ContinueButton", 0}, Answer{"CalendarUnlockedPopup", "m_ConfirmButton", 0},
              Answer{"GoldRewardPanel", "m_CloseButton", 2}, Answer{"SpinningWheel", "m_ClaimStandardRewardButton", 0},
              Answer{"GameOver", "m_ContinueButton", 0}}) {
            if (const nlohmann::json button = FindButton(look, answer.panel, answer.button); !button.is_null()) {
                Wait(answer.pause);
                Tap(FindButton(Look(), answer.panel, answer.button).is_null()
                        ? button
                        : FindButton(Look(), answer.panel, answer.button));
                ++m_Answered[answer.panel];
                return true;
            }
        }
        return false;
    }

    /// Waits for the board of `level` to take taps, answering what comes up on the way; the board, or null.
    nlohmann::json BoardOf(EGameMode mode, int level, double seconds = 60) {
        const nlohmann::json look = WaitUntil(
            [&](const nlohmann::json& each) {
                const nlohmann::json& board = each["board"];
                if (board.is_object() && board["input"].get<bool>() && !board["won"].get<bool>() &&
                    board["level"] == level) {
                    return true;
                }
                AnswerWhatIsUp(each);
                return false;
            },
            seconds);
        if (!look["board"].is_object() || look["board"]["level"] != level || !look["board"]["input"].get<bool>()) {
            ADD_FAILURE() << GameModeName(mode) << " level " << level << " never took taps; time paused "
                          << TimeManagement::Get().IsPaused() << "; on screen: " << look.dump();
            return nullptr;
        }
        EXPECT_EQ(look["board"]["mode"], GameModeName(mode));
        return look["board"];
    }

    /// After the last level: the closing message, whose OK leads to the hub.
    void CloseTheEnd(double seconds = 60) {
        const nlohmann::json look = WaitUntil(
            [&](const nlohmann::json& each) {
                if (!FindButton(each, "SimplePopup", "m_ConfirmButton").is_null()) {
                    return true;
                }
                AnswerWhatIsUp(each);
                return false;
            },
            seconds);
        ASSERT_TRUE(HasLabel(look, "SimplePopup", CAMPAIGN_CLOSING_TEXT)) << look.dump();
        ASSERT_TRUE(Press("SimplePopup", "m_ConfirmButton", 5)) << Look().dump();
        ASSERT_TRUE(WaitForState("MainHub", 30));
    }

    /// Plays a standard or hard level from where its board takes taps to its end. A tap that a passing notice took
    /// leaves a tile unturned: the player looks at the board again and turns what is still wrong.
    void PlayLevel(EGameMode mode, int level) {
        SCOPED_TRACE(testing::Message() << GameModeName(mode) << " level " << level);
        ASSERT_FALSE(BoardOf(mode, level).is_null());
        SolveBoard();
        for (int again = 0; again < 3; ++again) {
            const nlohmann::json look = WaitUntil(
                [](const nlohmann::json& each) {
                    return !each["board"].is_object() || each["board"]["won"].get<bool>();
                },
                8);
            const nlohmann::json& board = look["board"];
            if (!board.is_object() || board["won"].get<bool>() || board["level"] != level ||
                !board["input"].get<bool>()) {
                break;
            }
            ++m_LookedAgain;
            SolveBoard();
        }
        ++m_Levels;
        if (level == 10 && mode == EGameMode::Level) {
            m_ResidentAt10 = CampaignResidentBytes();
        } else if (level == 100 && mode == EGameMode::Level) {
            m_ResidentAt100 = CampaignResidentBytes();
        }
    }

    /// Plays a challenge's levels from its menu. A level's result scroll leads back to the menu, from which the
    /// next level is entered; a level that ends on the wheel goes on to the next level by itself.
    void PlayChallenge(EGameMode mode, int levels) {
        ASSERT_TRUE(OpenChallengeMenu(mode)) << Look().dump();
        bool inNextLevel = false;
        for (int level = 1; level <= LastOf(levels); ++level) {
            SCOPED_TRACE(testing::Message() << GameModeName(mode) << " level " << level);
            if (inNextLevel) {
                ASSERT_FALSE(BoardOf(mode, level).is_null());
            } else {
                // What the hub tells of first is answered before the menu is used.
                WaitUntil(
                    [&](const nlohmann::json& each) {
                        return !AnswerWhatIsUp(each) &&
                               !FindButton(each, ChallengeMenu(mode), "ChallengeLevelButton").is_null();
                    },
                    10);
                if (!EnterChallengeLevel(mode, level)) {
                    // A message of the hub came up over the menu on the way: it is answered, and the level
                    // entered again.
                    WaitUntil([&](const nlohmann::json& each) { return !AnswerWhatIsUp(each); }, 10);
                    const char* info =
                        mode == EGameMode::TimeChallenge ? "TimeChallengeInfoPanel" : "TapChallengeInfoPanel";
                    if (Press(info, "m_CloseButton", 2)) {
                        Wait(1);
                    }
                    ASSERT_TRUE(EnterChallengeLevel(mode, level)) << Look().dump();
                }
            }
            ASSERT_FALSE(PlayStages().empty());
            ++m_Levels;
            if (level == levels) {
                // Past the last level the closing message tells the challenge is done; a last level without a
                // wheel ends on its result scroll, which leads back to the menu as any other.
                const nlohmann::json end = WaitUntil(
                    [&](const nlohmann::json& each) {
                        if (!FindButton(each, "SimplePopup", "m_ConfirmButton").is_null() ||
                            !FindButton(each, ChallengeResult(mode), "m_ReturnToLevelSelection").is_null()) {
                            return true;
                        }
                        AnswerWhatIsUp(each);
                        return false;
                    },
                    60);
                if (HasPanel(end, "SimplePopup")) {
                    CloseTheEnd();
                    ++m_Closings;
                } else {
                    ASSERT_TRUE(Press(ChallengeResult(mode), "m_ReturnToLevelSelection", 5)) << end.dump();
                }
                if (!WaitForButton(ChallengeMenu(mode), "m_BackButton", 5).is_null()) {
                    ASSERT_TRUE(Press(ChallengeMenu(mode), "m_BackButton"));
                }
                Wait(1);
                return;
            }
            const nlohmann::json look = WaitUntil(
                [&](const nlohmann::json& each) {
                    const nlohmann::json& board = each["board"];
                    inNextLevel = board.is_object() && board["level"] == level + 1 && board["input"].get<bool>();
                    if (inNextLevel || (each["state"] == "MainHub" &&
                                        !FindButton(each, ChallengeMenu(mode), "ChallengeLevelButton").is_null())) {
                        return true;
                    }
                    if (const nlohmann::json back = FindButton(each, ChallengeResult(mode), "m_ReturnToLevelSelection");
                        !back.is_null()) {
                        Tap(back);
                        ++m_Answered[ChallengeResult(mode)];
                    } else {
                        AnswerWhatIsUp(each);
                    }
                    return false;
                },
                60);
            ASSERT_TRUE(inNextLevel || look["state"] == "MainHub") << look.dump();
        }
        if (inNextLevel) {
            Back();
            ASSERT_TRUE(WaitForState("MainHub"));
        } else {
            ASSERT_TRUE(Press(ChallengeMenu(mode), "m_BackButton"));
        }
        Wait(1);
    }

    /// Back on the hub, the player reads what it tells first: its messages and popups are answered until none has
    /// come for a few seconds.
    void SettleAtHub() {
        double quiet = 0;
        for (double waited = 0; waited < 30 && quiet < 3; waited += STEP) {
            quiet = AnswerWhatIsUp(Look()) ? 0 : quiet + STEP;
            Wait(STEP);
        }
    }

    /// The gold the levels paid falls short of the hard mode's price: the player watches the chest's videos, day
    /// after day, until it is reached.
    void EarnGold(long long wanted) {
        for (int day = 0; day < 10 && Gold() < wanted; ++day) {
            ASSERT_TRUE(Press("CarouselMainMenu", "Chest", 10));
            Wait(1);
            for (int row = 0; row < 3; ++row) {
                const nlohmann::json claim = WaitForButton("AdvertisingPanel", "m_ClaimButton", 3);
                if (claim.is_null()) {
                    break;
                }
                Tap(claim);
                // The advert completes itself after a few seconds and pays the row.
                Wait(4);
                Wait(1);
            }
            ASSERT_TRUE(Press("AdvertisingPanel", "m_ExitBtn", 5));
            Wait(1);
            ++m_DaysOfVideos;
            Execute("clock 86400");
            Wait(2);
        }
    }

    /// The errors and warnings of the log that no reason explains.
    std::string UnexpectedLog() const {
        std::string text;
        for (const auto& [line, count] : m_Logged) {
            if (!CampaignLineExpected(line)) {
                text += std::to_string(count) + "x " + line + "\n";
            }
        }
        return text;
    }

    Log::Sink m_PreviousSink;
    std::map<std::string, int> m_Logged;
    std::map<std::string, int> m_Answered;
    int m_Levels = 0;
    int m_DaysOfVideos = 0;
    int m_Closings = 0;
    int m_LookedAgain = 0;
    long m_ResidentAt10 = 0;
    long m_ResidentAt100 = 0;
};

// From an empty profile to the end of everything, by taps on what the screen shows: the 130 standard levels and
// their closing message, every level of the time and the tap challenge, then the hard mode bought for its price
// with the gold of the levels and the chest's videos, and its 130 levels and closing message. The log holds no
// warning or error that the game does not give on a sound run.
TEST_F(CampaignJourney, ANewPlayerWinsEveryLevelOfEveryMode) {
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(OpenToHub());
    if (CAMPAIGN_SHORT_LEVELS > 0) {
        // The short run earns too little for the hard mode: this player has bought it before.
        ZarnTools::SaveManager::Get().SaveBool("payperplay_product_1_is_active", true);
    }

    ASSERT_TRUE(Press("CarouselMainMenu", "Play"));
    for (int level = 1; level <= LastOf(CAMPAIGN_LEVELS); ++level) {
        PlayLevel(EGameMode::Level, level);
        ASSERT_FALSE(HasFatalFailure());
    }
    if (CAMPAIGN_SHORT_LEVELS == 0) {
        CloseTheEnd();
    }
    std::fprintf(stderr, "campaign: standard done, gold %lld\n", Gold());

    for (const auto& [mode, levels] : {std::pair{EGameMode::TimeChallenge, CAMPAIGN_TIME_LEVELS},
                                       std::pair{EGameMode::TapChallenge, CAMPAIGN_TAP_LEVELS}}) {
        if (!WaitForState("MainHub", 30)) {
            Back();
        }
        ASSERT_TRUE(WaitForState("MainHub", 30));
        SettleAtHub();
        PlayChallenge(mode, levels);
        ASSERT_FALSE(HasFatalFailure());
        std::fprintf(stderr, "campaign: %s done, gold %lld\n", GameModeName(mode).c_str(), Gold());
    }

    // The hard mode's door on the hub's game page, bought with the gold earned on the way.
    ASSERT_TRUE(WaitForState("MainHub", 30));
    SettleAtHub();
    std::fprintf(stderr, "campaign: before the hard mode, gold %lld\n", Gold());
    ASSERT_TRUE(Press("MainHub", "m_GameSectionButton", 10));
    Wait(1);
    if (CAMPAIGN_SHORT_LEVELS == 0) {
        EarnGold(CAMPAIGN_HARD_PRICE);
        std::fprintf(stderr, "campaign: %d days of the chest's videos, gold %lld\n", m_DaysOfVideos, Gold());
    }
    ASSERT_TRUE(Press("CarouselMainMenu", "HardMode", 10));
    ASSERT_TRUE(WaitForPanel("PayPerPlayPanel", 5));
    Wait(0.5);
    if (CAMPAIGN_SHORT_LEVELS == 0) {
        const long long gold = Gold();
        ASSERT_GE(gold, CAMPAIGN_HARD_PRICE) << "the campaign pays for the hard mode";
        ASSERT_TRUE(Press("PayPerPlayPanel", "m_BuyForCurrencyButton", 5));
        ASSERT_TRUE(Press("SimplePopup", "m_ConfirmButton", 5));
        EXPECT_EQ(Gold(), gold - CAMPAIGN_HARD_PRICE);
    }
    ASSERT_TRUE(Press("PayPerPlayPanel", "m_PlayButton", 5));
    for (int level = 1; level <= LastOf(CAMPAIGN_LEVELS); ++level) {
        PlayLevel(EGameMode::Hard, level);
        ASSERT_FALSE(HasFatalFailure());
    }
    if (CAMPAIGN_SHORT_LEVELS == 0) {
        CloseTheEnd();
    }

    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double played = Driver().Session().VirtualClock()->MonotonicMicros() / 1e6;
    std::fprintf(stderr, "campaign: %d levels, %.0f s wall, %.0f s played\n", m_Levels, elapsed, played);
    std::fprintf(stderr, "campaign: %d closing messages of the challenges, %d boards looked at again\n", m_Closings,
                 m_LookedAgain);
    for (const auto& [panel, count] : m_Answered) {
        std::fprintf(stderr, "campaign: answered %s %d times\n", panel.c_str(), count);
    }
    EXPECT_EQ(UnexpectedLog(), "");
}

// Ninety levels more in the same run hold no more memory than the first ten did, give or take a twentieth: nothing
// of a level stays behind once the next one has begun.
TEST_F(CampaignJourney, AHundredLevelsHoldTheMemoryOfTen) {
#ifdef ORVEL_SANITIZED_TESTS
    GTEST_SKIP() << "the sanitizers hold freed memory back and pad every block";
#endif
    ASSERT_TRUE(OpenToHub());
    ASSERT_TRUE(Press("CarouselMainMenu", "Play"));
    for (int level = 1; level <= 100; ++level) {
        PlayLevel(EGameMode::Level, level);
        ASSERT_FALSE(HasFatalFailure());
    }
    std::fprintf(stderr, "memory: resident %ld bytes after 10 levels, %ld after 100\n", m_ResidentAt10,
                 m_ResidentAt100);
    ASSERT_GT(m_ResidentAt10, 0);
    EXPECT_LE(m_ResidentAt100, m_ResidentAt10 + m_ResidentAt10 / 20)
        << "after 10 levels " << m_ResidentAt10 << " bytes, after 100 " << m_ResidentAt100;
}

} // namespace
} // namespace Orvel
