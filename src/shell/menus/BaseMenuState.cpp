/*
 * Supplies the enter, leave and update steps that the menu states extend, and the shared way to
 * reach the pages of the hub's carousel. LoadUI keeps a handle to the carousel panel and the page
 * lookups read through it, so they give null until LoadUI has found or built one. Moves between
 * menus go to the parent machine first and are then reported to analytics.
 */
#include "shell/menus/BaseMenuState.h"

#include "platform/log/Log.h"
#include "shell/app/OrvelApp.h"
#include "ui/carousel/UICarouselMenuPanel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void ReportMenuStateEntered(MenuStateId state) {
    OrvelApp::Instance().GetAnalytics().LogMenuStateEntered(MenuStateName(StateNumber(state)));
}

BaseMenuState::BaseMenuState(MenuStateId stateId)
    : m_StateId(StateNumber(stateId)), m_OwnSubStateMachine(std::make_unique<ZarnTools::FiniteStateMachine>()),
      m_SubStateMachine(m_OwnSubStateMachine.get()) {
}

void BaseMenuState::OnEnterState(int /*prevState*/) {
    Log::Info("EnterState : {}", MenuStateName(m_StateId));
    m_IsActiveState = true;
}

void BaseMenuState::OnLeaveState(int newState) {
    Log::Info("OnLeaveState : {}", MenuStateName(m_StateId));
    m_IsActiveState = false;
    // The active flag is already cleared here, so a listener that asks IsActive gets false.
    OnStateChanged.Invoke(newState);
}

void BaseMenuState::OnUpdate() {
    if (m_SubStateMachine != nullptr) {
        m_SubStateMachine->Update();
    }
}

void BaseMenuState::LoadUI() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        m_MenuCarousel.Reset();
        return;
    }
    m_MenuCarousel = ui->GetPanel<UICarouselMenuPanel>(PanelID::CarouselMainMenu);
    if (m_MenuCarousel) {
        return;
    }
    m_MenuCarousel = ui->CreatePanel<UICarouselMenuPanel>(PanelID::CarouselMainMenu);
    // Initialize runs only on a carousel built here; one that was found above is taken as it is.
    if (UICarouselMenuPanel* carousel = m_MenuCarousel.Get()) {
        carousel->Initialize();
    }
}

UICarouselMenuItem* BaseMenuState::CarouselItem(EMainHubSelection section) const {
    const UICarouselMenuPanel* carousel = m_MenuCarousel.Get();
    return carousel != nullptr ? carousel->GetItem(section) : nullptr;
}

void BaseMenuState::TransitionParentReported(MenuStateId next) {
    if (m_Parent != nullptr) {
        m_Parent->TransitionTo(StateNumber(next));
    }
    ReportMenuStateEntered(next);
}

} // namespace Orvel
