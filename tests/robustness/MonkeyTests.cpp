#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "monkey/Monkey.h"
#include "shell/app/GameSession.h"
#include "shell/driver/DriveSession.h"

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
    options.actions = 700;
    options.profile = MonkeyTestProfile("seed" + std::to_string(GetParam()));
    const MonkeyTools::MonkeyReport report = MonkeyTools::RunMonkey(options);
    std::filesystem::remove_all(options.profile);
    EXPECT_EQ(report.actions, options.actions);
    for (const std::string& fault : report.faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_TRUE(report.recovered);
}

INSTANTIATE_TEST_SUITE_P(Robustness, MonkeySeeds, ::testing::Values(11u, 12u, 13u, 14u));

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

// The settings ask before erasing the saved game; the question and its answer must show in front of the settings,
// where a player can answer them, and the game must go on after the erase.
TEST(MonkeyRegressions, EraseQuestionFromTheSettingsCanBeAnswered) {
    SessionOptions options;
    options.profile = MonkeyTestProfile("erase");
    options.headless = true;
    options.graphics = false;
    options.audio = false;
    options.virtualNowMicros = 1'773'144'000'000'000;
    options.locale = "en_US";
    auto session = GameSession::Open(options);
    ASSERT_NE(session, nullptr);
    DriveSession driver(std::move(session));
    ASSERT_TRUE(MonkeyTools::ReachHubByTaps(driver));
    auto tap = [&](const std::string& panel, const std::string& name) {
        for (int frame = 0; frame < 120; ++frame) {
            const auto button = FindButton(nlohmann::json::parse(driver.Look()), panel, name);
            if (!button.is_null()) {
                driver.Tap(button["x"].get<float>(), button["y"].get<float>());
                driver.Wait(0.5);
                return true;
            }
            driver.Wait(1.0 / 60);
        }
        return false;
    };
    ASSERT_TRUE(tap("CarouselMainMenu", "Settings"));
    ASSERT_TRUE(tap("Settings", "m_ClearAllSavedDataButton"));
    ASSERT_TRUE(tap("SimplePopup", "m_ConfirmButton")) << "the question is hidden: " << driver.Look();
    ASSERT_TRUE(tap("SimplePopup", "m_ConfirmButton")) << "the erase is never confirmed: " << driver.Look();
    EXPECT_TRUE(MonkeyTools::ReachHubByTaps(driver));
    EXPECT_TRUE(MonkeyTools::WinLevelByTaps(driver));
    driver.Quit();
    std::filesystem::remove_all(*options.profile);
}

} // namespace
} // namespace Orvel
