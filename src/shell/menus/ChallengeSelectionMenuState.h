#pragma once

#include "shell/menus/BaseMenuState.h"

namespace Orvel {

class UIChallengeSelectionPanel;

/// The carousel's challenge page: its two buttons lead to the time and the tap challenge's level menus.
class ChallengeSelectionMenuState final : public BaseMenuState {
public:
    ChallengeSelectionMenuState() : BaseMenuState(MenuStateId::ChallengeSelectionMenu) {}
    ~ChallengeSelectionMenuState() override;

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;
    void LoadUI() override;

    /// Back to the main menu; nothing calls it.
    void HandleBackPressed();
    /// Forgets the page; nothing calls it.
    void UnLoadUI();

private:
    void BindEvents();
    void UnbindEvents();
    void HandleTimeChallengeSelection();
    void HandleTapChallengeSelection();

    Engine::Handle<UIChallengeSelectionPanel> m_ChallengeSelectionPanel;
};

} // namespace Orvel
