/*
 * Runs the session side of a game: it counts play time, announces pauses and shows the panels at
 * the end of a level. A panel's outcome comes back through a listener and is passed to the owning
 * game as its OnGameEnd reason. An open end panel holds the TimeManagement pause, and the path
 * that closes it has to release that pause.
 */
#include "puzzle/controllers/GameController.h"

#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "shell/app/OrvelApp.h"
#include "shell/games/OrvelGame.h"
#include "toolkit/time/TimeManagement.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void GameController::DescribeFields(Engine::Fields& fields) {
    fields.Optional("RenderCamera", m_RenderCamera);
    fields.Optional("PeriodicLevelGold", PeriodicLevelGold);
}

// Takes over a pause that was already on when the controller was created.
void GameController::OnCreate() {
    if (OrvelApp::Instance().GetGlobalGameplayCore().GamePaused()) {
        EnablePause();
    }
}

void GameController::OnUpdate() {
    // Time is counted by the TimeManagement pause, which the end panels set, and not by this
    // controller's IsPaused.
    if (!TimeManagement::Get().IsPaused()) {
        TimeSpent += GetRuntime().GetTime().DeltaTime();
    }
}

void GameController::OnDestroy() {
    // Done first, so that a pause held by an open panel does not outlast the controller.
    CloseEndOfLevelPanels();
    OnCanSkipLevelChanged.RemoveAllListeners();
    OnPauseGame.RemoveAllListeners();
}

void GameController::EnablePause() {
    // Listeners run before IsPaused changes, so they should rely on the argument they get.
    OnPauseGame.Invoke(true);
    IsPaused = true;
}

void GameController::DisablePause() {
    OnPauseGame.Invoke(false);
    IsPaused = false;
}

void GameController::OnGamePause(bool pauseEnabled) {
    if (pauseEnabled) {
        EnablePause();
    } else {
        DisablePause();
    }
}

void GameController::SetCanLevelSkip(bool canSkip) {
    // Listeners hear only real changes; setting the same value twice raises one event at most.
    if (canSkip == CanSkipLevel) {
        return;
    }
    CanSkipLevel = canSkip;
    OnCanSkipLevelChanged.Invoke(canSkip);
}

void GameController::SetCameraActive(bool active) {
    if (Engine::Camera* camera = m_RenderCamera.Get()) {
        camera->SetEnabled(active);
    }
}

void GameController::DestroySelf() {
    GetObject().Destroy();
}

// Effects play for the activated game, or when no game instance is active at all. A game in the
// background stays quiet while another is active.
bool GameController::ShouldPlayFX() const {
    if (const OrvelGame* owner = GameOwner()) {
        if (owner->IsActivated) {
            return true;
        }
    }
    return !OrvelApp::Instance().GetGameInstancesManager().HasActiveInstance();
}

void GameController::OnGameOver() {
    if (OrvelGame* owner = GameOwner()) {
        owner->OnGameEnd.Invoke(EGameEndReason::GameLost);
    }
}

void GameController::OnGameWon() {
    if (OrvelGame* owner = GameOwner()) {
        owner->OnGameEnd.Invoke(EGameEndReason::GameWon);
    }
}

// Continue reports a win and Quit a loss to the owner, whichever result the panel showed; Restart
// reports neither from here.
void GameController::HandleGameOverChoice(EGameOverChoice choice) {
    switch (choice) {
    case EGameOverChoice::Continue:
        OnGameWon();
        break;
    case EGameOverChoice::Restart:
        OnGameRestart();
        break;
    case EGameOverChoice::Quit:
        OnGameOver();
        break;
    }
}

void GameController::ShowGameOverPanel(bool gameLost) {
    OpenGameOverPanel(PanelID::GameOver, gameLost);
}

void GameController::OpenGameOverPanel(PanelID panelId, bool gameLost) {
    UIManager* ui = UIManager::Instance();
    m_GameOverPanel = ScreenView<GameOverView>(ui != nullptr ? ui->CreatePanel(panelId) : nullptr);
    GameOverView* panel = m_GameOverPanel.Get();
    // Returning before the pause matters: with no panel there would be no choice to lift it.
    if (panel == nullptr) {
        return;
    }
    panel->OnGameOverChoice.AddListener(GameOverChoiceListener());
    if (gameLost) {
        panel->SetGameLost();
    } else {
        panel->SetGameWon();
    }
    TimeManagement::Get().SetPauseState(true);
}

void GameController::ShowWheelOfFortunePanel() {
    UIManager* ui = UIManager::Instance();
    UIPanel* wheel = ui != nullptr ? ui->CreatePanel(PanelID::SpinningWheel) : nullptr;
    m_SpinningWheelPanel = wheel;
    // As with the game over panel, no wheel means no pause.
    if (wheel == nullptr) {
        return;
    }
    wheel->Show();
    TimeManagement::Get().SetPauseState(true);
    wheel->OnPanelClose.AddListener(WheelClosedListener());
}

void GameController::CloseGameOverPanel() {
    UIPanel* panel = m_GameOverPanel.GetScreen();
    if (panel == nullptr) {
        return;
    }
    // Cleared before Close, so code that runs during the closing finds no open panel here.
    m_GameOverPanel.Reset();
    panel->Close();
    TimeManagement::Get().SetPauseState(false);
}

// Closing the wheel counts as its continue: the pause is lifted first, then the win is reported to
// the owner.
void GameController::HandleWheelOfFortuneClosed(PanelID /*panelId*/) {
    TimeManagement::Get().SetPauseState(false);
    OnGameWon();
    if (UIPanel* wheel = m_SpinningWheelPanel.Get()) {
        wheel->OnPanelClose.RemoveAllListeners();
    }
    m_SpinningWheelPanel.Reset();
}

void GameController::CloseEndOfLevelPanels() {
    // Set only when a panel was really open, so a pause made by something else is not lifted here.
    bool heldPause = false;
    if (UIPanel* panel = m_GameOverPanel.GetScreen()) {
        GameOverView* view = m_GameOverPanel.Get();
        // The listener goes before Close, so tearing down cannot be taken for a player's choice.
        // The owed reward is paid while the view is still held.
        view->OnGameOverChoice.RemoveListener(GameOverChoiceListener());
        view->PayOwedReward();
        m_GameOverPanel.Reset();
        panel->Close();
        heldPause = true;
    }
    if (UIPanel* wheel = m_SpinningWheelPanel.Get()) {
        // Leaving is not the wheel's continue: no next level starts.
        wheel->OnPanelClose.RemoveListener(WheelClosedListener());
        m_SpinningWheelPanel.Reset();
        wheel->Close();
        heldPause = true;
    }
    if (heldPause) {
        TimeManagement::Get().SetPauseState(false);
    }
}

} // namespace Orvel
