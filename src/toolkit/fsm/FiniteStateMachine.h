#pragma once

#include <map>
#include <memory>

#include "toolkit/events/Event.h"
#include "toolkit/fsm/IBaseState.h"

namespace ZarnTools {

/// The integer-keyed state machine of the application, the hub menus and each state's own sub-machine.
/// It owns its states. A transition started inside another's enter or leave step runs to its end at once.
class FiniteStateMachine {
public:
    static constexpr int INVALID_STATE = -1;

    /// Raised with the target id after every transition.
    Event<int> OnStateChanged;

    FiniteStateMachine() = default;
    FiniteStateMachine(const FiniteStateMachine&) = delete;
    FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;

    /// Registers a state under its id and makes this machine its parent. A second state under an id already
    /// present is a programming error: `std::logic_error`.
    IBaseState& AddState(std::unique_ptr<IBaseState> state);
    template <class S, class... A> S& AddState(A&&... args) {
        auto state = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *state;
        AddState(std::move(state));
        return ref;
    }

    void TransitionTo(int nextStateId);
    /// One frame's work of the current state.
    void Update();
    IBaseState* FindState(int stateId) const;
    IBaseState* CurrentState() const { return m_CurrentState; }
    IBaseState* GetCurrentState() const { return m_CurrentState; }
    IBaseState* PreviousState() const { return m_PrevState; }

    /// Unregisters a state and hands it back; null (with an error line) when it was not registered.
    /// A removed state that was current or previous is forgotten there too.
    std::unique_ptr<IBaseState> RemoveState(IBaseState& state);
    /// Forgets the current state without leaving it.
    void ResetCurrentState() { m_CurrentState = nullptr; }
    /// Makes a registered state current and enters it as if from no state (-1), without leaving any state.
    void Start(IBaseState& state);
    /// Takes over the current and previous states of another machine, which keeps owning them.
    void Copy(const FiniteStateMachine& other);

private:
    std::map<int, std::unique_ptr<IBaseState>> m_StateMap;
    IBaseState* m_CurrentState = nullptr;
    IBaseState* m_PrevState = nullptr;
};

} // namespace ZarnTools
