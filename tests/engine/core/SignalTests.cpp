/*
 * Checks that a signal copes with changes made from inside its own call: listeners that leave or
 * join, receivers that were destroyed, and the signal itself being deleted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"

namespace Engine {
namespace {

TEST(Signal, ListenersMayChangeTheListWhileItIsCalled) {
    Signal<int> signal;
    std::vector<std::string> calls;
    // Declared ahead of Connect because the listener needs its own id, known only after Connect
    // returns.
    Signal<int>::ConnectionId first = 0;
    first = signal.Connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        signal.Disconnect(first);
        // The listener still uses its captures after disconnecting itself, so the signal must keep
        // it alive until it returns.
        signal.Connect([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    const auto second = signal.Connect([&](int v) { calls.push_back("second " + std::to_string(v)); });
    signal.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"})) << "one added during a call waits";
    calls.clear();
    EXPECT_TRUE(signal.Disconnect(second));
    EXPECT_FALSE(signal.Disconnect(second));
    signal.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"added 2"}));
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(Signal, AListenerWhoseReceiverIsGoneIsSkipped) {
    Runtime runtime;
    Object& receiver = runtime.CreateObject("Receiver");
    Signal<> signal;
    int calls = 0;
    signal.Connect(receiver, [&] { ++calls; });
    signal.Invoke();
    receiver.Destroy();
    runtime.Step(0.016f);
    signal.Invoke();
    EXPECT_EQ(calls, 1);
    // A listener whose receiver is gone is dropped from the list, not just passed over.
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST(Signal, TheOwnerMayBeDestroyedDuringTheCall) {
    struct Owner {
        Signal<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    // Deletes the signal while Invoke is still running on it.
    owner->changed.Connect([&] { owner.reset(); });
    owner->changed.Connect([&] { ++after; });
    owner->changed.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0) << "a destroyed signal calls no one more";
}

} // namespace
} // namespace Engine
