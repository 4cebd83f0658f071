/*
 * Drives a finite state machine through three recording states with ids 0, 1 and 2, and checks the
 * exact order of its calls. The states' enter and leave hooks and the machine's change listener
 * all append to one shared log, so the order of the strings is the order of the calls. A test
 * first brings the machine to its starting state, then clears the log, and only then makes the
 * transition it wants to judge. The id -1 stands for no state throughout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "toolkit/fsm/FiniteStateMachine.h"

namespace ToolkitTests {

/// A state that records its enter and leave calls, and what the machine's current state was meanwhile.
class RecordingState final : public ZarnTools::IBaseState {
public:
    RecordingState(int id, std::vector<std::string>& log) : m_Id(id), m_Log(log) {}

    int GetStateId() const override { return m_Id; }
    void SetStateId(int stateId) override { m_Id = stateId; }
    bool IsActive() const override { return m_Active; }
    ZarnTools::FiniteStateMachine* GetParent() const override { return m_Parent; }
    void SetParent(ZarnTools::FiniteStateMachine* parent) override { m_Parent = parent; }
    ZarnTools::FiniteStateMachine* GetSubStateMachine() const override { return nullptr; }
    void SetSubStateMachine(ZarnTools::FiniteStateMachine*) override {}

    void OnEnterState(int prevState) override {
        m_Active = true;
        m_Log.push_back("enter " + std::to_string(m_Id) + " from " + std::to_string(prevState));
        // The hook runs after the entry line is logged, so whatever a nested transition logs comes
        // after this state's own "enter" line.
        if (onEnter) {
            onEnter();
        }
    }
    // The current state is read during the leave call to show that the machine has already
    // switched by then: going from 0 to 1 logs "leave 0 to 1 (current 1)". The parent is used
    // without a null check, so a state must belong to a machine when it is left.
    void OnLeaveState(int newState) override {
        m_Active = false;
        const auto* current = m_Parent->CurrentState();
        m_Log.push_back("leave " + std::to_string(m_Id) + " to " + std::to_string(newState) + " (current " +
                        (current != nullptr ? std::to_string(current->GetStateId()) : std::string("none")) + ")");
    }
    void OnUpdate() override { m_Log.push_back("update " + std::to_string(m_Id)); }

    std::function<void()> onEnter;

private:
    int m_Id;
    std::vector<std::string>& m_Log;
    bool m_Active = false;
    ZarnTools::FiniteStateMachine* m_Parent = nullptr;
};

// The log is declared before the machine, so it is built earlier and destroyed later than the
// states that hold a reference to it. The ids are added in ascending order, which makes states[n]
// the state with id n.
class FiniteStateMachineTest : public ::testing::Test {
protected:
    FiniteStateMachineTest() {
        for (int id : {0, 1, 2}) {
            states.push_back(&machine.AddState<RecordingState>(id, log));
        }
        machine.OnStateChanged.AddListener(
            ZarnTools::Callback<int>::Lambda(this, [this](int id) { log.push_back("changed " + std::to_string(id)); }));
    }

    std::vector<std::string> log;
    ZarnTools::FiniteStateMachine machine;
    std::vector<RecordingState*> states;
};

TEST_F(FiniteStateMachineTest, TransitionsLeaveEnterAndAnnounce) {
    struct Case {
        const char* name;
        int from;
        int to;
        std::vector<std::string> expected;
        int currentAfter;
    };
    // An unregistered id such as 6 ends in no state: state 0 is told it leaves for -1, and
    // listeners hear -1 first and then the requested 6.
    const std::vector<Case> cases{
        {"registered to registered", 0, 1, {"leave 0 to 1 (current 1)", "enter 1 from 0", "changed 1"}, 1},
        {"to no state", 2, -1, {"leave 2 to -1 (current none)", "changed -1"}, -1},
        {"to an unregistered id", 0, 6, {"leave 0 to -1 (current none)", "changed -1", "changed 6"}, -1},
    };
    for (const Case& c : cases) {
        // Passing through -1 makes each case independent of where the previous one ended, since
        // entering the state that is already current would be refused. The log is cleared
        // afterwards, so these preparing steps don't show up in the comparison.
        machine.TransitionTo(-1);
        machine.TransitionTo(c.from);
        log.clear();
        machine.TransitionTo(c.to);
        EXPECT_EQ(log, c.expected) << c.name;
        const auto* current = machine.CurrentState();
        EXPECT_EQ(current != nullptr ? current->GetStateId() : -1, c.currentAfter) << c.name;
    }
}

TEST_F(FiniteStateMachineTest, ReenteringTheCurrentStateIsRefused) {
    machine.TransitionTo(1);
    log.clear();
    Log::Capture capture;
    machine.TransitionTo(1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains("FSM ERROR: ReEnter the same state !"));
    machine.TransitionTo(-1);
    log.clear();
    machine.TransitionTo(-1);
    EXPECT_EQ(log, (std::vector<std::string>{"changed -1"})) << "no state to no state is allowed";
}

// State 1 asks for state 2 while its own entry is still running. The inner transition finishes
// completely before the outer one announces itself, so listeners hear 2 and then 1 although the
// machine ends in 2.
TEST_F(FiniteStateMachineTest, TransitionFromInsideEnterRunsNestedToItsEnd) {
    states[1]->onEnter = [this] {
        machine.TransitionTo(2);
    };
    machine.TransitionTo(0);
    log.clear();
    machine.TransitionTo(1);
    EXPECT_EQ(log, (std::vector<std::string>{"leave 0 to 1 (current 1)", "enter 1 from 0", "leave 1 to 2 (current 2)",
                                             "enter 2 from 1", "changed 2", "changed 1"}));
    EXPECT_EQ(machine.CurrentState(), states[2]);
}

TEST_F(FiniteStateMachineTest, RegistrationRules) {
    EXPECT_EQ(states[0]->GetParent(), &machine);
    EXPECT_THROW(machine.AddState<RecordingState>(1, log), std::logic_error);
    machine.TransitionTo(2);
    Log::Capture capture;
    // State 2 is current when it is removed, so removal has to clear the current state as well as
    // the parent link and the lookup by id. A second removal of the same state finds nothing and
    // returns null.
    auto removed = machine.RemoveState(*states[2]);
    EXPECT_NE(removed, nullptr);
    EXPECT_EQ(removed->GetParent(), nullptr);
    EXPECT_EQ(machine.FindState(2), nullptr);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.RemoveState(*removed), nullptr);
    EXPECT_TRUE(capture.Contains("It was not on the list of states"));
    // The id -1 is reserved for no state, so this is refused with its own message and not with the
    // one for a state missing from the list.
    RecordingState invalid(-1, log);
    EXPECT_EQ(machine.RemoveState(invalid), nullptr);
    EXPECT_TRUE(capture.Contains("FSM ERROR: Invalid state is not allowed for a real state"));
}

} // namespace ToolkitTests
