#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/ScreensWorld.h"
#include "progression/progress/GameProgressManager.h"
#include "screens/gameover/idle/UIVictoryMenu.h"
#include "screens/hub/idle/UIMainHubProfileSectionPanel.h"
#include "screens/level/idle/UIPauseGamePanel.h"
#include "screens/loading/idle/UIIntroScreenPanel.h"
#include "screens/settings/idle/CreditsDefinition.h"
#include "screens/settings/idle/UICreditsPanel.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/Fade.h"

namespace ScreensTests {
namespace {

using Orvel::PanelID;

std::vector<Orvel::UICreditsSection*> CreditsSections(Orvel::UICreditsPanel& panel) {
    std::vector<Orvel::UICreditsSection*> sections;
    panel.GetObject().GetComponentsInChildren(sections, false);
    return sections;
}

// The credits build nothing until asked; then one section view per section of their asset, in order, with its
// heading in the player's language and one line per name; building again replaces the views instead of adding more.
TEST(UnopenedPanels, CreditsBuildOneViewPerSectionAndOneLinePerName) {
    ScreensWorld world;
    auto& panel = world.Open<Orvel::UICreditsPanel>(PanelID::Credits);
    EXPECT_TRUE(CreditsSections(panel).empty());
    const auto& definition = At<Orvel::CreditsDefinition>(panel, "Definition");
    ASSERT_GT(definition.Sections.size(), 1u);

    world.Stage().Localization().SetLanguageAssets({{"Localization/Interface.tsv"}});
    world.Stage().Localization().ChangeLanguage("de_de");
    for (int pass = 0; pass < 2; ++pass) {
        panel.Initialize();
        world.Stage().Frames(2);
        const auto sections = CreditsSections(panel);
        ASSERT_EQ(sections.size(), definition.Sections.size()) << "pass " << pass;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const Orvel::CreditsSection& source = *definition.Sections[i].Get();
            Orvel::UILabel& heading = At<Orvel::UILabel>(*sections[i], "Heading/Name");
            EXPECT_EQ(heading.Text(), world.Stage().Localization().GetLocalizedText(source.SectionName));
            EXPECT_NE(heading.Text().front(), '[') << source.SectionName << " has a text in German";

            std::vector<Orvel::UICreditsItem*> items;
            sections[i]->GetObject().GetComponentsInChildren(items, false);
            ASSERT_EQ(items.size(), source.Names.size()) << source.SectionName;
            for (std::size_t n = 0; n < items.size(); ++n) {
                EXPECT_EQ(At<Orvel::UILabel>(*items[n], "Text").Text(), source.Names[n]);
            }
        }
    }

    At<Orvel::UIButton>(panel, "Frame/Window/CloseButton").Click();
    world.Stage().Seconds(0.8f);
    EXPECT_FALSE(world.IsOpen(PanelID::Credits));
}

// The victory menu closes once: the first press plays the popup's close and tells its listener a moment later,
// further presses change nothing.
TEST(UnopenedPanels, VictoryMenuTellsOfItsCloseOnceAfterTheDelay) {
    ScreensWorld world;
    auto& panel = world.Open<Orvel::UIVictoryMenu>(PanelID::VictoryPanel);
    EXPECT_EQ(At<Orvel::UILabel>(panel, "Frame/Window/Score/Value").Text(), "");
    int closes = 0;
    panel.OnClosePressed.AddListener(ZarnTools::Callback<>::Lambda(&closes, [&closes] { ++closes; }));

    Orvel::UIButton& close = At<Orvel::UIButton>(panel, "Frame/Window/CloseButton");
    close.Click();
    world.Stage().Frames(2);
    close.Click();
    EXPECT_EQ(closes, 0) << "not before the popup has shrunk";
    world.Stage().Seconds(0.4f);
    close.Click();
    world.Stage().Seconds(0.4f);
    EXPECT_EQ(closes, 1);
}

// Each button of the pause panel raises its own event and no other.
TEST(UnopenedPanels, PauseButtonsRaiseTheirOwnEvent) {
    struct Case {
        const char* button;
        int menus;
        int resumes;
    };
    for (const Case c : {Case{"Frame/Window/Buttons/Menu", 1, 0}, Case{"Frame/Window/Buttons/Resume", 0, 1}}) {
        ScreensWorld world;
        auto& panel = world.Open<Orvel::UIPauseGamePanel>(PanelID::PauseGame);
        int menus = 0;
        int resumes = 0;
        panel.m_OnBackToMenu.AddListener(ZarnTools::Callback<>::Lambda(&menus, [&menus] { ++menus; }));
        panel.m_OnResumeGame.AddListener(ZarnTools::Callback<>::Lambda(&resumes, [&resumes] { ++resumes; }));
        At<Orvel::UIButton>(panel, c.button).Click();
        EXPECT_EQ(menus, c.menus) << c.button;
        EXPECT_EQ(resumes, c.resumes) << c.button;
    }
}

// The older profile section names the next standard level on its play button, in the language chosen later too,
// and its press is told.
TEST(UnopenedPanels, ProfileSectionNamesTheNextLevelAndTellsOfThePress) {
    ScreensWorld world;
    Orvel::GameProgressManager& progress = world.App().GetGameProgressManager();
    if (progress.GetGameProgressData(1) == nullptr) {
        progress.AddNewGame(1);
    }
    progress.GetGameProgressData(1)->Progress = 6;
    auto& panel = world.Open<Orvel::UIMainHubProfileSectionPanel>(PanelID::MainHubProfileSection);
    panel.Initialize();
    Orvel::UIButton& play = At<Orvel::UIButton>(panel, "Card/Play");
    EXPECT_EQ(play.Label()->Text(), "Level 7");
    world.Stage().Localization().ChangeLanguage("pl_pl");
    EXPECT_EQ(play.Label()->Text(), "Poziom 7");

    int presses = 0;
    panel.OnCustomGamePressed.AddListener(ZarnTools::Callback<>::Lambda(&presses, [&presses] { ++presses; }));
    play.Click();
    EXPECT_EQ(presses, 1);
}

// The intro shows its title, lets it rest and fades it away, and only then says it is done.
TEST(UnopenedPanels, IntroIsDoneOnlyOnceItsTitleHasFadedAway) {
    ScreensWorld world;
    auto* panel = world.Stage().Manager().CreatePanel<Orvel::UIIntroScreenPanel>(PanelID::IntroScreen);
    ASSERT_NE(panel, nullptr);
    int done = 0;
    panel->OnDone.AddListener(ZarnTools::Callback<>::Lambda(&done, [&done] { ++done; }));
    const auto& fade = At<Orvel::Fade>(*panel, "Title");
    const auto& title = At<Engine::CanvasGroup>(*panel, "Title");
    panel->Show();

    world.Stage().Seconds(fade.FadeAnimationTime + 0.2f);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(title.Alpha(), 1);
    world.Stage().Seconds(Orvel::UIIntroScreenPanel::DEFAULT_ANTICIPATION_BREAK + fade.FadeOutAnimationTime + 0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(title.Alpha(), 0);
    EXPECT_GT(panel->GetObject().Find("Title/Logo")->LocalScale().x, 1) << "the title grows as it shows";
}

} // namespace
} // namespace ScreensTests
