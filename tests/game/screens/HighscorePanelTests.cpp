#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/ScreensWorld.h"
#include "platform/log/Log.h"
#include "screens/highscores/UIHighscorePanel.h"
#include "services/network/NetworkManager.h"
#include "ui/controls/UILabel.h"

namespace ScreensTests {
namespace {

using Orvel::Network::GameHighscoreDefinition;
using Orvel::Network::GameHighscoresDefinition;

GameHighscoresDefinition Answer(const std::vector<std::pair<std::string, int>>& rows) {
    GameHighscoresDefinition answer;
    answer.GameHighscoreDefinitons.emplace();
    for (const auto& [name, score] : rows) {
        GameHighscoreDefinition row;
        row.PlayerName = name;
        row.Score = score;
        answer.GameHighscoreDefinitons->push_back(row);
    }
    return answer;
}

class HighscorePanelTest : public ::testing::Test {
protected:
    HighscorePanelTest() : panel(world.Open<Orvel::UIHighscorePanel>(Orvel::PanelID::HighscorePanel)) {
        panel.Initialize(Orvel::GameType::OrvelStandard);
    }
    void Receive(const GameHighscoresDefinition* answer) {
        world.App().GetNetworkManager().OnGameHighscoresEvent.Invoke(answer);
        world.Stage().Frames(1);
    }
    /// The rows shown, as "place name score".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        Engine::Object* content = panel.GetObject().Find("Frame/Window/List/Viewport/Content");
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            Engine::Object& row = content->Child(i);
            const auto text = [&row](const char* path) {
                return row.Find(path)->GetComponent<Engine::Label>()->Text();
            };
            rows.push_back(text("Place/Number") + " " + text("Name") + " " + text("Score"));
        }
        return rows;
    }
    std::string Background(std::size_t row) {
        Engine::Object* content = panel.GetObject().Find("Frame/Window/List/Viewport/Content");
        return content->Child(row).GetComponent<Engine::Image>()->SpriteNameValue();
    }

    bool EmptyNoticeShown() { return panel.GetObject().Find("Frame/Window/List/Empty")->IsActiveInHierarchy(); }

    ScreensWorld world;
    Orvel::UIHighscorePanel& panel;
};

// The first answer fills page 0: places from 1, names as they were sent (markup and braces included), and the
// player's own row on its lit background.
TEST_F(HighscorePanelTest, TheFirstAnswerShowsItsRowsAndMarksThePlayer) {
    world.App().GetPlayerProfile().SetUserName("Мирон");
    EXPECT_TRUE(EmptyNoticeShown()) << "a list without rows says so";
    const GameHighscoresDefinition answer = Answer({{"<color=#ff0000>Zed</color>", 990}, {"Мирон", 750}, {"{0}", 12}});
    Receive(&answer);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 <color=#ff0000>Zed</color> 990", "2 Мирон 750", "3 {0} 12"}));
    EXPECT_EQ(Background(1), "profile/row_own");
    EXPECT_NE(Background(0), "profile/row_own");
    EXPECT_FALSE(EmptyNoticeShown()) << "the rows replace the empty list's notice";

    // Later answers wait for the next Initialize, which adds them to the same page and shows the page again.
    Receive(&answer);
    EXPECT_EQ(Rows().size(), 3u);
    panel.Initialize(Orvel::GameType::OrvelStandard);
    Receive(&answer);
    ASSERT_EQ(panel.LoadedPages().size(), 1u);
    EXPECT_EQ(panel.LoadedPages().front().UserHighscoreDatas.size(), 6u);
    EXPECT_EQ(Rows().size(), 9u);
}

// An answer without its list logs the fault and shows nothing; an empty list creates the page and shows nothing.
TEST_F(HighscorePanelTest, FaultyAndEmptyAnswersShowNothing) {
    Log::Capture log;
    const GameHighscoresDefinition faulty;
    Receive(&faulty);
    EXPECT_NE(log.Text().find("Something went wrong with fetching HS data."), std::string::npos);
    panel.Initialize(Orvel::GameType::OrvelStandard);
    const GameHighscoresDefinition empty = Answer({});
    Receive(&empty);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(EmptyNoticeShown());
    EXPECT_EQ(panel.LoadedPages().size(), 1u);
    panel.ClearItems();
    EXPECT_TRUE(EmptyNoticeShown());
}

} // namespace
} // namespace ScreensTests
