#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class RectTransform;
}

namespace Orvel {

class GameProgressManager;
class LevelButtonBase;
class LevelStars;
class SimpleVirtualListController;
class UIButton;
class UILabel;
struct GameProgressData;
struct LevelProgressData;

/// A menu on which the player picks a level of one game: one button per level in the order of the game's
/// progress, the total of stars and a back button. It only raises `OnBackPressed` and `OnLevelSelected`.
class UILevelMenuBase : public UIPanel {
public:
    static constexpr float BUTTON_SHOW_STEP = 0.05f;
    static constexpr int STARS_PER_LEVEL = 3;

    ZarnTools::Event<> OnBackPressed;
    ZarnTools::Event<int> OnLevelSelected;

    void DescribeFields(Engine::Fields& fields) override;

    /// Builds the buttons from the progress record of the menu's game, once.
    void Initialize();
    /// Fades the buttons in again and makes them and the back button answer.
    void ShowLevelButtons();
    void RunFirstLevel();
    const std::vector<Engine::Handle<LevelButtonBase>>& LevelButtons() const { return m_LevelButtons; }

protected:
    virtual int GameId() const = 0;
    /// The title label and its key.
    virtual UILabel* TitleLabel() const = 0;
    virtual std::string_view TitleKey() const = 0;
    virtual bool IsLocked(const LevelProgressData& level) const = 0;
    /// The label that names the next level, for the menus that have one.
    virtual UILabel* LatestLevelLabel() const { return nullptr; }
    /// The menus whose title is the level choice hold their back button until they have faded in.
    virtual bool HoldsBackUntilShown() const { return false; }

    void OnStart() override;
    void OnDestroy() override;

private:
    void BuildButtons(const GameProgressData& progress);
    void HandleBack();
    void HandleLevelSelected(int level);
    void Unbind();

    Engine::Handle<LevelStars> m_LevelStars;
    Engine::Handle<UIButton> m_BackButton;
    Engine::TemplateName m_LevelButtonTemplate;
    Engine::Handle<Engine::RectTransform> m_ButtonsContentRoot;
    Engine::Handle<SimpleVirtualListController> m_SimpleVirtualListController;
    GameProgressManager* m_GameProgressManager = nullptr;
    std::vector<Engine::Handle<LevelButtonBase>> m_LevelButtons;
    Engine::Signal<>::ConnectionId m_BackListener = 0;
    bool m_ListensToBackKey = false;
    bool m_Initialized = false;
};

/// The standard game's level menu. Every level can be chosen, not only the unlocked ones.
class UILevelMenu : public UILevelMenuBase {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    int GameId() const override { return 1; }
    UILabel* TitleLabel() const override { return m_SelectLevelText.Get(); }
    std::string_view TitleKey() const override { return "game_menu_select_level"; }
    bool IsLocked(const LevelProgressData& level) const override;
    bool HoldsBackUntilShown() const override { return true; }

private:
    Engine::Handle<UILabel> m_SelectLevelText;
    bool m_EditorModeUnlockAll = true;
};

/// The level menu of a challenge: a level that is not unlocked shows its lock and ignores clicks.
class UIChallengeGameLevelMenu : public UILevelMenuBase {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    UILabel* TitleLabel() const override { return m_ChallengeName.Get(); }
    bool IsLocked(const LevelProgressData& level) const override;
    UILabel* LatestLevelLabel() const override { return m_LatestLevel.Get(); }

private:
    Engine::Handle<UILabel> m_ChallengeName;
    Engine::Handle<UILabel> m_LatestLevel;
};

class UITimeChallengeLevelMenu : public UIChallengeGameLevelMenu {
protected:
    int GameId() const override { return 2; }
    std::string_view TitleKey() const override { return "challenge_selection_time_challenge"; }
};

class UITapChallengeLevelMenu : public UIChallengeGameLevelMenu {
protected:
    int GameId() const override { return 3; }
    std::string_view TitleKey() const override { return "game_mode_challenge_tap_title"; }
};

} // namespace Orvel
