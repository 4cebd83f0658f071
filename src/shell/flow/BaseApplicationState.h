#pragma once

#include <memory>

#include "shell/flow/ApplicationStateId.h"
#include "toolkit/fsm/FiniteStateMachine.h"

namespace Orvel {

/// Base of the application states: it logs entering and leaving, keeps the active flag and runs a sub-machine
/// of its own (which the application states leave empty).
class BaseApplicationState : public ZarnTools::IBaseState {
public:
    explicit BaseApplicationState(ApplicationStateId stateId);

    int GetStateId() const override { return m_StateId; }
    void SetStateId(int stateId) override { m_StateId = stateId; }
    bool IsActive() const override { return m_IsActiveState; }
    ZarnTools::FiniteStateMachine* GetParent() const override { return m_Parent; }
    void SetParent(ZarnTools::FiniteStateMachine* parent) override { m_Parent = parent; }
    ZarnTools::FiniteStateMachine* GetSubStateMachine() const override { return m_SubStateMachine; }
    void SetSubStateMachine(ZarnTools::FiniteStateMachine* machine) override { m_SubStateMachine = machine; }

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;
    void OnUpdate() override;

protected:
    /// Moves the machine that holds this state.
    void TransitionParent(ApplicationStateId next);

private:
    int m_StateId;
    bool m_IsActiveState = false;
    ZarnTools::FiniteStateMachine* m_Parent = nullptr;
    std::unique_ptr<ZarnTools::FiniteStateMachine> m_OwnSubStateMachine;
    ZarnTools::FiniteStateMachine* m_SubStateMachine = nullptr;
};

} // namespace Orvel
