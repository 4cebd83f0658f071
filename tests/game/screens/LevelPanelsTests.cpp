/*
 * Drives the won scroll and the in-level bar frame by frame and checks gold, choices, texts and
 * layout. A won-scroll test puts a level's result into the controller, opens the panel, lets
 * frames pass, presses buttons or closes it, then reads the inventory. The app singleton carries
 * gold and charges between the tests' writes and the panels' reads, so gold and charges are set
 * before they are judged. How many frames pass before an action matters: it decides whether the
 * gold has been granted yet, and several checks depend on being before or after that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/screens/RewardsTestWorld.h"
#include "progression/charges/ChargeSystem.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "screens/gameover/UIGameOverPanel.h"
#include "screens/level/UIOrvelGamePanel.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/RVButtonView.h"

namespace RewardsTests {
namespace {

using Orvel::EGameOverChoice;
using Orvel::PanelID;

// Prefix for the paths given to Part(). The ribbon title and the window itself lie outside it and
// are looked up from the panel's root by their full path.
constexpr const char* LEVEL_PANEL_INNER = "Main/Window/Content/Inner/";

/// The reward world with the game's texts in English and a player profile that grants into the inventory.
class LevelPanelsWorld : public RewardsWorld {
protected:
    LevelPanelsWorld() {
        Engine::Object& texts = runtime->CreateObject("Localization");
        texts.BeginWiring();
        // The text files are named between BeginWiring and FinishWiring, so the component has them
        // by the time its wiring ends.
        texts.AddComponent<Orvel::LocalizationManager>().SetLanguageAssets(
            {{"Localization/Game.tsv"}, {"Localization/Rewards.tsv"}, {"Localization/Level.tsv"}});
        texts.FinishWiring();
        Orvel::OrvelApp& app = Orvel::OrvelApp::Instance();
        app.GetPlayerProfile().Initialize(app.GetInventory(), app.GetGameProgressManager(), nullptr);
        Frames(1);
    }
    // Pairs with the Initialize in the constructor. A derived destructor runs before its base's,
    // so the profile lets go while RewardsWorld is still whole.
    ~LevelPanelsWorld() override { Orvel::OrvelApp::Instance().GetPlayerProfile().UnInitialize(); }
};

/// The won scroll over a level controller that has just rated a level: 25 gold, 24 taps against 19, two stars.
class WonScrollTest : public LevelPanelsWorld {
protected:
    WonScrollTest() {
        controller = &runtime->CreateObject("Game").AddComponent<Orvel::OrvelGameController>();
        // The controller gets its first frame before the results are written, so start-up work in
        // that frame cannot overwrite them.
        Frames(1);
        controller->GoldCollectedOnLevel = 25;
        controller->PipeTapCounter = 24;
        controller->OrvelTapTarget = 19;
        controller->CollectedStars = 2;
        // Starting from zero makes Gold() equal to what the panel has paid, with no difference to
        // work out.
        SetGold(0);
    }

    /// Opens the panel as the controller's game-over step does.
    Orvel::UIGameOverPanel* Open() {
        auto* panel = manager->CreatePanel<Orvel::UIGameOverPanel>(PanelID::GameOver);
        EXPECT_NE(panel, nullptr);
        EXPECT_EQ(loader->ErrorCount(), 0);
        // The listener is attached before the panel is shown, so no choice can be missed.
        panel->OnGameOverChoice.AddListener(
            ZarnTools::Callback<EGameOverChoice>::Lambda(this, [this](EGameOverChoice choice) {
                choices.push_back(choice);
                // Read before the panel is closed: gold that came only with the closing would
                // otherwise be counted as paid before the choice.
                goldAtChoice = Gold();
                // The controller answers a choice by closing the panel.
                if (closeOnChoice) {
                    manager->ClosePanel(PanelID::GameOver);
                }
            }));
        panel->SetGameWon();
        panel->Show();
        return panel;
    }
    Engine::Object* Part(Orvel::UIGameOverPanel& panel, const std::string& path) {
        Engine::Object* part = panel.GetObject().Find(LEVEL_PANEL_INNER + path);
        EXPECT_NE(part, nullptr) << path;
        return part;
    }
    Orvel::UIButton* Button(Orvel::UIGameOverPanel& panel, const std::string& name) {
        return Part(panel, "Buttons/" + name)->GetComponent<Orvel::UIButton>();
    }
    std::string Text(Orvel::UIGameOverPanel& panel, const std::string& path) {
        return Part(panel, path)->GetComponent<Engine::Label>()->Text();
    }

    Orvel::OrvelGameController* controller = nullptr;
    std::vector<EGameOverChoice> choices;
    // -1 stands for no choice told yet, which no real amount of gold in these tests can be
    // mistaken for.
    long long goldAtChoice = -1;
    // When false the panel stays up after a choice, so its buttons can still be examined and
    // clicked.
    bool closeOnChoice = true;
};

// Whichever way the scroll ends, the inventory and the stored gold must both reach 25: a lost
// payment would leave 0, a second one would make 50.
TEST_F(WonScrollTest, PaysTheLevelsGoldExactlyOnceHoweverThePanelCloses) {
    enum class Ending { ContinueAtOnce, ContinueAfterGrant, RestartAtOnce, ClosedFromOutside, LeftByTheController };
    struct Case {
        Ending ending;
        double secondsBefore;
        const char* name;
    };
    for (const Case& c : {Case{Ending::ContinueAtOnce, 1.0, "continue before the grant"},
                          Case{Ending::ContinueAfterGrant, 3.0, "continue after the grant"},
                          Case{Ending::RestartAtOnce, 0.9, "restart before the grant"},
                          Case{Ending::ClosedFromOutside, 0.5, "closed by the level's unload"},
                          Case{Ending::LeftByTheController, 0.5, "the owed reward paid, then closed"}}) {
        SetGold(0);
        choices.clear();
        Orvel::UIGameOverPanel* panel = Open();
        // Converts at 60 frames a second: 0.9 seconds become 54 frames, ahead of the grant, and
        // 3.0 become 180, after it.
        Frames(static_cast<int>(c.secondsBefore * 60));
        switch (c.ending) {
        case Ending::ContinueAtOnce:
        case Ending::ContinueAfterGrant:
            Press(Button(*panel, "Continue"));
            break;
        case Ending::RestartAtOnce:
            Press(Button(*panel, "Restart"));
            break;
        case Ending::ClosedFromOutside:
            // No button is pressed here, so the gold has to arrive without any choice being made.
            manager->ClosePanel(PanelID::GameOver);
            break;
        case Ending::LeftByTheController:
            panel->PayOwedReward();
            // The second call must find nothing owed, and neither may the close after it; the
            // total stays 25.
            panel->PayOwedReward();
            manager->ClosePanel(PanelID::GameOver);
            break;
        }
        // Four more seconds give a grant still scheduled from before the ending time to show up as
        // extra gold.
        Frames(240);
        // Only these two endings make a choice ahead of the grant. After the grant the gold is
        // there anyway, and the last two endings tell no choice.
        if (c.ending == Ending::ContinueAtOnce || c.ending == Ending::RestartAtOnce) {
            EXPECT_EQ(goldAtChoice, 25) << c.name << ": paid before the choice is told";
        }
        EXPECT_EQ(Gold(), 25) << c.name;
        EXPECT_EQ(StoredGold(), 25) << c.name;
        // Each ending has closed the panel already, so this repeats the close to show that it pays
        // nothing, and the next case can open a fresh one.
        manager->ClosePanel(PanelID::GameOver);
        Frames(2);
        EXPECT_EQ(Gold(), 25) << c.name << ": nothing more when the panel goes";
    }
}

TEST_F(WonScrollTest, TakesOneChoiceAndNothingCanBePressedWhileItFolds) {
    closeOnChoice = false;
    Orvel::UIGameOverPanel* panel = Open();
    Frames(62);
    Orvel::UIButton* next = Button(*panel, "Continue");
    Orvel::UIButton* again = Button(*panel, "Restart");
    Orvel::UIButton* menu = Button(*panel, "Levels");
    ASSERT_TRUE(next->IsInteractable()) << "the scroll is open, the stars are still filling";
    Press(next);
    // These 90 frames take in both the grant and the end of the star filling, the two moments that
    // might enable the buttons again.
    Frames(90);
    for (Orvel::UIButton* button : {next, again, menu}) {
        EXPECT_FALSE(button->IsInteractable()) << "neither the grant nor the stars' end wakes a button";
        // Clicked although not interactable: a click that still got through would add a second
        // entry to choices.
        button->Click();
    }
    Frames(120);
    EXPECT_EQ(choices, std::vector<EGameOverChoice>{EGameOverChoice::Continue});
    EXPECT_EQ(Gold(), 25);
}

TEST_F(WonScrollTest, ShowsTheMovesTheGoldAndTheEarnedStars) {
    Orvel::UIGameOverPanel* panel = Open();
    Frames(150);
    EXPECT_EQ(Text(*panel, "Moves/Value"), "24 / 19");
    EXPECT_EQ(Text(*panel, "Moves/Caption"), "Moves");
    EXPECT_EQ(panel->GetObject().Find("Main/Window/Ribbon/Title")->GetComponent<Engine::Label>()->Text(),
              "Well brewed!");
    std::vector<float> fills;
    for (const char* star : {"Left", "Middle", "Right"}) {
        fills.push_back(Part(*panel, std::string("StarsSlot/Stars/") + star + "/Fill")
                            ->GetComponent<Engine::Image>()
                            ->FillAmount());
    }
    // Exact values can be compared because filling has ended after 150 frames; a star still under
    // way would give a fraction. The controller's two collected stars fill from the left, hence 1,
    // 1, 0.
    EXPECT_EQ(fills, (std::vector<float>{1, 1, 0})) << "two stars earned";
    EXPECT_EQ(Text(*panel, "Total/Value"), "+25");
}

TEST_F(WonScrollTest, AVideoAfterTheGrantDoublesTheGoldAndTheTotalShown) {
    Orvel::UIGameOverPanel* panel = Open();
    Frames(150);
    // The first 25 must be in before the video starts, so that the 50 below is shown to be a
    // second 25 added on top.
    ASSERT_EQ(Gold(), 25);
    Orvel::RVButtonView* offer = Part(*panel, "Offer/Double")->GetComponent<Orvel::RVButtonView>();
    Press(offer->Button());
    WatchAdvert(true);
    Frames(90);
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(Text(*panel, "Total/Value"), "+50");
    // The bonus row shows only what the video added, while the total holds both parts: 25 + 25 =
    // 50.
    EXPECT_EQ(Text(*panel, "Bonus/Value"), "+25");
    Press(Button(*panel, "Continue"));
    Frames(120);
    // Continuing after the doubling pays nothing further; the base gold and the bonus have both
    // been granted.
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(Card(), nullptr) << "no interstitial after a watched video";
}

TEST_F(WonScrollTest, ALevelWithoutGoldShowsNoGoldRowAndNoOffer) {
    controller->GoldCollectedOnLevel = 0;
    Orvel::UIGameOverPanel* panel = Open();
    Frames(150);
    EXPECT_FALSE(Part(*panel, "Total")->IsActiveInHierarchy());
    EXPECT_FALSE(Part(*panel, "Offer")->IsActiveInHierarchy());
    // Continue must still work with nothing to pay, and neither the press nor the close may grant
    // anything.
    Press(Button(*panel, "Continue"));
    Frames(200);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(WonScrollTest, ThePaperUnrollsOnlyAsFarAsTheShownRowsNeed) {
    // The gap from the lowest shown row to the buttons, and the paper's height, with and without the level's gold.
    struct Unrolled {
        float gap = 0;
        float height = 0;
        bool buttonsOnPaper = false;
    };
    // Opens, measures and closes one scroll for the given gold. The amount is set before Open() so
    // that the panel is built from it.
    auto unroll = [this](int gold) {
        controller->GoldCollectedOnLevel = gold;
        Orvel::UIGameOverPanel* panel = Open();
        Frames(150);
        // This world runs no layout step of its own.
        Engine::UiLayoutSystem::LayoutSubtree(panel->GetObject());
        const auto rect = [&](const std::string& path) {
            return Part(*panel, path)->GetComponent<Engine::RectTransform>()->WorldRect();
        };
        // Here y is a rectangle's lower edge and grows upwards, so the smallest y belongs to the
        // lowest row. Moves is the starting point as it is shown with and without gold.
        float lowest = rect("Moves").y;
        for (const char* row : {"Total", "Offer"}) {
            // A hidden row still has a rectangle, which would distort the gap if it were counted.
            if (Part(*panel, row)->IsActiveInHierarchy()) {
                lowest = std::min(lowest, rect(row).y);
            }
        }
        const Engine::Rect window =
            panel->GetObject().Find("Main/Window")->GetComponent<Engine::RectTransform>()->WorldRect();
        const Engine::Rect buttons = rect("Buttons");
        // The gap runs from the bottom of the lowest shown row down to the top of the buttons; the
        // last value checks only that the buttons fit the paper vertically.
        Unrolled unrolled{lowest - buttons.YMax(), window.height,
                          buttons.y >= window.y && buttons.YMax() <= window.YMax()};
        manager->ClosePanel(PanelID::GameOver);
        // Lets the closed panel go before the next call creates another with the same ID.
        Frames(120);
        return unrolled;
    };
    const Unrolled unpaid = unroll(0);
    const Unrolled paid = unroll(25);
    EXPECT_TRUE(paid.buttonsOnPaper);
    EXPECT_TRUE(unpaid.buttonsOnPaper);
    EXPECT_NEAR(unpaid.gap, paid.gap, 1.0f) << "no empty band where the gold row would be";
    EXPECT_LT(unpaid.height, paid.height - 300) << "the paper is shorter by the gold row and the offer";
}

class LevelPanelTest : public LevelPanelsWorld {
protected:
    // The app's own charge system, which the panel reads too: what a test saves here is what the
    // badges and the hint button go by.
    Orvel::ChargeSystem& charges() { return Orvel::OrvelApp::Instance().GetGlobalGameplayCore().ChargeSystem(); }
    Orvel::UIOrvelGamePanel* Open() {
        auto* panel = manager->CreatePanel<Orvel::UIOrvelGamePanel>(PanelID::OrvelGamePanel);
        EXPECT_NE(panel, nullptr);
        EXPECT_EQ(loader->ErrorCount(), 0);
        panel->Show();
        Frames(2);
        return panel;
    }
    std::string Text(Orvel::UIOrvelGamePanel& panel, const std::string& path) {
        return panel.GetObject().Find(path)->GetComponent<Engine::Label>()->Text();
    }
};

TEST_F(LevelPanelTest, TheBadgesCountTheChargesAndAreEmptyWithoutAny) {
    struct Case {
        int hints;
        int skips;
        const char* hintText;
        const char* skipText;
    };
    Orvel::UIOrvelGamePanel* panel = Open();
    EXPECT_EQ(Text(*panel, "Bar/Hint/Caption"), "Hint");
    EXPECT_EQ(Text(*panel, "Bar/Skip/Caption"), "Skip");
    // Zero and a negative count both leave the badge empty, so no "0" or "-1" appears. The pairs
    // differ within each case, so swapped badges would be noticed.
    for (const Case& c : {Case{2, 1, "2", "1"}, Case{0, 3, "", "3"}, Case{-1, 0, "", ""}}) {
        charges().SaveChargesValue(Orvel::ETipType::Hint, c.hints);
        charges().SaveChargesValue(Orvel::ETipType::SkipLevel, c.skips);
        // The refresh is asked for explicitly after both counts are saved, so the texts read next
        // belong to this case.
        panel->UpdateHintAndSkipButtonsState();
        EXPECT_EQ(Text(*panel, "Bar/Hint/Badge/Count"), c.hintText) << c.hints;
        EXPECT_EQ(Text(*panel, "Bar/Skip/Badge/Count"), c.skipText) << c.skips;
    }
}

TEST_F(LevelPanelTest, AHintWithoutChargesOpensOneNoChargesPopupAndSpendsNothing) {
    Orvel::UIOrvelGamePanel* panel = Open();
    charges().SaveChargesValue(Orvel::ETipType::Hint, 0);
    auto* hint = panel->GetObject().Find("Bar/Hint")->GetComponent<Orvel::UIButton>();
    panel->HandleHintPressed(*hint);
    Orvel::UIPanel* popup = manager->GetPanel(PanelID::NoChargesLeftPanel);
    ASSERT_NE(popup, nullptr);
    panel->HandleHintPressed(*hint);
    // Comparing the pointer shows that the very same popup is still there, not a new one in its
    // place.
    EXPECT_EQ(manager->GetPanel(PanelID::NoChargesLeftPanel), popup) << "no second popup";
    // A refused hint must leave the count at 0 rather than take it down to -1.
    EXPECT_EQ(charges().Hints(), 0);
}

// Arguments are the level, the interval of 7, the stored minute and the current minute. Level 14
// with 0 stored at minute 59 is due; level 21 with 13 stored at minute 13 is not, having the same
// mark; level 8 fails on the interval alone. A stored 0 at minute 0 also counts as the same mark.
TEST(DoubleChargeOffer, IsDueEverySeventhLevelOncePerMinuteMark) {
    struct Case {
        int level;
        int stored;
        int minute;
        bool due;
    };
    for (const Case& c : {Case{7, 12, 13, true}, Case{14, 0, 59, true}, Case{21, 13, 13, false}, Case{8, 12, 13, false},
                          Case{7, 0, 0, false}}) {
        EXPECT_EQ(Orvel::UIOrvelGamePanel::IsDoubleChargeDue(c.level, 7, c.stored, c.minute), c.due)
            << c.level << " " << c.stored << " " << c.minute;
    }
}

} // namespace
} // namespace RewardsTests
