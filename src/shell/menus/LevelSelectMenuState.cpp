#include "shell/menus/LevelSelectMenuState.h"

#include "shell/menus/PanelFades.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

LevelSelectMenuState::~LevelSelectMenuState() {
    UnbindEvents();
}

void LevelSelectMenuState::OnEnterState(int prevState) {
    ++m_Visit;
    LoadUI();
    BindEvents();
    BaseMenuState::OnEnterState(prevState);
}

void LevelSelectMenuState::LoadUI() {
    BaseMenuState::LoadUI();
    UIManager* ui = UIManager::Instance();
    m_levelMenu = ScreenView<LevelMenuView>(ui != nullptr ? ui->CreatePanel(PanelID::LevelMenu) : nullptr);
    UIPanel* panel = m_levelMenu.GetScreen();
    if (panel == nullptr) {
        return;
    }
    panel->Show();
    m_levelMenu->Initialize();
    FadeInThen(*panel, [this, visit = m_Visit] {
        if (visit == m_Visit && m_levelMenu) {
            m_levelMenu->ShowLevelButtons();
        }
    });
}

void LevelSelectMenuState::BindEvents() {
    if (LevelMenuView* menu = m_levelMenu.Get()) {
        menu->OnBackPressed.AddListener({this, &LevelSelectMenuState::HandleBackButtonPressed});
        menu->OnLevelSelected.AddListener({this, &LevelSelectMenuState::HandleLevelSelected});
    }
}

void LevelSelectMenuState::UnbindEvents() {
    if (LevelMenuView* menu = m_levelMenu.Get()) {
        menu->OnBackPressed.RemoveListener({this, &LevelSelectMenuState::HandleBackButtonPressed});
        menu->OnLevelSelected.RemoveListener({this, &LevelSelectMenuState::HandleLevelSelected});
    }
}

void LevelSelectMenuState::HandleLevelSelected(int level) {
    OnPlayGame.Invoke(std::make_shared<OrvelGameData>(EGameMode::Level, GameId(GameType::OrvelStandard), level, 0));
}

void LevelSelectMenuState::HandleBackButtonPressed() {
    OnBackToMainMenu.Invoke();
    TransitionParentReported(MenuStateId::MainMenu);
}

void LevelSelectMenuState::OnLeaveState(int newState) {
    UnbindEvents();
    if (UIPanel* panel = m_levelMenu.GetScreen()) {
        FadeOutThen(*panel, [this, visit = m_Visit] {
            if (visit == m_Visit) {
                UnloadUI();
            }
        });
    }
    BaseMenuState::OnLeaveState(newState);
}

void LevelSelectMenuState::UnloadUI() {
    if (UIPanel* panel = m_levelMenu.GetScreen()) {
        panel->Close();
    }
    m_levelMenu.Reset();
}

} // namespace Orvel
