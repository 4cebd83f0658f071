#pragma once

#include <memory>

#include "shell/games/GameData.h"
#include "shell/menus/BaseMenuState.h"

namespace Orvel {

class UILevelMenu;

/// The standard level menu: a level button starts that level.
class LevelSelectMenuState final : public BaseMenuState {
public:
    /// Raised by the back button; nothing listens.
    ZarnTools::Event<> OnBackToMainMenu;
    ZarnTools::Event<std::shared_ptr<AGameData>> OnPlayGame;

    LevelSelectMenuState() : BaseMenuState(MenuStateId::LevelSelectMenu) {}
    ~LevelSelectMenuState() override;

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;
    void LoadUI() override;
    void UnloadUI();

    UILevelMenu* LevelMenu() const { return m_levelMenu.Get(); }

private:
    void BindEvents();
    void UnbindEvents();
    void HandleLevelSelected(int level);
    void HandleBackButtonPressed();

    Engine::Handle<UILevelMenu> m_levelMenu;
    /// Counts the visits, so that the fade-out of one visit leaves the panels of the next alone.
    int m_Visit = 0;
};

} // namespace Orvel
