#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "puzzle/board/PuzzleTypes.h"
#include "shell/driver/DriveSession.h"

namespace Orvel {
namespace {

/// A player past the hub's tutorial, with three quests running, played by taps through the driver.
class QuestJourney : public ::testing::Test {
protected:
    QuestJourney() {
        profile = std::filesystem::path(::testing::TempDir()) /
                  ("quests_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                   std::to_string(getpid()));
        std::filesystem::remove_all(profile);
    }
    ~QuestJourney() override {
        driver.reset();
        std::filesystem::remove_all(profile);
    }

    void Start() {
        driver.reset();
        SessionOptions options;
        options.profile = profile;
        options.headless = true;
        options.graphics = false;
        options.audio = false;
        options.virtualNowMicros = 1'773'144'000'000'000;
        options.locale = "en_US";
        auto session = GameSession::Open(options);
        ASSERT_NE(session, nullptr);
        driver = std::make_unique<DriveSession>(std::move(session));
    }

    /// A first run: the hub's tutorial counted as done, consent given, the hub open.
    void StartAtTheHub() {
        Start();
        driver->Execute(R"(pref achievements {"achievements":[{"achi":4,"date":null,"tier":1}]})");
        for (int step = 0; step < 200 && Look()["buttons"].empty(); ++step) {
            driver->Execute("wait 0.1");
        }
        nlohmann::json play;
        const nlohmann::json consent = Look();
        for (const auto& button : consent["buttons"]) {
            if (play.is_null() || button["y"] > play["y"]) {
                play = button;
            }
        }
        ASSERT_FALSE(play.is_null());
        Tap(play);
        ASSERT_TRUE(WaitUntil([](const nlohmann::json& look) { return look["state"] == "MainHub"; }));
        driver->Execute("wait 1");
    }

    nlohmann::json Look() { return nlohmann::json::parse(driver->Execute("look")); }

    /// Waits a tenth of a second at a time until `done` holds for a look; at most `seconds`.
    template <class Done> bool WaitUntil(Done done, double seconds = 20) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (done(Look())) {
                return true;
            }
            driver->Execute("wait 0.1");
        }
        return done(Look());
    }

    void Tap(const nlohmann::json& button) {
        driver->Execute("tap " + std::to_string(button["x"].get<int>()) + " " + std::to_string(button["y"].get<int>()));
    }

    static nlohmann::json FindButton(const nlohmann::json& look, const std::string& panel, const std::string& name) {
        for (const auto& button : look["buttons"]) {
            if (button["panel"] == panel && button["name"] == name) {
                return button;
            }
        }
        return nullptr;
    }

    static bool HasPanel(const nlohmann::json& look, const std::string& panel) {
        for (const auto& open : look["panels"]) {
            if (open == panel) {
                return true;
            }
        }
        return false;
    }

    /// Taps the button once it shows; false when it does not within `seconds`.
    bool TapWhenShown(const std::string& panel, const std::string& name, double seconds = 20) {
        nlohmann::json button;
        const bool shown = WaitUntil(
            [&](const nlohmann::json& look) {
                button = FindButton(look, panel, name);
                return !button.is_null();
            },
            seconds);
        if (shown) {
            Tap(button);
        }
        return shown;
    }

    /// Turns every tile of the level on screen to its solution and waits for the won board.
    bool WinTheLevelOnScreen() {
        if (!WaitUntil([](const nlohmann::json& look) {
                return look["board"].is_object() && look["board"]["input"].get<bool>();
            })) {
            return false;
        }
        const nlohmann::json board = Look()["board"];
        for (const auto& cell : board["cells"]) {
            const int solution = cell["solution"].get<int>();
            if (solution < 0) {
                continue;
            }
            const int period = cell["type"].get<int>() == static_cast<int>(EPipeType::Straight) ? 2 : 4;
            for (int turns = cell["turns"].get<int>(); turns % period != solution % period; ++turns) {
                driver->Execute("tap " + std::to_string(cell["x"].get<int>()) + " " +
                                std::to_string(cell["y"].get<int>()));
                driver->Execute("wait 0.4");
            }
        }
        return WaitUntil([](const nlohmann::json& look) { return HasPanel(look, "GameOver"); });
    }

    /// The reward offers its doubling in the claim's place; a tap beside the scroll takes the reward as it is.
    void TapOutsideTheReward() { driver->Execute("tap 540 1800"); }

    int Gold() { return std::stoi(Look()["gold"].get<std::string>()); }

    /// The texts of the quests page's cards, top to bottom.
    std::vector<std::string> PageTexts() {
        std::vector<std::string> texts;
        const nlohmann::json look = Look();
        for (const auto& label : look["labels"]) {
            if (label["panel"] == "CarouselMainMenu") {
                texts.push_back(label["text"]);
            }
        }
        return texts;
    }

