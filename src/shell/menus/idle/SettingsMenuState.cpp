/*
 * Opens the settings panel on entering, returns to the main menu when its close control is
 * pressed, and closes the panel on leaving. The panel is held weakly, so each step checks that it
 * still exists.
 */
#include "shell/menus/idle/SettingsMenuState.h"

#include "screens/settings/UISettingsPanel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

// Needed when the state is destroyed without being left, as the panel may outlive it.
SettingsMenuState::~SettingsMenuState() {
    if (UISettingsPanel* panel = m_SettingsPanel.Get()) {
        panel->OnClosePressed.RemoveListener({this, &SettingsMenuState::HandleClosePressed});
    }
}

void SettingsMenuState::OnEnterState(int prevState) {
    BaseMenuState::OnEnterState(prevState);
    UIManager* ui = UIManager::Instance();
    m_SettingsPanel = ui != nullptr ? ui->CreatePanel<UISettingsPanel>(PanelID::Settings) : nullptr;
    if (UISettingsPanel* panel = m_SettingsPanel.Get()) {
        panel->Show();
        panel->OnClosePressed.AddListener({this, &SettingsMenuState::HandleClosePressed});
    }
}

void SettingsMenuState::HandleClosePressed() {
    TransitionParentReported(MenuStateId::MainMenu);
}

void SettingsMenuState::OnLeaveState(int newState) {
    if (UISettingsPanel* panel = m_SettingsPanel.Get()) {
        panel->OnClosePressed.RemoveListener({this, &SettingsMenuState::HandleClosePressed});
    }
    // The listener is already gone, so closing cannot call HandleClosePressed. A panel destroyed
    // in the meantime is not closed again.
    if (UIManager* ui = UIManager::Existing(); ui != nullptr && m_SettingsPanel) {
        ui->ClosePanel(PanelID::Settings);
    }
    m_SettingsPanel.Reset();
    BaseMenuState::OnLeaveState(newState);
}

} // namespace Orvel
