/*
 * Links the two buttons of the carousel's challenge page to moves of the parent menu machine.
 * Entering looks the page up and binds to it; leaving unbinds and drops the handle without closing
 * the page, which stays in the carousel. Unbinding has to come first, because the listeners are
 * removed through that handle.
 */
#include "shell/menus/ChallengeSelectionMenuState.h"

#include "screens/hub/UIChallengeSelectionPanel.h"

namespace Orvel {

ChallengeSelectionMenuState::~ChallengeSelectionMenuState() {
    UnbindEvents();
}

void ChallengeSelectionMenuState::OnEnterState(int prevState) {
    BaseMenuState::OnEnterState(prevState);
    // The page is looked up before binding, since BindEvents does nothing with an empty handle.
    LoadUI();
    BindEvents();
}

void ChallengeSelectionMenuState::LoadUI() {
    BaseMenuState::LoadUI();
    // The handle is empty when there is no carousel or when its challenge page is of another
    // class.
    m_ChallengeSelectionPanel = CarouselPage<UIChallengeSelectionPanel>(EMainHubSelection::Challenge);
}

void ChallengeSelectionMenuState::BindEvents() {
    if (UIChallengeSelectionPanel* page = m_ChallengeSelectionPanel.Get()) {
        page->OnTapChallengePressed.AddListener({this, &ChallengeSelectionMenuState::HandleTapChallengeSelection});
        page->OnTimeChallengePressed.AddListener({this, &ChallengeSelectionMenuState::HandleTimeChallengeSelection});
    }
}

void ChallengeSelectionMenuState::UnbindEvents() {
    if (UIChallengeSelectionPanel* page = m_ChallengeSelectionPanel.Get()) {
        page->OnTapChallengePressed.RemoveListener({this, &ChallengeSelectionMenuState::HandleTapChallengeSelection});
        page->OnTimeChallengePressed.RemoveListener({this, &ChallengeSelectionMenuState::HandleTimeChallengeSelection});
    }
}

void ChallengeSelectionMenuState::HandleTimeChallengeSelection() {
    TransitionParentReported(MenuStateId::TimeChallengeSelectMenu);
}

void ChallengeSelectionMenuState::HandleTapChallengeSelection() {
    TransitionParentReported(MenuStateId::TapChallengeSelectMenu);
}

void ChallengeSelectionMenuState::OnLeaveState(int newState) {
    UnbindEvents();
    m_ChallengeSelectionPanel.Reset();
    BaseMenuState::OnLeaveState(newState);
}

void ChallengeSelectionMenuState::HandleBackPressed() {
    TransitionParentReported(MenuStateId::MainMenu);
}

void ChallengeSelectionMenuState::UnLoadUI() {
    // Only the handle goes; listeners still bound to the page can no longer be removed after this,
    // so UnbindEvents belongs before it.
    m_ChallengeSelectionPanel.Reset();
}

} // namespace Orvel
