#pragma once

#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "progression/progress/GameType.h"
#include "shell/core/PlayerActionType.h"
#include "shell/flow/BaseApplicationState.h"
#include "shell/games/GameData.h"
#include "shell/menus/MenuStateId.h"

namespace Orvel {

class MainMenuState;
class ShopMenuState;
class RvShopMenuState;
class ProfileMenuState;
class HighscoresMenuState;
class LevelSelectMenuState;
class ChallengeMenuState;
class ChallengeSelectionMenuState;
class QuestsMenuState;
class AnalyticsReporter;
class UIMainHubPanel;
class UIBackgroundPanel;

/// The main hub: the hub panel and the menu background, and the menu state machine that picks the menu page.
/// It moves between menu states on the hub's section buttons, remembers the last one for the next visit, and
/// starts a game when a menu state asks for one.
class AppMainHubState final : public BaseApplicationState {
public:
    AppMainHubState();
    ~AppMainHubState() override;

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;

    ZarnTools::FiniteStateMachine& MenuStateMachinePublic() { return *m_MenuStateMachine; }
    MenuStateId LastEnteredState() const { return m_LastEnteredState; }
    /// Whether the shop of the premium tier was built (the other tiers get the rewarded-video shop).
    bool HasPremiumShop() const { return m_ShopMenuState != nullptr; }

    /// Stores the game to play as the next game's data, then fades to black and enters the game state.
    void HandlePlayGame(const std::shared_ptr<AGameData>& gameData);
    void HandleGameSelected(int gameId);
    void TransitionToGameState();

    // Present; no control leads to them.
    void HandleBackToMainMenu();
    void HandleRateUs();
    void TransitionToGameMenuState(GameType game);

private:
    void BindEvents();
    void UnbindEvents();
    void HandleMenuStateChanged(int state);
    void HandleGameSection();
    void HandleChallengeMode();
    void HandleAdventCallendar();
    void HandleShop();
    void HandleProfileSection();
    void HandleQuestsSection();
    /// Moves the menu machine when the action (if any) is allowed, and reports it.
    void EnterSection(MenuStateId state, std::optional<EPlayerActionType> action);
    void TransitionMenuReported(MenuStateId state);

    std::unique_ptr<ZarnTools::FiniteStateMachine> m_MenuStateMachine;
    MainMenuState* m_MainMenuState = nullptr;
    ShopMenuState* m_ShopMenuState = nullptr;
    RvShopMenuState* m_RvShopMenuState = nullptr;
    ProfileMenuState* m_ProfileMenuState = nullptr;
    HighscoresMenuState* m_HighscoresMenuState = nullptr;
    ChallengeMenuState* m_TapChallengleMenuState = nullptr;
    LevelSelectMenuState* m_LevelSelectMenuState = nullptr;
    ChallengeMenuState* m_TimeChallengeMenuState = nullptr;
    ChallengeSelectionMenuState* m_ChallengeSelectionMenuState = nullptr;
    QuestsMenuState* m_QuestMenuState = nullptr;
    Engine::Handle<UIMainHubPanel> m_MainHubPanel;
    Engine::Handle<UIBackgroundPanel> m_BackgroundPanel;
    MenuStateId m_LastEnteredState = MenuStateId::MainMenu;
    /// The menu in which play was pressed: the hub comes back to it, even when another section was tapped while the
    /// screen faded to the game.
    MenuStateId m_PlayPressedIn = MenuStateId::MainMenu;
    AnalyticsReporter& analytics;
};

} // namespace Orvel
