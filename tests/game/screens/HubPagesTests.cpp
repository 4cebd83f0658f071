#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/HubScreensStage.h"
#include "platform/log/Log.h"
#include "progression/time/GameClock.h"
#include "screens/common/LevelButtonBase.h"
#include "screens/hub/UIMainHubGameSectionPanel.h"
#include "screens/levels/UILevelMenuBase.h"
#include "toolkit/input/InputManager.h"
#include "toolkit/save/SaveManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace HubScreensTests {
namespace {

using Orvel::GameProgressData;
using Orvel::LevelProgressData;

/// A game's record of `levels` levels, `progress` won in a row, the first `unlocked` of them open.
void HubProgress(int gameId, int levels, int progress, int unlocked, std::vector<int> stars = {}) {
    Orvel::GameProgressManager& manager = Orvel::OrvelApp::Instance().GetGameProgressManager();
    if (manager.GetGameProgressData(gameId) == nullptr) {
        manager.AddNewGame(gameId);
    }
    GameProgressData* record = manager.GetGameProgressData(gameId);
    record->Progress = progress;
    record->LevelsProgress.clear();
    for (int level = 1; level <= levels; ++level) {
        const int levelStars = level <= static_cast<int>(stars.size()) ? stars[level - 1] : 0;
        record->LevelsProgress.push_back({level, levelStars, 0, level <= unlocked});
    }
}

class HubPages : public HubStage {
protected:
    Orvel::UILevelMenuBase* OpenMenu(Orvel::PanelID id) {
        auto* menu = stage.Manager().CreatePanel<Orvel::UILevelMenuBase>(id);
        EXPECT_NE(menu, nullptr);
        menu->Show();
        menu->Initialize();
        stage.Frames(1);
        return menu;
    }
    static std::string LabelText(const Engine::Object& root, const char* path) {
        const Engine::Object* object = root.Find(path);
        return object != nullptr ? object->GetComponent<Engine::Label>()->Text() : "(none)";
    }
};

// Every standard level can be chosen, also far past the player's progress; the level after the progress is the
// next one. A challenge level that is not open shows no stars and ignores clicks; open ones from the third level on
// carry the advert mark.
TEST_F(HubPages, LevelButtonsFollowTheProgressOfTheirGame) {
    HubProgress(1, 60, 7, 8);
    HubProgress(2, 20, 2, 3, {3, 3, 3});
    int chosen = 0;
    auto* standard = OpenMenu(Orvel::PanelID::LevelMenu);
    standard->OnLevelSelected.AddListener(
        ZarnTools::Callback<int>::Lambda(&chosen, [&](int level) { chosen = level; }));
    ASSERT_EQ(standard->LevelButtons().size(), 60u);
    standard->ShowLevelButtons();
    for (const auto& button : standard->LevelButtons()) {
        EXPECT_FALSE(button->Locked()) << button->Level();
    }
    standard->LevelButtons()[49]->Button()->OnClick.Invoke();
    EXPECT_EQ(chosen, 50);

    auto* time = OpenMenu(Orvel::PanelID::TimeChallengeLevelMenu);
    time->OnLevelSelected.AddListener(ZarnTools::Callback<int>::Lambda(&chosen, [&](int level) { chosen = level; }));
    time->ShowLevelButtons();
    struct Case {
        int level;
        bool locked;
        bool advert;
        int stars;
    };
    for (const Case& c : std::vector<Case>{{1, false, false, 3}, {3, false, true, 3}, {4, true, false, 0}}) {
        Orvel::LevelButtonBase* button = time->LevelButtons()[c.level - 1].Get();
        EXPECT_EQ(button->Locked(), c.locked) << c.level;
        EXPECT_EQ(button->GetObject().Find("Face/Advert")->IsActiveSelf(), c.advert) << c.level;
        EXPECT_EQ(button->GetObject().Find("Face/Locked")->IsActiveSelf(), c.locked) << c.level;
        int lit = 0;
        for (const char* star : {"Face/Stars/One", "Face/Stars/Two", "Face/Stars/Three"}) {
            lit += button->GetObject().Find(star)->GetComponent<Engine::Image>()->SpriteNameValue() == "ui/icon_star";
        }
        EXPECT_EQ(lit, c.stars) << c.level;
        chosen = 0;
        button->Button()->OnClick.Invoke();
        EXPECT_EQ(chosen, c.locked ? 0 : c.level) << c.level;
    }
    EXPECT_EQ(LabelText(time->GetObject(), "Frame/Stars/Text"), "9 / 60");
}

// The back button and the device's back key leave the menu once, and not before the menu has been shown.
TEST_F(HubPages, BackLeavesOnceAndOnlyAfterTheMenuIsShown) {
    HubProgress(1, 5, 0, 1);
    auto* menu = OpenMenu(Orvel::PanelID::LevelMenu);
    int backs = 0;
    menu->OnBackPressed.AddListener(ZarnTools::Callback<>::Lambda(&backs, [&] { ++backs; }));
    ZarnTools::InputManager::Instance().OnBackAction.Invoke();
    EXPECT_EQ(backs, 0) << "the back key waits for the fade-in";
    menu->ShowLevelButtons();
    ZarnTools::InputManager::Instance().OnBackAction.Invoke();
    menu->GetObject().Find("Frame/Back")->GetComponent<Orvel::UIButton>()->OnClick.Invoke();
    EXPECT_EQ(backs, 1);
}

// A game without a record gives an empty menu with the warning; the star total stays hidden.
TEST_F(HubPages, MenuWithoutARecordIsEmpty) {
    Log::Capture log;
    auto* menu = OpenMenu(Orvel::PanelID::LevelMenu);
    EXPECT_TRUE(menu->LevelButtons().empty());
    EXPECT_TRUE(log.Contains("Could not find GameProgressData for : 0"));
}

// The play button names the next level, or plain play for a new player; the daily offer is remembered on the first
// start and opened (here: asked for) on a later day, whether or not the offer may show.
TEST_F(HubPages, GamePageNamesTheNextLevelAndOpensTheOfferOnceADay) {
    auto& save = ZarnTools::SaveManager::Get();
    const std::string today = std::to_string(Orvel::GameClock().UtcNow().Day());
    const std::string otherDay = today == "1" ? "2" : "1";
    struct Case {
        int progress;
        const char* storedDay;
        bool offerLocked;
        const char* playText;
        const char* playKey;
    };
    for (const Case& c : std::vector<Case>{{0, "", false, "", "calendar_day_game_play_button"},
                                           {7, "", false, "Level 8", ""},
                                           {7, "other", false, "Level 8", ""},
                                           {7, "other", true, "Level 8", ""}}) {
        SCOPED_TRACE(c.progress);
        HubProgress(1, 10, c.progress, c.progress + 1);
        save.SaveString(Orvel::UIMainHubGameSectionPanel::LastNoAdsDisplayDayKey,
                        std::string(c.storedDay) == "other" ? otherDay : c.storedDay);
        if (c.offerLocked) {
            Actions().ForceSetActionLock(Orvel::EPlayerActionType::AdvertisingBoxes);
        }
        Log::Capture log;
        OpenHub();
        auto* page = carousel->GetGamePanel();
        ASSERT_NE(page, nullptr);
        Orvel::UILabel* play = page->GetObject().Find("Play")->GetComponent<Orvel::UIButton>()->Label();
        if (*c.playKey != '\0') {
            EXPECT_EQ(play->GetLocalizationKey(), c.playKey);
        } else {
            EXPECT_EQ(play->Text(), c.playText);
        }
        EXPECT_EQ(save.LoadString(Orvel::UIMainHubGameSectionPanel::LastNoAdsDisplayDayKey), today);
        const bool asked = stage.Manager().GetPanel(Orvel::PanelID::StarterPackLowPanel) != nullptr;
        EXPECT_EQ(asked, std::string(c.storedDay) == "other" && !c.offerLocked);
        Actions().ForceSetActionUnLock(Orvel::EPlayerActionType::AdvertisingBoxes);
        if (asked) {
            stage.Manager().ClosePanel(Orvel::PanelID::StarterPackLowPanel);
        }
        stage.Manager().ClosePanel(Orvel::PanelID::MainHub);
        stage.Frames(1);
    }
}

} // namespace
} // namespace HubScreensTests

