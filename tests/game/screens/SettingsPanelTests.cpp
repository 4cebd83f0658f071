/*
 * Works the settings panel through its own controls and checks the effect in the app's settings,
 * the save data and the store. The helpers at the top turn a short row name into a path inside the
 * panel's window and fetch the control found there. Tests open the panel in a ScreensWorld, change
 * something, let frames or seconds pass and then read the result. A restart is played by passing
 * the values one world's Quit returns to the constructor of the next.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/screens/ScreensWorld.h"
#include "screens/settings/UISettingsPanel.h"
#include "toolkit/input/InputManager.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/controls/UISwitcher.h"
#include "ui/controls/UIToggleButton.h"
#include "ui/popups/UISimplePopup.h"

namespace ScreensTests {
namespace {

using Orvel::PanelID;
using Orvel::UISettingsPanel;

// Prefix of the panel's own controls. The popup's buttons in the erase test are given by their
// full path instead, as they are looked up under another panel.
constexpr const char* WINDOW = "Frame/Window/";

std::string Path(const char* rest) {
    return std::string(WINDOW) + rest;
}

Orvel::UIToggleButton& Toggle(UISettingsPanel& panel, const char* row) {
    // The string made by Path lives until the end of this full expression, so c_str() stays valid
    // for the whole of At. Kept in a pointer for a later statement, it would dangle.
    return At<Orvel::UIToggleButton>(panel, Path(row).c_str());
}
// The slider sits on a child of the row, while a toggle sits on the row itself: "Music" leads to
// Frame/Window/Music/Switch.
Engine::Slider& Slider(UISettingsPanel& panel, const char* row) {
    return At<Engine::Slider>(panel, (Path(row) + "/Switch").c_str());
}
Orvel::UISwitcher& Chooser(UISettingsPanel& panel, const char* row) {
    return At<Orvel::UISwitcher>(panel, (Path(row) + "/Switcher").c_str());
}
Orvel::UIButton& Button(UISettingsPanel& panel, const char* path) {
    return At<Orvel::UIButton>(panel, Path(path).c_str());
}

/// The four switches, each turned away from the fresh value, and how the settings read it.
struct SwitchCase {
    const char* row;
    // A pointer to a getter of the settings, called on the running app's settings, so one loop can
    // compare each toggle with the value the game reads.
    bool (Orvel::Settings::*read)() const;
};
// The order matters within a run: `flipped` is filled in this order and compared by the same index
// after the restart.
const std::vector<SwitchCase> SWITCHES{{"Vibrations", &Orvel::Settings::IsVibrationsEnabled},
                                       {"Effects", &Orvel::Settings::IsVFXEnabled},
                                       {"IncomeDigits", &Orvel::Settings::IncomeDigitsVisible},
                                       {"PowerSaving", &Orvel::Settings::IsInPowerSavingMode}};

TEST(SettingsPanel, EveryChoiceSurvivesARestart) {
    Platform::PreferenceValues saved;
    int quality = 0;
    std::vector<bool> flipped;
    {
        // The block destroys the first world before the second is built, as both work on the
        // single OrvelApp instance. What must outlive it, `saved`, `quality` and `flipped`, is
        // declared outside.
        ScreensWorld world;
        auto& panel = world.Open<UISettingsPanel>(PanelID::Settings);
        for (const SwitchCase& each : SWITCHES) {
            Orvel::UIToggleButton& toggle = Toggle(panel, each.row);
            toggle.SetIsOn(!toggle.IsOn());
            flipped.push_back(toggle.IsOn());
            EXPECT_EQ((world.App().GetSettings().*each.read)(), toggle.IsOn()) << each.row;
        }
        Slider(panel, "Music").SetValue(0);
        Slider(panel, "Sounds").SetValue(0);
        Button(panel, "Language/Switcher/Next").Click();
        Button(panel, "Quality/Switcher/Prev").Click();
        // Read back after the press, not written as a fixed number, so the test holds whatever
        // level the game starts on.
        quality = Chooser(panel, "Quality").CurrentItem();
        world.Stage().Frames(2);
        saved = world.Quit();
    }
    ScreensWorld world(saved);
    auto& panel = world.Open<UISettingsPanel>(PanelID::Settings);
    for (std::size_t i = 0; i < SWITCHES.size(); ++i) {
        EXPECT_EQ(Toggle(panel, SWITCHES[i].row).IsOn(), flipped[i]) << SWITCHES[i].row;
        EXPECT_EQ((world.App().GetSettings().*SWITCHES[i].read)(), flipped[i]) << SWITCHES[i].row;
    }
    // Only the side of the middle is checked, because what is saved is a state of 0 or 1.
    EXPECT_LT(Slider(panel, "Music").Value(), 0.5f);
    EXPECT_LT(Slider(panel, "Sounds").Value(), 0.5f);
    // The saved state runs against the slider: 1 goes with the slider at the left, 0 with the
    // slider at the right, as the last lines of this test show for the sounds.
    EXPECT_EQ(ZarnTools::SaveManager::Get().LoadMusicState(), 1);
    EXPECT_EQ(ZarnTools::SaveManager::Get().LoadSoundState(), 1);
    EXPECT_EQ(Orvel::LocalizationManager::Instance()->CurrentLanguage(), "de_de") << "the one after English";
    // One press of Next from English lands on entry 2, so the chooser has to open on the restored
    // language and not on its first entry.
    EXPECT_EQ(Chooser(panel, "Language").CurrentItem(), 2);
    EXPECT_EQ(Chooser(panel, "Quality").CurrentItem(), quality);
    EXPECT_EQ(world.App().GetQualitySettingsManager().GetCurrentQualityLevel(), quality);

    Slider(panel, "Sounds").SetValue(1);
    EXPECT_EQ(ZarnTools::SaveManager::Get().LoadSoundState(), 0) << "at the right the sound plays again";
}

TEST(SettingsPanel, ChoosingALanguageRelabelsTheOpenPanel) {
    ScreensWorld world;
    // The tables are named before the panel opens, so that its labels have German texts to change
    // to.
    world.Stage().Localization().SetLanguageAssets(
        {{"Localization/Interface.tsv"}, {"Localization/Settings.tsv"}, {"Localization/UiFramework.tsv"}});
    auto& panel = world.Open<UISettingsPanel>(PanelID::Settings);
    Button(panel, "Language/Switcher/Next").Click();
    world.Stage().Frames(1);
    const auto text = [&](const char* path) {
        return At<Engine::Label>(panel, Path(path).c_str()).Text();
    };
    // Ribbon, chooser, row caption and button are each sampled, since a label that missed the
    // change would keep its old text.
    EXPECT_EQ(text("Ribbon/Title"), "Einstellungen");
    EXPECT_EQ(text("Language/Switcher/Value/Label"), "Deutsch");
    EXPECT_EQ(text("Music/Caption"), "Musik");
    EXPECT_EQ(text("Erase/Button/Caption"), "Spielstand löschen");
    EXPECT_EQ(world.Stage().Store().GetString("localization").value_or(""), "de_de");
}

// Opening the panel shows the language in use without applying it again: no label is told to change and nothing
// is stored until the player picks another.
TEST(SettingsPanel, OpeningAppliesNoLanguage) {
    // Declared before the world, so it is destroyed after it and the listener never holds a
    // reference to a dead counter.
    int changes = 0;
    ScreensWorld world;
    Orvel::LocalizationManager& localization = world.Stage().Localization();
    localization.OnLanguageChanged.AddListener(ZarnTools::Callback<>::Lambda(&world, [&changes] { ++changes; }));
    auto& panel = world.Open<UISettingsPanel>(PanelID::Settings);
    world.Stage().Frames(1);
    EXPECT_EQ(changes, 0);
    // An absent key, not merely an unchanged one: a player who never chose a language has none
    // stored.
    EXPECT_FALSE(world.Stage().Store().GetString("localization").has_value());
    Button(panel, "Language/Switcher/Next").Click();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(world.Stage().Store().GetString("localization").value_or(""), "de_de");
}

TEST(SettingsPanel, ErasingAsksFirstAndKeepsTheSettings) {
    struct Case {
        const char* answerButton;
        bool erased;
    };
    for (const Case& c : std::vector<Case>{{"Frame/Window/Buttons/Cancel", false},
                                           {"Frame/Window/CloseButton", false},
                                           {"Frame/Window/Buttons/Confirm", true}}) {
        // A new world for each answer, so that neither gold nor an open popup carries over from
        // the case before.
        ScreensWorld world;
        Orvel::Inventory& inventory = world.App().GetInventory();
        // Taken before the 5000 is added: an erase has to bring the balance back to exactly this
        // amount, while a refusal leaves it 5000 higher.
        const Engine::BigInt fresh = inventory.GetCurrencyAmount(Orvel::ECurrencyType::Gold);
        inventory.AddCurrency(Orvel::ECurrencyType::Gold, Engine::BigInt(5000));
        auto& panel = world.Open<UISettingsPanel>(PanelID::Settings);
        // Changed before the erase, so that a reset of the settings along with the progress would
        // show as vibrations being on again.
        Toggle(panel, "Vibrations").SetIsOn(false);

        Button(panel, "Erase/Button").Click();
        world.Stage().Seconds(0.5f);
        auto* question = world.Stage().Manager().GetPanel<Orvel::UISimplePopup>(PanelID::SimplePopup);
        ASSERT_NE(question, nullptr) << "the button asks first";
        EXPECT_EQ(inventory.GetCurrencyAmount(Orvel::ECurrencyType::Gold), fresh + Engine::BigInt(5000))
            << "nothing goes before the answer";

        At<Orvel::UIButton>(*question, c.answerButton).Click();
        world.Stage().Seconds(0.6f);
        EXPECT_EQ(inventory.GetCurrencyAmount(Orvel::ECurrencyType::Gold) == fresh, c.erased) << c.answerButton;
        EXPECT_TRUE(world.IsOpen(PanelID::Settings));
        EXPECT_FALSE(world.App().GetSettings().IsVibrationsEnabled()) << "the settings stay";
        // The question and the notice after an erase share one identifier. After a refusal no such
        // popup is left, after Confirm one is still open.
        EXPECT_EQ(world.IsOpen(PanelID::SimplePopup), c.erased) << "only an erase is confirmed";
    }
}

TEST(SettingsPanel, CloseAndBackKeyCloseItOnce) {
    ScreensWorld world;
    auto& panel = world.Open<UISettingsPanel>(PanelID::Settings);
    int closes = 0;
    panel.OnClosePressed.AddListener(ZarnTools::Callback<>::Lambda(&closes, [&closes] { ++closes; }));
    Button(panel, "CloseButton").Click();
    // Sent with no frame in between, while the first close is still under way: the second request
    // must neither raise OnClosePressed again nor keep the panel from closing.
    ZarnTools::InputManager::Instance().OnBackAction.Invoke();
    world.Stage().Seconds(0.6f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(world.IsOpen(PanelID::Settings));
}

} // namespace
} // namespace ScreensTests
