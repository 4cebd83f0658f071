#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "progression/currency/ECurrencyType.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class UIButton;

/// An older page of the hub with a single play button for the next standard level. Nothing opens it.
class UIMainHubProfileSectionPanel : public UIPanel {
public:
    ZarnTools::Event<> OnCustomGamePressed;
    ZarnTools::Event<> OnChallengeModePressed;
    ZarnTools::Event<> OnCustomGameLevelsMenuPressed;

    void DescribeFields(Engine::Fields& fields) override;

    /// Labels the play button with the next standard level.
    void Initialize();
    void SetButtonsInteractable(bool interactable);
    void SetButtonsTrigger(std::string_view trigger);
    void HandleShowMorePanel();
    void HandleHideMorePanel() {}
    void HandlePopupClosed(PanelID /*panel*/) {}
    void HandleAddCurrencyPressed(ECurrencyType /*type*/) {}

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void UpdatePlayLabel();

    Engine::Handle<UIButton> m_CustomGameButton;
    Engine::Signal<>::ConnectionId m_PlayListener = 0;
    bool m_ListensToLanguage = false;
};

} // namespace Orvel
