/*
 * Tests coroutine routines that a component starts and the runtime resumes as frames pass. The
 * routines report through references to the test's local variables, which must therefore outlive
 * them. The cases cover when each step runs, waiting for frames, time or another routine, and the
 * ways a routine ends early.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// Empty on purpose: routines are started through a component, and any will do.
class RoutineOwner : public Component {};

Routine CountFrames(std::vector<int>& steps) {
    for (int i = 0; i < 3; ++i) {
        steps.push_back(i);
        co_await Wait::NextFrame();
    }
}

TEST(Routine, FirstStepRunsInsideStartThenOnePerFrame) {
    Runtime runtime;
    RoutineOwner& host = runtime.CreateObject("H").AddComponent<RoutineOwner>();
    std::vector<int> steps;
    RoutineHandle handle = host.StartRoutine(CountFrames(steps));
    EXPECT_EQ(steps, (std::vector<int>{0}));
    EXPECT_TRUE(handle.IsRunning());
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    // After recording 2 the routine is still waiting for a frame, so it takes a third step to
    // leave the loop and finish.
    runtime.Step(0.016f);
    EXPECT_FALSE(handle.IsRunning());
}

Routine WaitSeconds(int& done, double seconds) {
    co_await Wait::Seconds(seconds);
    ++done;
}

TEST(Routine, SecondsFollowGameTime) {
    Runtime runtime;
    RoutineOwner& host = runtime.CreateObject("H").AddComponent<RoutineOwner>();
    int done = 0;
    host.StartRoutine(WaitSeconds(done, 1.0));
    // 59 frames of 1/60 fall just short of one second; the 60th reaches it.
    for (int i = 0; i < 59; ++i) {
        runtime.Step(1.0f / 60);
    }
    EXPECT_EQ(done, 0);
    runtime.Step(1.0f / 60);
    EXPECT_EQ(done, 1);
}

Routine StopsItself(Component& owner, RoutineHandle& self, int& after) {
    co_await Wait::NextFrame();
    owner.StopRoutine(self);
    co_await Wait::NextFrame();
    ++after;
}

TEST(Routine, StoppingFromInsideEndsAtTheNextSuspension) {
    Runtime runtime;
    RoutineOwner& host = runtime.CreateObject("H").AddComponent<RoutineOwner>();
    int after = 0;
    RoutineHandle handle;
    // The routine takes the handle by reference because it is assigned only once StartRoutine
    // returns. The first wait in StopsItself puts off its use until then.
    handle = host.StartRoutine(StopsItself(host, handle, after));
    for (int i = 0; i < 4; ++i) {
        runtime.Step(0.016f);
    }
    EXPECT_EQ(after, 0);
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

Routine DestroysOwner(Object& object, int& after) {
    co_await Wait::NextFrame();
    object.Destroy();
    co_await Wait::NextFrame();
    ++after;
}

TEST(Routine, StopsWhenOwnerIsDeactivatedOrDestroyed) {
    Runtime runtime;
    Object& a = runtime.CreateObject("A");
    int after = 0;
    a.AddComponent<RoutineOwner>().StartRoutine(DestroysOwner(a, after));
    for (int i = 0; i < 3; ++i) {
        runtime.Step(0.016f);
    }
    EXPECT_EQ(after, 0);

    Object& b = runtime.CreateObject("B");
    std::vector<int> steps;
    RoutineHandle handle = b.AddComponent<RoutineOwner>().StartRoutine(CountFrames(steps));
    // Deactivation stops the routine at once, so only the value recorded inside StartRoutine
    // remains.
    b.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    runtime.Step(0.016f);
    EXPECT_EQ(steps.size(), 1u);
}

Routine Child(int& value) {
    co_await Wait::Frames(2);
    value = 7;
}

Routine Parent(Component& owner, int& value, bool& resumed) {
    RoutineHandle child = owner.StartRoutine(Child(value));
    co_await Wait::For(child);
    // Records whether the child had already written its value when the parent resumed, so a parent
    // woken too early would leave this false.
    resumed = value == 7;
}

TEST(Routine, WaitsForAnotherRoutine) {
    Runtime runtime;
    RoutineOwner& host = runtime.CreateObject("H").AddComponent<RoutineOwner>();
    int value = 0;
    bool resumed = false;
    host.StartRoutine(Parent(host, value, resumed));
    for (int i = 0; i < 4; ++i) {
        runtime.Step(0.016f);
    }
    EXPECT_TRUE(resumed);
}

} // namespace
} // namespace Engine
