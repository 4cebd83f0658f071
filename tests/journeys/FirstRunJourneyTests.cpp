#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "journeys/Journey.h"
#include "progression/quests/TaskEventBinders.h"
#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {
namespace {

/// The game as a player starts it, from an empty profile.
class FirstRunJourney : public Journey {
protected:
    /// Waits, a twentieth of a second at a time, until the application is in `state`; at most twenty seconds.
    /// Counts the looks on the way that showed buttons.
    std::string WaitFor(const std::string& state, int* looksWithButtons = nullptr) {
        std::string now;
        for (int step = 0; step < 400; ++step) {
            const nlohmann::json look = Look();
            now = look["state"];
            if (now == state) {
                break;
            }
            if (looksWithButtons != nullptr && !look["buttons"].empty()) {
                ++*looksWithButtons;
            }
            m_Driver->Execute("wait 0.05");
        }
        return now;
    }

    /// The buttons of the consent notice, top to bottom, once it shows. The notice waits for the online services
    /// for at most ten seconds of game time, so this waits twenty.
    std::vector<nlohmann::json> ConsentButtons() {
        for (int step = 0; step < 200 && Look()["buttons"].empty(); ++step) {
            m_Driver->Execute("wait 0.1");
        }
        std::vector<nlohmann::json> buttons;
        const nlohmann::json look = Look();
        for (const auto& button : look["buttons"]) {
            buttons.push_back(button);
        }
        std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a["y"] < b["y"]; });
        return buttons;
    }

    std::string AnalyticsLog() const {
        std::ifstream in(m_Profile / "analytics.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// From an empty profile: the consent notice, accepted, leads to the hub; the next start skips it and counts a
// return. Accepted analytics are written to the profile's log.
TEST_F(FirstRunJourney, ConsentOnceThenStraightToTheHub) {
    ASSERT_TRUE(Open());
    const auto buttons = ConsentButtons();
    ASSERT_EQ(Look()["state"], "Consent");
    ASSERT_EQ(buttons.size(), 4u) << "three switches and the play button";
    EXPECT_EQ(buttons.back()["name"], "Play");
    Tap(buttons.back());
    EXPECT_EQ(WaitFor("MainHub"), "MainHub");
    EXPECT_EQ(Look()["gold"], "125");
    EXPECT_EQ(Pref("WAS_CONSENT_SHOWN_KEY"), "1");
    EXPECT_EQ(Pref("PLAYER_RETURN_COUNT"), "(none)") << "the consent run is no return";
    m_Driver->Execute("quit");
    EXPECT_NE(AnalyticsLog().find("application_state_entered_MainHub"), std::string::npos);

    ASSERT_TRUE(Open());
    int looksWithButtons = 0;
    EXPECT_EQ(WaitFor("MainHub", &looksWithButtons), "MainHub");
    EXPECT_EQ(looksWithButtons, 0) << "the notice is asked once";
    EXPECT_EQ(Pref("PLAYER_RETURN_COUNT"), "1");
}

// With analytics switched off on the notice, no run writes an analytics file, through pauses and a restart.
TEST_F(FirstRunJourney, DeclinedAnalyticsAreRecordedNowhere) {
    ASSERT_TRUE(Open());
    const auto buttons = ConsentButtons();
    ASSERT_EQ(Look()["state"], "Consent");
    ASSERT_EQ(buttons.size(), 4u);
    Tap(buttons[1]);
    Tap(buttons.back());
    EXPECT_EQ(WaitFor("MainHub"), "MainHub");
    EXPECT_EQ(Pref("WAS_ANALYTICS_ALLOWED"), "0");
    m_Driver->Execute("pause");
    m_Driver->Execute("resume");
    m_Driver->Execute("quit");

    ASSERT_TRUE(Open());
    EXPECT_EQ(WaitFor("MainHub"), "MainHub");
    m_Driver->Execute("wait 2");
    m_Driver->Execute("quit");
    EXPECT_FALSE(std::filesystem::exists(m_Profile / "analytics.log"));
}

// A new player taps through the hub: each section button slides to its page, the challenge page opens both
// challenge menus and the game page the level menu, each over the hub, and their back buttons return to the game
// page; the shop page of this premium region shows its category buttons, and the profile page shows its doors.
// A new player's quests have nothing to claim yet, so that section shows no button of a page.
TEST_F(FirstRunJourney, HubSectionsAndLevelMenusAnswerTaps) {
    ASSERT_TRUE(Open());
    // A player past the hub's tutorial, which would otherwise keep the sections locked at first.
    m_Driver->Execute(R"(pref achievements {"achievements":[{"achi":4,"date":null,"tier":1}]})");
    Tap(ConsentButtons().back());
    ASSERT_EQ(WaitFor("MainHub"), "MainHub");
    m_Driver->Execute("wait 1");
    ASSERT_FALSE(FindButton(Look(), "CarouselMainMenu", "Play").is_null()) << "the hub opens on the game page";

    // `menu` is the level menu open after the tap, or none; `page` a button of the carousel's page in view then,
    // or none when no page shows.
    struct Step {
        const char* panel;
        const char* button;
        const char* menu;
        const char* page;
    };
    const char* none = "";
    const std::vector<std::string> menus{"LevelMenu", "TimeChallengeLevelMenu", "TapChallengeLevelMenu"};
    for (const Step& step :
         {Step{"MainHub", "m_ChallengeModeButton", none, "Tap"},
          Step{"CarouselMainMenu", "Tap", "TapChallengeLevelMenu", none},
          Step{"TapChallengeLevelMenu", "m_BackButton", none, "Play"},
          Step{"MainHub", "m_ChallengeModeButton", none, "Time"},
          Step{"CarouselMainMenu", "Time", "TimeChallengeLevelMenu", none},
          Step{"TimeChallengeLevelMenu", "m_BackButton", none, "Play"}, Step{"MainHub", "m_ShopButton", none, "Daily"},
          Step{"MainHub", "m_QuestsSectionButton", none, none},
          Step{"MainHub", "m_ProfileSectionButton", none, "Highscores"},
          Step{"MainHub", "m_GameSectionButton", none, "Play"}, Step{"CarouselMainMenu", "Levels", "LevelMenu", none},
          Step{"LevelMenu", "m_BackButton", none, "Play"}}) {
        SCOPED_TRACE(std::string(step.panel) + " " + step.button);
        const nlohmann::json button = FindButton(Look(), step.panel, step.button);
        ASSERT_FALSE(button.is_null());
        Tap(button);
        m_Driver->Execute("wait 1");
        const nlohmann::json look = Look();
        EXPECT_EQ(look["state"], "MainHub");
        std::vector<std::string> open;
        for (const auto& panel : look["panels"]) {
            if (std::find(menus.begin(), menus.end(), panel) != menus.end()) {
                open.push_back(panel);
            }
        }
        EXPECT_EQ(open, *step.menu != '\0' ? std::vector<std::string>{step.menu} : std::vector<std::string>{});
        int levels = 0;
        int pageButtons = 0;
        for (const auto& control : look["buttons"]) {
            levels += control["panel"] == step.menu && control["name"] != "m_BackButton";
            pageButtons += control["panel"] == "CarouselMainMenu";
        }
        if (*step.menu != '\0') {
            EXPECT_GE(levels, 20) << "the level buttons answer";
            EXPECT_FALSE(FindButton(look, step.menu, "m_BackButton").is_null());
        } else if (*step.page != '\0') {
            EXPECT_FALSE(FindButton(look, "CarouselMainMenu", step.page).is_null());
        } else {
            EXPECT_EQ(pageButtons, 0);
        }
        EXPECT_EQ(FindButton(look, "MainHub", "m_GameSectionButton").is_null(), *step.menu != '\0')
            << "a level menu covers the hub's bar";
    }
}

} // namespace
} // namespace Orvel

