#include "shell/games/OrvelGameKinds.h"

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
        panel->OnBackToMenu.AddListener({static_cast<OrvelGame*>(this), &OrvelGame::RequestBackToMenu});
    }
}

void OrvelGameChallengeBase::UnbindEvents() {
    if (LevelPanelView* panel = m_ChallengePanel.Get()) {
        panel->OnBackToMenu.RemoveListener({static_cast<OrvelGame*>(this), &OrvelGame::RequestBackToMenu});
    }
}

} // namespace Orvel
