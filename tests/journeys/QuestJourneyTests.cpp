#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "journeys/Journey.h"

namespace Orvel {
namespace {

/// A player past the hub's tutorial, with three quests running, played by taps through the driver.
class QuestJourney : public Journey {
protected:
    /// A first run: the hub's tutorial counted as done, consent given, the hub open.
    void StartAtTheHub() {
        ASSERT_TRUE(OpenToHub({.prepare = {PAST_TUTORIAL}}));
        Wait(1);
    }

    /// Turns every tile of the level on screen to its solution and waits for the won board.
    bool WinTheLevelOnScreen() {
        if (!WaitForInput()) {
            return false;
        }
        SolveBoard(0.4);
        return WaitForPanel("GameOver");
    }

    /// The reward offers its doubling in the claim's place; a tap beside the scroll takes the reward as it is.
    void TapOutsideTheReward() { Tap(540, 1800); }

    /// The texts of the quests page's cards, top to bottom.
    std::vector<std::string> PageTexts() { return Labels(Look(), "CarouselMainMenu"); }

    static bool Contains(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// Three levels won by taps finish "First Brew"; its notice slides in during the next level, its claim waits for
// nothing and opens the quest's reward, which pays 150 gold once; the quests page then shows the next quest in its
// place, and a second press anywhere pays nothing more.
TEST_F(QuestJourney, AFinishedQuestIsNoticedClaimedOnceAndFollowedByTheNext) {
    StartAtTheHub();
    ASSERT_TRUE(Press("CarouselMainMenu", "Play"));
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(WinTheLevelOnScreen());
        ASSERT_TRUE(Press("GameOver", "m_ContinueButton"));
    }
    const long long before = Gold();
    ASSERT_TRUE(Press("UINotificationPanel", "Claim")) << "the notice of the finished quest";
    ASSERT_TRUE(Eventually([](const nlohmann::json& look) { return HasPanel(look, "QuestRewardPanel"); }));
    Wait(3);
    TapOutsideTheReward();
    ASSERT_TRUE(Eventually([](const nlohmann::json& look) { return !HasPanel(look, "QuestRewardPanel"); }));
    EXPECT_EQ(Gold(), before + 150);

    Back();
    ASSERT_TRUE(Eventually([](const nlohmann::json& look) { return look["state"] == "MainHub"; }));
    Wait(1);
    ASSERT_TRUE(Press("MainHub", "m_QuestsSectionButton"));
    Wait(1.5);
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
    ASSERT_TRUE(Press("CarouselMainMenu", "Play"));
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(WinTheLevelOnScreen());
        ASSERT_TRUE(Press("GameOver", level < 3 ? "m_ContinueButton" : "m_LevelMenuButton"));
    }
    ASSERT_TRUE(Eventually([](const nlohmann::json& look) { return look["state"] == "MainHub"; }));
    // Once its notice has gone, the quest is still there to claim.
    Wait(8);
    const long long before = Gold();
    ASSERT_TRUE(Press("MainHub", "m_QuestsSectionButton"));
    Wait(1.5);
    const nlohmann::json claim = FindButton(Look(), "CarouselMainMenu", "Claim");
    ASSERT_FALSE(claim.is_null());
    Tap(claim);
    Tap(claim);
    ASSERT_TRUE(Eventually([](const nlohmann::json& look) { return HasPanel(look, "QuestRewardPanel"); }));
    Wait(3);
    TapOutsideTheReward();
    ASSERT_TRUE(Eventually([](const nlohmann::json& look) { return !HasPanel(look, "QuestRewardPanel"); }));
    Wait(1.5);
    EXPECT_EQ(Gold(), before + 150);
    EXPECT_TRUE(Contains(PageTexts(), "Full Flasks"));
    EXPECT_FALSE(Contains(PageTexts(), "First Brew"));
    Tap(claim);
    Wait(1);
    EXPECT_FALSE(HasPanel(Look(), "QuestRewardPanel"));
    EXPECT_EQ(Gold(), before + 150);
}

// Two of the three levels of "First Brew" won, the game quits and starts again: the quest goes on from two, so one
// more won level finishes it and its notice shows.
TEST_F(QuestJourney, AQuestGoesOnFromWhereItStoodAfterARestart) {
    StartAtTheHub();
    ASSERT_TRUE(Press("CarouselMainMenu", "Play"));
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(WinTheLevelOnScreen());
        ASSERT_TRUE(Press("GameOver", level < 2 ? "m_ContinueButton" : "m_LevelMenuButton"));
    }
    ASSERT_TRUE(Eventually([](const nlohmann::json& look) { return look["state"] == "MainHub"; }));
    Quit();

    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForState("MainHub"));
    Wait(1);
    ASSERT_TRUE(Press("MainHub", "m_QuestsSectionButton"));
    Wait(1.5);
    EXPECT_TRUE(Contains(PageTexts(), "First Brew"));
    EXPECT_TRUE(FindButton(Look(), "CarouselMainMenu", "Claim").is_null()) << "not finished yet";
    ASSERT_TRUE(Press("MainHub", "m_GameSectionButton"));
    Wait(1);
    ASSERT_TRUE(Press("CarouselMainMenu", "Play"));
    ASSERT_TRUE(WinTheLevelOnScreen());
    ASSERT_TRUE(Press("GameOver", "m_ContinueButton"));
    EXPECT_TRUE(Press("UINotificationPanel", "Claim")) << "the third level finished the quest";
}

} // namespace
} // namespace Orvel
