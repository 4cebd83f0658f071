#pragma once

namespace ZarnTools {

class FiniteStateMachine;

/// A state of a `FiniteStateMachine`, known by an integer id.
class IBaseState {
public:
    virtual ~IBaseState() = default;

    virtual int GetStateId() const = 0;
    virtual void SetStateId(int stateId) = 0;
    /// True between the state's enter and leave.
    virtual bool IsActive() const = 0;
    /// The machine that holds the state.
    virtual FiniteStateMachine* GetParent() const = 0;
    virtual void SetParent(FiniteStateMachine* parent) = 0;
    /// A machine of the state's own, which the state runs itself; not owned through this interface.
    virtual FiniteStateMachine* GetSubStateMachine() const = 0;
    virtual void SetSubStateMachine(FiniteStateMachine* machine) = 0;

    /// The state becomes current; `prevState` is the id of the state left, or -1.
    virtual void OnEnterState(int prevState) = 0;
    /// The state stops being current; `newState` is the id being entered, or -1.
    virtual void OnLeaveState(int newState) = 0;
    virtual void OnUpdate() = 0;
};

} // namespace ZarnTools
