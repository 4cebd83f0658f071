/*
 * Replaces the standard level screen with the single panel named by `LevelPanelId()`. The
 * activation and teardown steps inherited from `OrvelGame` reach these overrides through virtual
 * calls, so a challenge only has to name its panel.
 */
#include "shell/games/OrvelGameKinds.h"

#include "puzzle/controllers/GameController.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void OrvelGameChallengeBase::LoadUI() {
    UIManager* ui = UIManager::Instance();
    UIPanel* panel = ui != nullptr ? ui->CreatePanel(LevelPanelId()) : nullptr;
    m_ChallengePanel = ScreenView<LevelPanelView>(panel);
    if (panel != nullptr) {
        panel->Show();
    }
}

void OrvelGameChallengeBase::UnloadUI() {
    if (UIManager* ui = UIManager::Existing()) {
        ui->ClosePanel(LevelPanelId());
    }
}

void OrvelGameChallengeBase::BindEvents() {
    if (LevelPanelView* panel = m_ChallengePanel.Get()) {
        // The cast makes the object match the class that declares the method. `UnbindEvents`
        // repeats the same pair to remove the listener.
        panel->OnBackToMenu.AddListener({static_cast<OrvelGame*>(this), &OrvelGame::RequestBackToMenu});
    }
    // Past the last level the challenge ends as the standard game does, with its closing message.
    if (Orvel::GameController* controller = m_GameController.Get()) {
        controller->OnLastLevelCompleted.AddListener(
            {static_cast<OrvelGame*>(this), &OrvelGame::HandleLastLevelCompleted});
    }
}

void OrvelGameChallengeBase::UnbindEvents() {
    // Looks at `m_ChallengePanel`, as the inherited panel handles are not filled by this class's
    // `LoadUI`.
    if (LevelPanelView* panel = m_ChallengePanel.Get()) {
        panel->OnBackToMenu.RemoveListener({static_cast<OrvelGame*>(this), &OrvelGame::RequestBackToMenu});
    }
    if (Orvel::GameController* controller = m_GameController.Get()) {
        controller->OnLastLevelCompleted.RemoveListener(
            {static_cast<OrvelGame*>(this), &OrvelGame::HandleLastLevelCompleted});
    }
}

} // namespace Orvel
