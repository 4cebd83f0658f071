#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "ui/carousel/EMainHubSelection.h"

namespace Engine {
class Animator;
}

namespace Orvel {

class UIButton;
class UIMainHubPanel;
class UIPanel;

/// Raises the bottom bar's button of the selected section and lowers the one raised before.
class UINavigationMenuButtonView : public Engine::Component {
public:
    static constexpr std::string_view SELECTED_TRIGGER = "Pressed";
    static constexpr std::string_view WAITING_TRIGGER = "TriggerWait";

    void DescribeFields(Engine::Fields& fields) override;

    void StartButtonSelectionAnimation(UIButton* button);
    UIButton* GetGameUIButton() const;
    /// Finds the hub panel (now, or when it is registered) and listens to its selection.
    void Initialized();
    void UnInitialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandlePanelCreated(UIPanel& panel);
    void HandleSelectionChanged(EMainHubSelection selection);
    void ListenToHub(UIMainHubPanel* hub);
    /// The animator on the button's object, else the first one under it (the face that the selection raises).
    static Engine::Animator* ButtonAnimator(UIButton& button);

    Engine::Handle<UIButton> m_ShopSectionButton;
    Engine::Handle<UIButton> m_ChallengeModeButton;
    Engine::Handle<UIButton> m_GameSectionButton;
    Engine::Handle<UIButton> m_QuestsSectionButton;
    Engine::Handle<UIButton> m_ProfileSectionButton;
    Engine::Handle<UIMainHubPanel> m_MainHubPanel;
    Engine::Handle<UIButton> m_CurrentButtonSelect;
    bool m_ListensToManager = false;
};

} // namespace Orvel
