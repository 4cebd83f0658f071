/*
 * Feeds a timer fixed time steps by hand and checks when its completion callback fires, and what
 * Reset and Clear each undo.
 */
#include <gtest/gtest.h>

#include "toolkit/timer/Timer.h"

namespace ToolkitTests {

constexpr float TIMER_SECONDS = 3.0f;
constexpr float STEP = 1.0f;

TEST(Timer, CompletesOnceStrictlyAfterItsTimeAndStaysSilentUntilReset) {
    ZarnTools::Timer timer(TIMER_SECONDS);
    int completions = 0;
    timer.OnComplete.AddListener(ZarnTools::Callback<>::Lambda(&timer, [&completions] { ++completions; }));
    timer.Start();
    // The time reaches 1, 2 and 3 without completing; only the fourth tick, at 4.0, goes past 3.0.
    for (int tick = 1; tick <= 3; ++tick) {
        timer.Tick(STEP);
        EXPECT_EQ(completions, 0) << "tick " << tick << ": 3.0 is not over 3.0";
    }
    timer.Tick(STEP);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer.IsStarted());
    timer.Tick(STEP);
    EXPECT_EQ(timer.CurrentTime(), 4.0f) << "a stopped timer does not count";
    timer.Start();
    timer.Tick(STEP);
    EXPECT_EQ(completions, 1) << "a completed timer stays silent until Reset";
    timer.Reset();
    timer.Start();
    timer.Tick(TIMER_SECONDS + STEP);
    EXPECT_EQ(completions, 2);
}

TEST(Timer, RestartFromInsideTheCompletionIsUndoneAndClearRemovesOnlyListeners) {
    ZarnTools::Timer timer(TIMER_SECONDS);
    timer.OnComplete.AddListener(ZarnTools::Callback<>::Lambda(&timer, [&timer] {
        timer.Reset();
        timer.Start();
    }));
    timer.Start();
    timer.Tick(TIMER_SECONDS + STEP);
    // The listener's Start does not last: the timer ends stopped and completed once the callback
    // has returned, while the zeroed time from its Reset stays.
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_TRUE(timer.IsCompleted());
    timer.Clear();
    EXPECT_EQ(timer.OnComplete.ListenerCount(), 0u);
    EXPECT_TRUE(timer.IsCompleted());
    // The tick alone would have left 4.0 here.
    EXPECT_EQ(timer.CurrentTime(), 0.0f) << "the listener's Reset did run";
}

} // namespace ToolkitTests