    static bool Contains(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::filesystem::path profile;
    std::unique_ptr<DriveSession> driver;
};

// Three levels won by taps finish "First Brew"; its notice slides in during the next level, its claim waits for
// nothing and opens the quest's reward, which pays 150 gold once; the quests page then shows the next quest in its
// place, and a second press anywhere pays nothing more.
TEST_F(QuestJourney, AFinishedQuestIsNoticedClaimedOnceAndFollowedByTheNext) {
    StartAtTheHub();
    ASSERT_TRUE(TapWhenShown("CarouselMainMenu", "Play"));
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(WinTheLevelOnScreen());
        ASSERT_TRUE(TapWhenShown("GameOver", "m_ContinueButton"));
    }
    const int before = Gold();
    ASSERT_TRUE(TapWhenShown("UINotificationPanel", "Claim")) << "the notice of the finished quest";
    ASSERT_TRUE(WaitUntil([](const nlohmann::json& look) { return HasPanel(look, "QuestRewardPanel"); }));
    driver->Execute("wait 3");
    TapOutsideTheReward();
    ASSERT_TRUE(WaitUntil([](const nlohmann::json& look) { return !HasPanel(look, "QuestRewardPanel"); }));
    EXPECT_EQ(Gold(), before + 150);

    driver->Execute("key back");
    ASSERT_TRUE(WaitUntil([](const nlohmann::json& look) { return look["state"] == "MainHub"; }));
    driver->Execute("wait 1");
    ASSERT_TRUE(TapWhenShown("MainHub", "m_QuestsSectionButton"));
    driver->Execute("wait 1.5");
    const std::vector<std::string> texts = PageTexts();
    EXPECT_FALSE(Contains(texts, "First Brew"));
    EXPECT_TRUE(Contains(texts, "Full Flasks")) << "the fourth quest took the claimed one's place";
    EXPECT_TRUE(FindButton(Look(), "CarouselMainMenu", "Claim").is_null());
    EXPECT_EQ(Gold(), before + 150);
}

// A quest finished in play is claimed on the quests page: the card's chest and claim button, one reward panel for
// two presses, and the card comes back with the next quest.
TEST_F(QuestJourney, AQuestIsClaimedFromItsCardOnceAndTheCardShowsTheNext) {
    StartAtTheHub();
    ASSERT_TRUE(TapWhenShown("CarouselMainMenu", "Play"));
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(WinTheLevelOnScreen());
        ASSERT_TRUE(TapWhenShown("GameOver", level < 3 ? "m_ContinueButton" : "m_LevelMenuButton"));
    }
    ASSERT_TRUE(WaitUntil([](const nlohmann::json& look) { return look["state"] == "MainHub"; }));
    // Once its notice has gone, the quest is still there to claim.
    driver->Execute("wait 8");
    const int before = Gold();
    ASSERT_TRUE(TapWhenShown("MainHub", "m_QuestsSectionButton"));
    driver->Execute("wait 1.5");
    const nlohmann::json claim = FindButton(Look(), "CarouselMainMenu", "Claim");
    ASSERT_FALSE(claim.is_null());
    Tap(claim);
    Tap(claim);
    ASSERT_TRUE(WaitUntil([](const nlohmann::json& look) { return HasPanel(look, "QuestRewardPanel"); }));
    driver->Execute("wait 3");
    TapOutsideTheReward();
    ASSERT_TRUE(WaitUntil([](const nlohmann::json& look) { return !HasPanel(look, "QuestRewardPanel"); }));
    driver->Execute("wait 1.5");
    EXPECT_EQ(Gold(), before + 150);
    EXPECT_TRUE(Contains(PageTexts(), "Full Flasks"));
    EXPECT_FALSE(Contains(PageTexts(), "First Brew"));
    Tap(claim);
    driver->Execute("wait 1");
    EXPECT_FALSE(HasPanel(Look(), "QuestRewardPanel"));
    EXPECT_EQ(Gold(), before + 150);
}

// Two of the three levels of "First Brew" won, the game quits and starts again: the quest goes on from two, so one
// more won level finishes it and its notice shows.
TEST_F(QuestJourney, AQuestGoesOnFromWhereItStoodAfterARestart) {
    StartAtTheHub();
    ASSERT_TRUE(TapWhenShown("CarouselMainMenu", "Play"));
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(WinTheLevelOnScreen());
        ASSERT_TRUE(TapWhenShown("GameOver", level < 2 ? "m_ContinueButton" : "m_LevelMenuButton"));
    }
    ASSERT_TRUE(WaitUntil([](const nlohmann::json& look) { return look["state"] == "MainHub"; }));
    driver->Execute("quit");

    Start();
    ASSERT_TRUE(WaitUntil([](const nlohmann::json& look) { return look["state"] == "MainHub"; }));
    driver->Execute("wait 1");
    ASSERT_TRUE(TapWhenShown("MainHub", "m_QuestsSectionButton"));
    driver->Execute("wait 1.5");
    EXPECT_TRUE(Contains(PageTexts(), "First Brew"));
    EXPECT_TRUE(FindButton(Look(), "CarouselMainMenu", "Claim").is_null()) << "not finished yet";
    ASSERT_TRUE(TapWhenShown("MainHub", "m_GameSectionButton"));
    driver->Execute("wait 1");
    ASSERT_TRUE(TapWhenShown("CarouselMainMenu", "Play"));
    ASSERT_TRUE(WinTheLevelOnScreen());
    ASSERT_TRUE(TapWhenShown("GameOver", "m_ContinueButton"));
    EXPECT_TRUE(TapWhenShown("UINotificationPanel", "Claim")) << "the third level finished the quest";
}

} // namespace
} // namespace Orvel
