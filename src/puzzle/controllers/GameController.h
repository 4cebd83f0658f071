#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "puzzle/controllers/GameEndTypes.h"
#include "puzzle/controllers/GameOverView.h"
#include "shell/menus/ScreenView.h"
#include "toolkit/events/Event.h"
#include "ui/panels/PanelID.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class OrvelGame;

/// The abstract root of the game scene's controller: what every mode shares about the level being played (its
/// outcome, the input block, the skip permission, the pause, the owning game), and the two panels that end a level,
/// the game-over panel and the wheel of fortune, whose choices it maps onto three virtual operations.
class GameController : public Engine::Component {
public:
    /// Raised with the new pause state.
    ZarnTools::Event<bool> OnPauseGame;
    /// Raised when the game data points past the last level of the mode.
    ZarnTools::Event<> OnLastLevelCompleted;
    /// Raised only when `CanSkipLevel` changes.
    ZarnTools::Event<bool> OnCanSkipLevelChanged;

    bool IsPaused = false;
    /// While true, a tapped pipe tile ignores the tap.
    bool BlockInput = true;
    /// The stars (0 to 3) that the last completed level earned.
    int CollectedStars = 0;
    /// The gold that the won panel grants for the level.
    int GoldCollectedOnLevel = 0;
    /// Seconds of play while the time service is not paused.
    float TimeSpent = 0;
    int SingleStarScoreValue = 5;
    /// Added to the level's gold on every fifth level.
    int PeriodicLevelGold = 25;
    /// True from the moment a level's flows start until its completion begins.
    bool CanSkipLevel = false;

    void DescribeFields(Engine::Fields& fields) override;

    void EnablePause();
    void DisablePause();
    void OnGamePause(bool pauseEnabled);
    void TogglePause() {}

    void DisableInput() { BlockInput = true; }
    void EnableInput() { BlockInput = false; }
    void SetCanLevelSkip(bool canSkip);

    void SetGameOwner(const std::shared_ptr<OrvelGame>& owner) { m_GameOwner = owner; }
    /// The owning game instance, or null once the game state has let it go.
    OrvelGame* GameOwner() const { return m_GameOwner.lock().get(); }
    void SetGameId(int gameId) { m_GameId = gameId; }
    int GetGameId() const { return m_GameId; }
    Engine::Camera* RenderCamera() const { return m_RenderCamera.Get(); }
    void SetRenderCamera(Engine::Camera* camera) { m_RenderCamera = camera; }
    void SetCameraActive(bool active);
    void DestroySelf();
    bool ShouldPlayFX() const;
    void AddGold(unsigned amount) { GoldCollectedOnLevel += static_cast<int>(amount); }
    void ResetGoldCollected() { GoldCollectedOnLevel = 0; }

    void HandleGameOverChoice(EGameOverChoice choice);
    virtual void OnGameRestart() {}
    virtual void OnGameOver();
    virtual void OnGameWon();
    virtual void ShowGameOverPanel(bool gameLost);
    virtual void ShowWheelOfFortunePanel();
    virtual void CloseGameOverPanel();
    virtual void HandleWheelOfFortuneClosed(PanelID panelId);

    /// For leaving the level: closes the end-of-level panels that are still open without taking their choice,
    /// grants what a won panel still owed, and lifts the pause they held.
    void CloseEndOfLevelPanels();

    GameOverView* GameOverPanel() const { return m_GameOverPanel.Get(); }
    UIPanel* SpinningWheelPanel() const { return m_SpinningWheelPanel.Get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Opens a panel that ends a level (the game-over panel, or a challenge's result panel) and holds the pause
    /// while it is open; the panel reaches the screen through the reward panel queue.
    void OpenGameOverPanel(PanelID panelId, bool gameLost);
    /// The open panel that ends the level, or null.
    UIPanel* GameOverScreen() const { return m_GameOverPanel.GetScreen(); }

private:
    ZarnTools::Callback<EGameOverChoice> GameOverChoiceListener() {
        return {this, &GameController::HandleGameOverChoice};
    }
    ZarnTools::Callback<PanelID> WheelClosedListener() { return {this, &GameController::HandleWheelOfFortuneClosed}; }

    std::weak_ptr<OrvelGame> m_GameOwner;
    Engine::Handle<Engine::Camera> m_RenderCamera;
    Engine::Handle<UIPanel> m_SpinningWheelPanel;
    ScreenView<GameOverView> m_GameOverPanel;
    /// The owning game's id (a `GameType` value); -1 until the scene hands the controller over.
    int m_GameId = -1;
};

} // namespace Orvel
