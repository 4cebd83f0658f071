#pragma once

#include <memory>

#include "shell/games/GameData.h"
#include "shell/menus/BaseMenuState.h"
#include "ui/panels/PanelID.h"

namespace Orvel {

class UILevelMenuBase;

/// What tells the time challenge's menu from the tap challenge's.
struct ChallengeMenuSetup {
    MenuStateId StateId;
    PanelID LevelMenu;
    PanelID InfoPanel;
    GameType Game;
    EGameMode Mode;
    /// Fills the popup's per-star requirements of its level.
    void (*PrepareInfo)(ChallengeInfoView& info);
};

/// The level menu of a challenge: a level button fills and shows the level's information popup, whose play
/// control starts the level.
class ChallengeMenuState : public BaseMenuState {
public:
    /// Raised by the back button; nothing listens.
    ZarnTools::Event<> OnBackToMainMenu;
    ZarnTools::Event<std::shared_ptr<AGameData>> OnPlayGame;

    explicit ChallengeMenuState(const ChallengeMenuSetup& setup);
    ~ChallengeMenuState() override;

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;
    void LoadUI() override;
    void UnloadUI();

    /// Fills the information popup with a level and shows it; the game starts only from the popup.
    void HandleLevelSelected(int level);
    const std::shared_ptr<AGameData>& ChosenGameData() const { return m_GameData; }
    UILevelMenuBase* LevelMenu() const { return m_LevelMenu.Get(); }
    UIPanel* InfoPanel() const { return m_InfoPanel.GetScreen(); }

private:
    void BindEvents();
    void UnbindEvents();
    void LaunchGame();
    void HandleBackButtonPressed();
    void FadeOutAndUnload(UIPanel* panel);

    ChallengeMenuSetup m_Setup;
    Engine::Handle<UILevelMenuBase> m_LevelMenu;
    ScreenView<ChallengeInfoView> m_InfoPanel;
    std::shared_ptr<AGameData> m_GameData;
    /// Counts the visits, so that the fade-out of one visit leaves the panels of the next alone.
    int m_Visit = 0;
};

/// The time challenge's level menu (game 2).
class TimeChallengeMenuState final : public ChallengeMenuState {
public:
    TimeChallengeMenuState();
};

/// The tap challenge's level menu (game 3).
class TapChallengeMenuState final : public ChallengeMenuState {
public:
    TapChallengeMenuState();
};

} // namespace Orvel
