#pragma once

#include <memory>

#include "shell/games/GameData.h"
#include "shell/menus/BaseMenuState.h"
#include "ui/popups/UISimplePopup.h"

namespace Orvel {

class UIMainHubGameSectionPanel;
class UISettingsPanel;

/// The carousel's game page: it starts the next standard level, opens the standard level menu, the hard mode,
/// the settings and the calendar, and sends a returning player who is offline back to reconnect first.
class MainMenuState final : public BaseMenuState {
public:
    static constexpr int HARD_MODE_PRODUCT_ID = 1;
    static constexpr int HARD_MODE_GOLD_PRICE = 6000;

    /// The hub listens; nothing raises it.
    ZarnTools::Event<int> OnGameSelected;
    /// With the starting data of the game to play.
    ZarnTools::Event<std::shared_ptr<AGameData>> OnPlayGame;

    MainMenuState() : BaseMenuState(MenuStateId::MainMenu) {}
    ~MainMenuState() override;

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;
    void LoadUI() override;

    /// Asks whether to quit the game; no control of the game leads here.
    void HandleExitGame();

    /// False, after sending the application back to the intro, when a returning player has no internet.
    static bool PassesReturningPlayerCheck();
    /// The starting data of the play button: the next standard level, or the remote default game's next level
    /// while no standard level is won.
    static std::shared_ptr<AGameData> NextGameData();

private:
    void BindGamePage();
    void UnbindGamePage();
    void HandleCustomGame();
    void HandleCustomGameLevelMenu();
    void HandleHardModeGame();
    void HandleHardModeEntered();
    void HandleSettings();
    void HandleCalendarPressed();
    void HandleQuitPopupResult(ESimplePopupResult result);

    Engine::Handle<UIMainHubGameSectionPanel> m_MainHubGameSectionPanel;
    Engine::Handle<UISettingsPanel> m_SettingsPanel;
    Engine::Handle<UIPanel> m_CalendarPanel;
    ScreenView<PayPerPlayView> m_PayPerPlayPanel;
};

} // namespace Orvel
