#include "toolkit/fsm/FiniteStateMachine.h"

#include <stdexcept>
#include <string>

#include "platform/log/Log.h"
#include "toolkit/core/Statics.h"

namespace ZarnTools {

IBaseState& FiniteStateMachine::AddState(std::unique_ptr<IBaseState> state) {
    const int id = state->GetStateId();
    if (m_StateMap.contains(id)) {
        throw std::logic_error("FSM: a state is already registered under id " + std::to_string(id));
    }
    state->SetParent(this);
    IBaseState& ref = *state;
    m_StateMap.emplace(id, std::move(state));
    return ref;
}

void FiniteStateMachine::TransitionTo(int nextStateId) {
    if (m_CurrentState != nullptr && m_CurrentState->GetStateId() == nextStateId) {
        Log::Error("FSM ERROR: ReEnter the same state !");
        return;
    }
    Log::Info("FSM : Transition to {}", nextStateId);
    IBaseState* target = nullptr;
    if (nextStateId != INVALID_STATE) {
        target = FindState(nextStateId);
        if (target == nullptr) {
            TransitionTo(INVALID_STATE);
        }
    }
    IBaseState* old = m_CurrentState;
    m_CurrentState = target;
    m_PrevState = old;
    if (old != nullptr) {
        old->OnLeaveState(nextStateId);
    }
    if (target != nullptr) {
        target->OnEnterState(old != nullptr ? old->GetStateId() : INVALID_STATE);
    }
    OnStateChanged.Invoke(nextStateId);
}

void FiniteStateMachine::Update() {
    if (m_CurrentState != nullptr) {
        m_CurrentState->OnUpdate();
    }
}

IBaseState* FiniteStateMachine::FindState(int stateId) const {
    const auto it = m_StateMap.find(stateId);
    return it != m_StateMap.end() ? it->second.get() : nullptr;
}

std::unique_ptr<IBaseState> FiniteStateMachine::RemoveState(IBaseState& state) {
    if (state.GetStateId() == INVALID_STATE) {
        Log::Error("FSM ERROR: Invalid state is not allowed for a real state");
        return nullptr;
    }
    const auto it = m_StateMap.find(state.GetStateId());
    if (it == m_StateMap.end() || it->second.get() != &state) {
        Log::Error("FSM ERROR: Impossible to delete state {} ({}). It was not on the list of states",
                   ReadableTypeName(typeid(state)), state.GetStateId());
        return nullptr;
    }
    std::unique_ptr<IBaseState> owned = std::move(it->second);
    m_StateMap.erase(it);
    owned->SetParent(nullptr);
    if (m_CurrentState == owned.get()) {
        m_CurrentState = nullptr;
    }
    if (m_PrevState == owned.get()) {
        m_PrevState = nullptr;
    }
    return owned;
}

void FiniteStateMachine::Start(IBaseState& state) {
    if (FindState(state.GetStateId()) == &state) {
        m_CurrentState = &state;
    }
    if (m_CurrentState != nullptr) {
        m_CurrentState->OnEnterState(INVALID_STATE);
    }
}

void FiniteStateMachine::Copy(const FiniteStateMachine& other) {
    m_CurrentState = other.m_CurrentState;
    m_PrevState = other.m_PrevState;
}

} // namespace ZarnTools
