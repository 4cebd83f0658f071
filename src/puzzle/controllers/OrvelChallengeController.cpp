/*
 * Runs levels made of several stages and decides what follows when a level's limit runs out. The
 * popup for the extra attempt is created before the base start, because that start binds events
 * through the override here, and it is released before the base teardown. RunOutOfLimit leads
 * either to that popup or to the lost panel; a declined attempt arrives at the same
 * ShowGameOverPanel, while an accepted one ends in RestartLimit.
 */
#include "puzzle/controllers/OrvelChallengeController.h"

#include "puzzle/levels/OrvelLevelLoader.h"
#include "screens/charges/UIAdditionalAttemptPopup.h"
#include "screens/countdown/UITimeChallengeCountdown.h"
#include "shell/games/OrvelGame.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

int OrvelChallengeController::MaxStage() {
    OrvelLevelLoader* loader = LevelLoader();
    const LevelData* data = loader != nullptr ? loader->GetLevelData(m_GameMode, CurrentLevel) : nullptr;
    return data != nullptr ? static_cast<int>(data->jsonLevelData.size()) : 0;
}

// Stages count from 0, so a level with 3 stages is complete at CurrentStage 2 (2 + 1 >= 3). A
// level without data has 0 stages and counts as complete at once.
bool OrvelChallengeController::AreAllStagesCompleted() const {
    OrvelLevelLoader* loader = LevelLoader();
    const LevelData* data = loader != nullptr ? loader->GetLevelData(m_GameMode, CurrentLevel) : nullptr;
    const int stages = data != nullptr ? static_cast<int>(data->jsonLevelData.size()) : 0;
    return CurrentStage + 1 >= stages;
}

void OrvelChallengeController::OnStart() {
    InitializePanelAdditional();
    OrvelGameController::OnStart();
}

// UnInitializePanelAdditional empties the popup handle, so the UnBindEvents that the base teardown
// calls finds no popup and skips it. That is why the popup's listeners are removed there and not
// left to UnBindEvents.
void OrvelChallengeController::OnDestroy() {
    UnInitializePanelAdditional();
    OrvelGameController::OnDestroy();
}

void OrvelChallengeController::InitializePanelAdditional() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        return;
    }
    auto* popup = ui->GetPanel<UIAdditionalAttemptPopup>(PanelID::AdditionalAttemptPanel);
    // A popup that already exists is reused, so entering again does not create a second one.
    if (popup == nullptr) {
        popup = ui->CreatePanel<UIAdditionalAttemptPopup>(PanelID::AdditionalAttemptPanel);
    }
    m_UIAdditionalAttemptPopup = Engine::Handle<UIAdditionalAttemptPopup>(popup);
    if (popup == nullptr) {
        return;
    }
    popup->SetActionAfterCountDown({this, &OrvelChallengeController::HandleAttemptCountdownEnded});
    popup->Initialize();
    popup->Hide();
}

void OrvelChallengeController::UnInitializePanelAdditional() {
    // The count of an extra attempt calls back into this controller: it ends before the controller goes.
    if (UIManager* ui = UIManager::Existing()) {
        if (auto* countdown = ui->GetPanel<UITimeChallengeCountdown>(PanelID::TimeChallengeCountdownPanel)) {
            countdown->Kill();
        }
    }
    UIAdditionalAttemptPopup* popup = m_UIAdditionalAttemptPopup.Get();
    if (popup == nullptr) {
        return;
    }
    // The listeners go before Close, so nothing the popup raises while closing can reach
    // HandleAttemptDeclined and open a result panel during teardown.
    popup->OnWatchedRvFail.RemoveListener({this, &OrvelChallengeController::HandleAttemptDeclined});
    popup->OnClosePopup.RemoveListener({this, &OrvelChallengeController::HandleAttemptDeclined});
    m_UIAdditionalAttemptPopup.Reset();
    popup->UnInitialize();
    popup->Close();
}

void OrvelChallengeController::BindEvents() {
    OrvelGameController::BindEvents();
    if (UIAdditionalAttemptPopup* popup = m_UIAdditionalAttemptPopup.Get()) {
        popup->OnWatchedRvFail.AddListener({this, &OrvelChallengeController::HandleAttemptDeclined});
        popup->OnClosePopup.AddListener({this, &OrvelChallengeController::HandleAttemptDeclined});
    }
}

void OrvelChallengeController::UnBindEvents() {
    OrvelGameController::UnBindEvents();
    if (UIAdditionalAttemptPopup* popup = m_UIAdditionalAttemptPopup.Get()) {
        popup->OnWatchedRvFail.RemoveListener({this, &OrvelChallengeController::HandleAttemptDeclined});
        popup->OnClosePopup.RemoveListener({this, &OrvelChallengeController::HandleAttemptDeclined});
    }
}

// In a level of 3 stages, level 4 stage 1 leads to level 4 stage 2, and stage 2 leads to level 5
// stage 0. The owner moves on before the base step runs.
void OrvelChallengeController::StartNextLevel() {
    if (OrvelGame* owner = GameOwner()) {
        if (CurrentStage + 1 < MaxStage()) {
            owner->ProceedToNextLevel(CurrentLevel, CurrentStage + 1);
        } else {
            owner->ProceedToNextLevel(CurrentLevel + 1, 0);
        }
    }
    OrvelGameController::StartNextLevel();
}

void OrvelChallengeController::ShowGameOverPanel(bool gameLost) {
    BlockInput = true;
    if (GameOverScreen() != nullptr) {
        // One result panel per level: a second call while it is open changes nothing.
        return;
    }
    OpenGameOverPanel(ResultPanelId(), gameLost);
    // The panel is read back after opening, and null means that none opened. OnResultLost runs
    // before Show, so a mode can react before the panel is shown.
    UIPanel* panel = GameOverScreen();
    if (panel == nullptr) {
        return;
    }
    if (gameLost) {
        OnResultLost();
    }
    panel->Show();
}

void OrvelChallengeController::RunOutOfLimit() {
    BlockInput = true;
    if (m_UIAdditionalAttemptPopup) {
        if (m_HasShowAdditionalAttempt) {
            ShowGameOverPanel(true);
        } else {
            m_UIAdditionalAttemptPopup->Show();
            m_HasShowAdditionalAttempt = true;
        }
    }
    // Set on each path, including the one that only offers the attempt, so an exit that fills
    // after the limit no longer counts as a victory.
    LevelWasFinished = true;
}

} // namespace Orvel
