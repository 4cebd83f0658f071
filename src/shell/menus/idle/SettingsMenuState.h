#pragma once

#include "shell/menus/BaseMenuState.h"

namespace Orvel {

class UISettingsPanel;

/// A menu state of the settings panel; the hub opens the settings from the main menu instead and registers none.
class SettingsMenuState final : public BaseMenuState {
public:
    /// Never raised.
    ZarnTools::Event<> OnSettingsClosed;

    SettingsMenuState() : BaseMenuState(MenuStateId::SettingsMenu) {}
    ~SettingsMenuState() override;

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;

private:
    void HandleClosePressed();

    Engine::Handle<UISettingsPanel> m_SettingsPanel;
};

} // namespace Orvel