namespace Orvel {
namespace {

// The first level by taps alone: Play on the hub opens level 1, whose board the driver describes; tapping each cell
// round to its solution wins it in exactly its target of taps.
TEST_F(FirstRunJourney, PlayOpensTheFirstLevelAndItsSolutionWinsIt) {
    ASSERT_TRUE(Open());
    Tap(ConsentButtons().back());
    ASSERT_EQ(WaitFor("MainHub"), "MainHub");
    // The quests hear of the level through their one place of events.
    int completions = 0;
    int fills = 0;
    QuestEventSources& quests = QuestEventSources::Get();
    const auto countCompletion =
        ZarnTools::Callback<const CompletedLevel&>::Lambda(&completions, [&](const CompletedLevel&) { ++completions; });
    const auto countFill = ZarnTools::Callback<EPipeType>::Lambda(&fills, [&](EPipeType) { ++fills; });
    quests.OnLevelCompleted.AddListener(countCompletion);
    quests.OnPipeFilled.AddListener(countFill);
    Tap(FindButton(Look(), "CarouselMainMenu", "Play"));
    ASSERT_EQ(WaitFor("Game"), "Game");
    m_Driver->Execute("wait 4");
    nlohmann::json board = Look()["board"];
    ASSERT_TRUE(board.is_object());
    EXPECT_EQ(board["level"], 1);
    EXPECT_EQ(board["mode"], "Level");
    ASSERT_TRUE(board["input"].get<bool>());
    int taps = 0;
    for (const auto& cell : board["cells"]) {
        const int solution = cell["solution"].get<int>();
        if (solution < 0) {
            continue;
        }
        // Straight runs look the same after a half turn, so the solution counts modulo their symmetry.
        const int period = cell["type"].get<int>() == static_cast<int>(EPipeType::Straight) ? 2 : 4;
        for (int turns = cell["turns"].get<int>(); turns % period != solution % period; ++turns) {
            m_Driver->Execute("tap " + std::to_string(cell["x"].get<int>()) + " " +
                              std::to_string(cell["y"].get<int>()));
            m_Driver->Execute("wait 0.4");
            ++taps;
        }
    }
    m_Driver->Execute("wait 3");
    board = Look()["board"];
    EXPECT_TRUE(board["won"].get<bool>());
    EXPECT_EQ(board["taps"], taps);
    EXPECT_EQ(taps, board["target"].get<int>());
    EXPECT_EQ(completions, 1);
    EXPECT_GE(fills, 1);
    quests.OnLevelCompleted.RemoveListener(countCompletion);
    quests.OnPipeFilled.RemoveListener(countFill);
}

} // namespace
} // namespace Orvel
