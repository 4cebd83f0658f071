/*
 * Gives application states their shared enter, leave and update steps; a derived state that
 * overrides one has to call the base version to keep the active flag right.
 */
#include "shell/flow/BaseApplicationState.h"

#include "platform/log/Log.h"

namespace Orvel {

// The used pointer starts at the owned machine; SetSubStateMachine redirects only the pointer, and
// the owned machine lives on.
BaseApplicationState::BaseApplicationState(ApplicationStateId stateId)
    : m_StateId(StateNumber(stateId)), m_OwnSubStateMachine(std::make_unique<ZarnTools::FiniteStateMachine>()),
      m_SubStateMachine(m_OwnSubStateMachine.get()) {
}

void BaseApplicationState::OnEnterState(int /*prevState*/) {
    Log::Info("EnterState : {}", ApplicationStateName(m_StateId));
    m_IsActiveState = true;
}

void BaseApplicationState::OnLeaveState(int /*newState*/) {
    Log::Info("OnLeaveState : {}", ApplicationStateName(m_StateId));
    m_IsActiveState = false;
}

void BaseApplicationState::OnUpdate() {
    if (m_SubStateMachine != nullptr) {
        m_SubStateMachine->Update();
    }
}

void BaseApplicationState::TransitionParent(ApplicationStateId next) {
    // A state not yet added to a machine has no parent, and the request is dropped.
    if (m_Parent != nullptr) {
        m_Parent->TransitionTo(StateNumber(next));
    }
}

} // namespace Orvel
