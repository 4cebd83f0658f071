#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "monkey/Monkey.h"
#include "shell/app/GameSession.h"
#include "shell/app/OrvelApp.h"
#include "shell/core/GameplayCore.h"
#include "shell/driver/DriveSession.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

using MonkeyTools::FindButton;

std::filesystem::path MonkeyTestProfile(const std::string& name) {
    auto folder = std::filesystem::path(::testing::TempDir()) / ("monkey_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

class MonkeySeeds : public ::testing::TestWithParam<std::uint64_t> {};

// Random play on a fresh profile: nothing is logged as an error that the game does not write by design, no amount
// goes below zero, and a player can still reach the hub and win a level when it stops.
TEST_P(MonkeySeeds, RandomPlayLeavesTheGameWhole) {
    MonkeyTools::MonkeyOptions options;
    options.seed = GetParam();
    options.actions = 400;
    options.profile = MonkeyTestProfile("seed" + std::to_string(GetParam()));
    const MonkeyTools::MonkeyReport report = MonkeyTools::RunMonkey(options);
    std::filesystem::remove_all(options.profile);
    EXPECT_EQ(report.actions, options.actions);
    for (const std::string& fault : report.faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_TRUE(report.recovered);
}

INSTANTIATE_TEST_SUITE_P(Robustness, MonkeySeeds, ::testing::Values(11u, 12u, 13u, 14u, 15u, 16u, 17u));

TEST(MonkeyChecks, FindsNegativeAmountsInStoredValues) {
    struct Case {
        const char* key;
        const char* text;
        const char* path;
    };
    const Case cases[] = {
        {"hints_amount", "3", ""},
        {"hints_amount", "-1", "/"},
        {"InventoryDefinition", R"({"currencies":[{"type":0,"amount":"125"}]})", ""},
        {"InventoryDefinition", R"({"currencies":[{"type":0,"amount":"-125"}]})", "/currencies/amount[]"},
        {"player_statistics", R"({"stats":[{"value":2},{"value":-4}]})", "/stats/value[]"},
        {"quests_data", R"({"inner":"{\"reward\":-5}"})", "/inner/reward"},
        {"user_name", "not a number", ""},
        {"user_name", "-", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonkeyTools::NegativeAmountIn(c.key, c.text), c.path) << c.key << " " << c.text;
    }
}

/// A fresh profile on the hub, played in process, for faults that the monkey found.
class MonkeyRegressions : public ::testing::Test {
protected:
    void SetUp() override {
        m_Profile = MonkeyTestProfile(::testing::UnitTest::GetInstance()->current_test_info()->name());
        SessionOptions options;
        options.profile = m_Profile;
        options.headless = true;
        options.graphics = false;
        options.audio = false;
        options.virtualNowMicros = 1'773'144'000'000'000;
        options.locale = "en_US";
        auto session = GameSession::Open(options);
        ASSERT_NE(session, nullptr);
        m_Driver = std::make_unique<DriveSession>(std::move(session));
        ASSERT_TRUE(MonkeyTools::ReachHubByTaps(*m_Driver));
    }

    void TearDown() override {
        m_Driver.reset();
        std::filesystem::remove_all(m_Profile);
    }

    nlohmann::json Look() { return nlohmann::json::parse(m_Driver->Look()); }

    /// Waits up to two seconds for a button and taps it.
    bool TapWhenShown(const std::string& panel, const std::string& name) {
        for (int frame = 0; frame < 120; ++frame) {
            const auto button = FindButton(Look(), panel, name);
            if (!button.is_null()) {
                m_Driver->Tap(button["x"].get<float>(), button["y"].get<float>());
                m_Driver->Wait(0.5);
                return true;
            }
            m_Driver->Wait(1.0 / 60);
        }
        return false;
    }

    /// Answers the shared popup while it asks, then expects the hub to answer and a level to be won by taps.
    void ExpectTheGameGoesOn() {
        for (int answers = 0; answers < 3; ++answers) {
            if (!TapWhenShown("SimplePopup", "m_ConfirmButton")) {
                break;
            }
        }
        EXPECT_TRUE(MonkeyTools::ReachHubByTaps(*m_Driver)) << "stuck on: " << m_Driver->Look();
        EXPECT_TRUE(MonkeyTools::WinLevelByTaps(*m_Driver)) << "stuck on: " << m_Driver->Look();
    }

    std::filesystem::path m_Profile;
    std::unique_ptr<DriveSession> m_Driver;
};

// The settings ask before erasing the saved game; the question and its answer show in front of the settings, where
// a player can answer them.
TEST_F(MonkeyRegressions, EraseQuestionFromTheSettingsCanBeAnswered) {
    ASSERT_TRUE(TapWhenShown("CarouselMainMenu", "Settings"));
    ASSERT_TRUE(TapWhenShown("Settings", "m_ClearAllSavedDataButton"));
    ASSERT_TRUE(TapWhenShown("SimplePopup", "m_ConfirmButton")) << "the question is hidden: " << m_Driver->Look();
    ASSERT_TRUE(TapWhenShown("SimplePopup", "m_ConfirmButton")) << "the erase is never confirmed: " << m_Driver->Look();
    ExpectTheGameGoesOn();
}

// The settings may go while their erase question is open: closed by the menu they belong to, or by a tap on erase
// while their own close plays. The question must not stay behind them, taking every touch and closing on no answer.
TEST_F(MonkeyRegressions, SettingsThatGoLeaveNoQuestionBehind) {
    ASSERT_TRUE(TapWhenShown("CarouselMainMenu", "Settings"));
    ASSERT_TRUE(TapWhenShown("Settings", "m_ClearAllSavedDataButton"));
    UIManager::Existing()->ClosePanel(PanelID::Settings);
    m_Driver->Wait(1);
    ExpectTheGameGoesOn();

    ASSERT_TRUE(MonkeyTools::ReachHubByTaps(*m_Driver));
    ASSERT_TRUE(TapWhenShown("CarouselMainMenu", "Settings"));
    const nlohmann::json settings = Look();
    const nlohmann::json close = FindButton(settings, "Settings", "m_CloseButton");
    const nlohmann::json erase = FindButton(settings, "Settings", "m_ClearAllSavedDataButton");
    ASSERT_FALSE(close.is_null());
    ASSERT_FALSE(erase.is_null());
    m_Driver->Tap(close["x"].get<float>(), close["y"].get<float>());
    m_Driver->Tap(erase["x"].get<float>(), erase["y"].get<float>());
    m_Driver->Wait(2);
    ExpectTheGameGoesOn();
}

// The hub's way back must not take the game page's play button for the hub while the carousel turns away from the
// game page: the button passes the screen for a moment, and a tap on it then starts nothing. The carousel is sent to
// another page and the way back starts at once; it must still reach the hub and win a level.
TEST_F(MonkeyRegressions, WayBackWaitsForTheCarouselToStop) {
    PlayerActionsManager& actions = OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
    actions.ForceSetActionUnLock(EPlayerActionType::Quests);
    actions.ForceSetActionUnLock(EPlayerActionType::Challenges);
    const std::pair<const char*, const char*> turns[] = {{"MainHub", "m_QuestsSectionButton"},
                                                         {"MainHub", "m_ChallengeModeButton"}};
    for (const auto& [panel, name] : turns) {
        ASSERT_TRUE(MonkeyTools::ReachHubByTaps(*m_Driver)) << name;
        const nlohmann::json button = FindButton(Look(), panel, name);
        ASSERT_FALSE(button.is_null()) << name;
        m_Driver->Tap(button["x"].get<float>(), button["y"].get<float>());
        EXPECT_TRUE(MonkeyTools::ReachHubByTaps(*m_Driver)) << name << ", stuck on: " << m_Driver->Look();
        EXPECT_TRUE(MonkeyTools::WinLevelByTaps(*m_Driver)) << name << ", stuck on: " << m_Driver->Look();
    }
}

// These random actions choose a level, and the back key comes while its scene still loads; the hub's menu then starts
// the level again at once. Leaving a game whose scene was loading left the load running, so the second game found
// the scene loader busy and never got its scene: a game without board or panel, and nothing to tap.
TEST(MonkeyReplays, BackWhileTheLevelLoadsLeavesNoGameWithoutScene) {
    MonkeyTools::MonkeyOptions options;
    options.seed = 15;
    options.actions = 160;
    options.profile = MonkeyTestProfile("backwhileloading");
    const MonkeyTools::MonkeyReport report = MonkeyTools::RunMonkey(options);
    std::filesystem::remove_all(options.profile);
    for (const std::string& fault : report.faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_TRUE(report.recovered);
}

} // namespace
} // namespace Orvel
