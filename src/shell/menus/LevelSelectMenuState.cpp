/*
 * Shows the standard level menu and turns a chosen level straight into game data for OnPlayGame,
 * with no popup in between. The panel is created, faded in and bound on entering; on leaving it is
 * unbound at once and closed when its fade-out ends. Both fade callbacks carry the visit number
 * and act only while it is still the current one.
 */
#include "shell/menus/LevelSelectMenuState.h"

#include "screens/levels/UILevelMenuBase.h"
#include "shell/menus/PanelFades.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

LevelSelectMenuState::~LevelSelectMenuState() {
    UnbindEvents();
}

void LevelSelectMenuState::OnEnterState(int prevState) {
    // Has to change before LoadUI, whose callback captures it: a fade-out begun in visit 1 that
    // ends in visit 2 then leaves the new panel open.
    ++m_Visit;
    LoadUI();
    BindEvents();
    BaseMenuState::OnEnterState(prevState);
}

void LevelSelectMenuState::LoadUI() {
    BaseMenuState::LoadUI();
    UIManager* ui = UIManager::Instance();
    m_levelMenu = ui != nullptr ? ui->CreatePanel<UILevelMenu>(PanelID::LevelMenu) : nullptr;
    UILevelMenu* menu = m_levelMenu.Get();
    if (menu == nullptr) {
        return;
    }
    menu->Show();
    menu->Initialize();
    FadeInThen(*menu, [this, visit = m_Visit] {
        if (UILevelMenu* shown = m_levelMenu.Get(); shown != nullptr && visit == m_Visit) {
            shown->ShowLevelButtons();
        }
    });
}

void LevelSelectMenuState::BindEvents() {
    if (UILevelMenu* menu = m_levelMenu.Get()) {
        menu->OnBackPressed.AddListener({this, &LevelSelectMenuState::HandleBackButtonPressed});
        menu->OnLevelSelected.AddListener({this, &LevelSelectMenuState::HandleLevelSelected});
    }
}

void LevelSelectMenuState::UnbindEvents() {
    if (UILevelMenu* menu = m_levelMenu.Get()) {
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
    // Done before the fade, so a tap on the fading menu cannot start a level.
    UnbindEvents();
    if (UILevelMenu* panel = m_levelMenu.Get()) {
        FadeOutThen(*panel, [this, visit = m_Visit] {
            if (visit == m_Visit) {
                UnloadUI();
            }
        });
    }
    BaseMenuState::OnLeaveState(newState);
}

void LevelSelectMenuState::UnloadUI() {
    // With an empty handle nothing is closed, so a repeated call is harmless.
    if (UILevelMenu* panel = m_levelMenu.Get()) {
        panel->Close();
    }
    m_levelMenu.Reset();
}

} // namespace Orvel