namespace HubScreensTests {
namespace {

constexpr float HUB_MIN_TOUCH = 120;

// Each layout of the hub and the level menus loads without a fault, names only sprites and templates that exist,
// takes taps on at least 120 by 120 pixels and writes no text smaller than the readable size.
TEST_F(HubPages, LayoutsLoadCleanlyWithLargeTargetsAndReadableText) {
    HubProgress(1, 8, 2, 3);
    HubProgress(2, 8, 2, 3);
    HubProgress(3, 8, 2, 3);
    stage.CheckAssets();
    for (const char* name :
         {"Prefabs/UI/MainHubPrefab", "Prefabs/UI/CarouselMainMenuPrefab", "Prefabs/UI/BackgroundPanelPrefab",
          "Prefabs/UI/MenuSnowPrefab", "Prefabs/UI/LevelMenuPrefab", "Prefabs/UI/TimeChallengeLevelMenuPrefab",
          "Prefabs/UI/TapChallengeLevelMenuPrefab", "Prefabs/Hub/GamePage", "Prefabs/Hub/ChallengePage",
          "Prefabs/Levels/LevelButton", "Prefabs/Levels/ChallengeLevelButton"}) {
        Log::Capture log;
        Engine::Object* object = stage.Instantiate(name);
        ASSERT_NE(object, nullptr) << name;
        if (auto* menu = object->GetComponent<Orvel::UILevelMenuBase>()) {
            menu->Initialize();
        }
        stage.Seconds(0.5f);
        EXPECT_EQ(log.Count(Log::Level::Error), 0) << name << "\n" << log.Text();
        EXPECT_EQ(log.Count(Log::Level::Warning), 0) << name << "\n" << log.Text();
        std::vector<Engine::Selectable*> controls;
        object->GetComponentsInChildren(controls, true);
        for (const Engine::Selectable* control : controls) {
            const auto* rect = control->GetObject().GetComponent<Engine::RectTransform>();
            const Engine::Vec2 scale = control->GetObject().WorldScale();
            EXPECT_GE(rect->Size().x * std::abs(scale.x), HUB_MIN_TOUCH) << control->GetObject().Path();
            EXPECT_GE(rect->Size().y * std::abs(scale.y), HUB_MIN_TOUCH) << control->GetObject().Path();
        }
        std::vector<Engine::Label*> labels;
        object->GetComponentsInChildren(labels, true);
        for (const Engine::Label* label : labels) {
            EXPECT_GE(label->FontSize(), Engine::Label::MIN_READABLE_SIZE) << label->GetObject().Path();
        }
        object->Destroy();
        stage.Frames(1);
    }
}

} // namespace
} // namespace HubScreensTests
