/*
 * Follows the hub panel's selection event and plays the matching triggers on the section buttons'
 * animators. On creation it asks the UIManager for the hub and, if there is none yet, waits for
 * OnPanelCreated to report it. Each selection must pass a player action check before the chosen
 * button gets the pressed trigger and the one raised before it gets the waiting trigger. The hub
 * handle and m_ListensToManager record which subscriptions are in place, so that teardown can undo
 * them.
 */
#include "screens/hub/UINavigationMenuButtonView.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "screens/hub/UIMainHubPanel.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UINavigationMenuButtonView::DescribeFields(Engine::Fields& fields) {
    fields.Required("ShopSectionButton", m_ShopSectionButton);
    fields.Required("ChallengeModeButton", m_ChallengeModeButton);
    fields.Required("GameSectionButton", m_GameSectionButton);
    fields.Required("QuestsSectionButton", m_QuestsSectionButton);
    fields.Required("ProfileSectionButton", m_ProfileSectionButton);
}

void UINavigationMenuButtonView::OnCreate() {
    Initialized();
}

void UINavigationMenuButtonView::OnDestroy() {
    UnInitialized();
}

void UINavigationMenuButtonView::Initialized() {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) {
        return;
    }
    if (auto* hub = manager->GetPanel<UIMainHubPanel>(PanelID::MainHub)) {
        ListenToHub(hub);
        return;
    }
    // The flag keeps a repeated call from subscribing a second time while the hub is still absent.
    if (!m_ListensToManager) {
        manager->OnPanelCreated.AddListener(
            ZarnTools::Callback<UIPanel&>(this, &UINavigationMenuButtonView::HandlePanelCreated));
        m_ListensToManager = true;
    }
}

void UINavigationMenuButtonView::UnInitialized() {
    // Tolerates a hub that is already gone. The handle and the flag are cleared below, so a second
    // call finds nothing left to remove.
    if (UIMainHubPanel* hub = m_MainHubPanel.Get()) {
        hub->OnSelectionChanged.RemoveListener(
            ZarnTools::Callback<EMainHubSelection>(this, &UINavigationMenuButtonView::HandleSelectionChanged));
    }
    m_MainHubPanel.Reset();
    if (UIManager* manager = UIManager::Existing(); manager != nullptr && m_ListensToManager) {
        manager->OnPanelCreated.RemoveListener(
            ZarnTools::Callback<UIPanel&>(this, &UINavigationMenuButtonView::HandlePanelCreated));
    }
    m_ListensToManager = false;
}

void UINavigationMenuButtonView::HandlePanelCreated(UIPanel& panel) {
    // Panels of other types are ignored and the view goes on waiting.
    if (dynamic_cast<UIMainHubPanel*>(&panel) == nullptr) {
        return;
    }
    UIManager* manager = UIManager::Existing();
    if (manager == nullptr) {
        return;
    }
    ListenToHub(manager->GetPanel<UIMainHubPanel>(PanelID::MainHub));
    manager->OnPanelCreated.RemoveListener(
        ZarnTools::Callback<UIPanel&>(this, &UINavigationMenuButtonView::HandlePanelCreated));
    m_ListensToManager = false;
}

void UINavigationMenuButtonView::ListenToHub(UIMainHubPanel* hub) {
    // Skips a hub that is already being listened to, so one selection is not handled twice.
    if (hub == nullptr || m_MainHubPanel.Get() == hub) {
        return;
    }
    m_MainHubPanel = Engine::Handle<UIMainHubPanel>(hub);
    hub->OnSelectionChanged.AddListener(
        ZarnTools::Callback<EMainHubSelection>(this, &UINavigationMenuButtonView::HandleSelectionChanged));
}

void UINavigationMenuButtonView::HandleSelectionChanged(EMainHubSelection selection) {
    const PlayerActionsManager& actions = OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
    // Quests has its own action, while the other four sections share Challenges. With Challenges
    // locked, selecting Shop therefore moves no button.
    const EPlayerActionType gate =
        selection == EMainHubSelection::Quests ? EPlayerActionType::Quests : EPlayerActionType::Challenges;
    if (!actions.CanPerformAction(gate)) {
        return;
    }
    // The selection's integer value is the index, so this order must follow the values of
    // EMainHubSelection, and a value outside 0 to 4 would read past the end.
    const Engine::Handle<UIButton>* buttons[] = {&m_ShopSectionButton, &m_ChallengeModeButton, &m_GameSectionButton,
                                                 &m_QuestsSectionButton, &m_ProfileSectionButton};
    StartButtonSelectionAnimation(buttons[static_cast<int>(selection)]->Get());
}

Engine::Animator* UINavigationMenuButtonView::ButtonAnimator(UIButton& button) {
    if (Engine::Animator* own = button.GetObject().GetComponent<Engine::Animator>()) {
        return own;
    }
    return button.GetObject().GetComponentInChildren<Engine::Animator>(true);
}

void UINavigationMenuButtonView::StartButtonSelectionAnimation(UIButton* button) {
    if (button == nullptr || button == m_CurrentButtonSelect.Get()) {
        return;
    }
    Engine::Animator* animator = ButtonAnimator(*button);
    // Leaves before the old button is touched, so a button without an animator does not lower the
    // one raised now.
    if (animator == nullptr) {
        return;
    }
    animator->SetTrigger(SELECTED_TRIGGER);
    if (UIButton* last = m_CurrentButtonSelect.Get()) {
        if (Engine::Animator* lastAnimator = ButtonAnimator(*last)) {
            lastAnimator->SetTrigger(WAITING_TRIGGER);
        }
    }
    // Stored last because the code above still needs the previous button. If Game is raised and
    // Shop is chosen, Shop gets "Pressed", Game gets "TriggerWait", and Shop becomes the current
    // button.
    m_CurrentButtonSelect = Engine::Handle<UIButton>(button);
}

UIButton* UINavigationMenuButtonView::GetGameUIButton() const {
    return m_GameSectionButton.Get();
}

} // namespace Orvel
