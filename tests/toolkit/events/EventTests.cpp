/*
 * Pins down how an event treats its listeners: order, duplicates, changes during a call,
 * invoke-once listeners, destroyed receivers, equality of callbacks, allocation and concurrent
 * adding. Many of the tests register recorders that append tags to one shared record, which then
 * shows who was called and in what order. The global allocation functions are replaced for the
 * whole test program, but they count only while a flag is set.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Runtime.h"
#include "toolkit/events/Event.h"

namespace EventTestsAllocations {
// Atomic because operator new can run on any thread, including those started by the concurrency
// test.
std::atomic<bool> g_Counting{false};
std::atomic<int> g_Count{0};
} // namespace EventTestsAllocations

// Counts allocations while a test asks, to hold `Invoke` to its promise of allocating nothing.
void* operator new(std::size_t size) {
    if (EventTestsAllocations::g_Counting.load(std::memory_order_relaxed)) {
        EventTestsAllocations::g_Count.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc may return null for size 0, which would be mistaken for exhausted memory, so one byte
    // is requested instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
// The replacement pair is malloc and free on both sides; the compiler cannot see that through inlining.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The sized form needs replacing as well, so that memory from malloc goes back to free whichever
// form is called.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace ZarnTools {
namespace {

/// Appends its tag to a shared record when called.
struct Recorder {
    // Not owned; it has to outlive the recorder.
    std::vector<std::string>* record;
    std::string tag;
    void Hear() { record->push_back(tag); }
    void HearValue(int value) { record->push_back(tag + std::to_string(value)); }
};

// The recorders hold the address of this object's record, so a copy of the struct would still
// write into the original.
struct Listeners {
    std::vector<std::string> record;
    Recorder a{&record, "a"};
    Recorder b{&record, "b"};
    Recorder c{&record, "c"};
};

TEST(Event, DuplicatesAreCalledPerRegistrationAndRemovedOneAtATime) {
    Listeners l;
    Event<int> event;
    event.AddListener({&l.a, &Recorder::HearValue});
    event.AddListener({&l.b, &Recorder::HearValue});
    event.AddListener({&l.a, &Recorder::HearValue});
    event.Invoke(1);
    EXPECT_EQ(l.record, (std::vector<std::string>{"a1", "b1", "a1"}));
    // With a, b, a registered, only the last a is removed. The order a, b that remains tells this
    // apart from removing the first one, which would leave b, a.
    event.RemoveListener({&l.a, &Recorder::HearValue});
    event.RemoveListener({&l.c, &Recorder::HearValue}); // never added: nothing changes
    l.record.clear();
    event.Invoke(2);
    EXPECT_EQ(l.record, (std::vector<std::string>{"a2", "b2"})) << "the last equal callback goes";
}

TEST(Event, ChangesDuringInvokeHoldFromTheNextInvocation) {
    struct Case {
        const char* name;
        // A plain function pointer, so the changes capture nothing and work only on the event and
        // listeners handed to them.
        void (*change)(Event<>&, Listeners&);
        // The calls made by the invocation during which the change happens; the next field holds
        // those of the invocation after it.
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const std::vector<Case> cases{
        {"removes itself",
         [](Event<>& e, Listeners& l) {
             e.RemoveListener({&l.a, &Recorder::Hear});
         },
         {"x", "a", "b"},
         {"x", "b"}},
        {"removes a later listener",
         [](Event<>& e, Listeners& l) {
             e.RemoveListener({&l.b, &Recorder::Hear});
         },
         {"x", "a", "b"},
         {"x", "a"}},
        {"adds a listener",
         [](Event<>& e, Listeners& l) {
             e.AddListener({&l.c, &Recorder::Hear});
         },
         {"x", "a", "b"},
         {"x", "a", "b", "c"}},
        {"removes all", [](Event<>& e, Listeners&) { e.RemoveAllListeners(); }, {"x", "a", "b"}, {}},
    };
    for (const Case& c : cases) {
        Listeners l;
        Event<> event;
        bool changed = false;
        int key = 0;
        // Registered first, so a and b are still to be called when the change is made. That they
        // are called anyway, even after being removed, shows that a running invocation keeps its
        // list.
        event.AddListener(Callback<>::Lambda(&key, [&] {
            l.record.push_back("x");
            // Limits the change to the first invocation, so the second one only shows its result.
            if (!changed) {
                changed = true;
                c.change(event, l);
            }
        }));
        event.AddListener({&l.a, &Recorder::Hear});
        event.AddListener({&l.b, &Recorder::Hear});
        event.Invoke();
        EXPECT_EQ(l.record, c.first) << c.name;
        l.record.clear();
        event.Invoke();
        EXPECT_EQ(l.record, c.second) << c.name;
    }
}

TEST(Event, ForwardedEventIsRemovedByItsOwnInvoke) {
    Listeners l;
    Event<int> source;
    Event<int> forwarded;
    Event<int> other;
    forwarded.AddListener({&l.a, &Recorder::HearValue});
    // InvokeCallback yields a callback that invokes the forwarded event, so the value 7 travels
    // from source through forwarded to a.
    source.AddListener(forwarded.InvokeCallback());
    source.Invoke(7);
    EXPECT_EQ(l.record, (std::vector<std::string>{"a7"}));
    source.RemoveListener(other.InvokeCallback());
    EXPECT_EQ(source.ListenerCount(), 1u) << "another event's Invoke is not equal";
    // A newly made callback is enough for removal, because two of them for the same event are
    // equal.
    source.RemoveListener(forwarded.InvokeCallback());
    EXPECT_EQ(source.ListenerCount(), 0u);
}

TEST(Event, InvokeOnceListenersAreSweptAfterTheirCall) {
    Listeners l;
    Recorder d{&l.record, "d"};
    Event<> event;
    // The invoke-once listeners sit next to each other at the front and alone at the end, with a
    // lasting one between them, so the sweep must neither skip a neighbour nor take c.
    event.AddListener({&l.a, &Recorder::Hear}, true);
    event.AddListener({&l.b, &Recorder::Hear}, true);
    event.AddListener({&l.c, &Recorder::Hear});
    event.AddListener({&d, &Recorder::Hear}, true);
    event.Invoke();
    EXPECT_EQ(l.record, (std::vector<std::string>{"a", "b", "c", "d"}));
    l.record.clear();
    event.Invoke();
    EXPECT_EQ(l.record, (std::vector<std::string>{"c"}));
}

TEST(Event, InvokeOnceListenerAddedDuringInvokeIsSweptBeforeItRuns) {
    Listeners l;
    Event<> event;
    int key = 0;
    // The first Invoke runs this lambda, which adds a; the sweep then removes both, so the second
    // Invoke has nobody to call.
    event.AddListener(Callback<>::Lambda(&key, [&] { event.AddListener({&l.a, &Recorder::Hear}, true); }), true);
    event.Invoke();
    event.Invoke();
    EXPECT_TRUE(l.record.empty()) << "the sweep takes every invoke-once pair present after the calls";
}

/// A component that listens, to check that a destroyed receiver is skipped.
class ListeningComponent : public Engine::Component {
public:
    int heard = 0;
    void Hear() { ++heard; }
};

TEST(Event, ListenerOfDestroyedReceiverIsSkipped) {
    Engine::Runtime runtime;
    Engine::Object& object = runtime.CreateObject("Listener");
    auto& listener = object.AddComponent<ListeningComponent>();
    Event<> event;
    event.AddListener({&listener, &ListeningComponent::Hear});
    int keyedCalls = 0;
    // Covers the other kind of receiver: a lambda has no object of its own, so its key decides
    // whether it may still be called.
    event.AddListener(Callback<>::Lambda(&object, [&keyedCalls] { ++keyedCalls; }));
    event.Invoke();
    EXPECT_EQ(listener.heard, 1);
    object.Destroy();
    // Destruction is carried out by this step.
    runtime.Step(1.0f / 60);
    event.Invoke(); // must not touch the destroyed component
    // Only the outside counter is checked, because listener now refers to a destroyed component
    // and must not be read.
    EXPECT_EQ(keyedCalls, 1) << "a lambda keyed by a destroyed object is skipped too";
}

TEST(Event, CallbacksCompareByReceiverAndOperation) {
    Listeners l;
    int key = 0;
    int otherKey = 0;
    // Shared by all the lambda cases, so only key and tag can make two callbacks differ.
    auto noop = [](int) {
    };
    struct Case {
        const char* name;
        Callback<int> left;
        Callback<int> right;
        bool equal;
    };
    const std::vector<Case> cases{
        {"same member, same receiver", {&l.a, &Recorder::HearValue}, {&l.a, &Recorder::HearValue}, true},
        {"same member, other receiver", {&l.a, &Recorder::HearValue}, {&l.b, &Recorder::HearValue}, false},
        {"lambda, same key and tag", Callback<int>::Lambda(&key, noop), Callback<int>::Lambda(&key, noop), true},
        {"lambda, other tag", Callback<int>::Lambda(&key, noop, 1), Callback<int>::Lambda(&key, noop, 2), false},
        {"lambda, other key", Callback<int>::Lambda(&key, noop), Callback<int>::Lambda(&otherKey, noop), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
    }
}

TEST(Event, InvokeNeitherCopiesNorAllocates) {
    Listeners l;
    Event<const std::string&, int> event;
    int key = 0;
    std::size_t total = 0;
    event.AddListener(Callback<const std::string&, int>::Lambda(
        &key, [&](const std::string& s, int n) { total += s.size() + static_cast<std::size_t>(n); }));
    Event<> plain;
    plain.AddListener({&l.a, &Recorder::Hear});
    // Room is made beforehand, since growing the record while counting would be charged to Invoke.
    l.record.reserve(4);
    // A copy of a text this long would have to allocate, so the counter catches copies too.
    const std::string text = "a text long enough to defeat any small-string buffer";
    EventTestsAllocations::g_Count = 0;
    // Counting covers just the two calls below and ends before the checks, whose own allocations
    // must not be included.
    EventTestsAllocations::g_Counting = true;
    event.Invoke(text, 1);
    plain.Invoke();
    EventTestsAllocations::g_Counting = false;
    EXPECT_EQ(total, text.size() + 1);
    EXPECT_EQ(EventTestsAllocations::g_Count.load(), 0);
}

TEST(Event, ConcurrentAddsLoseNothing) {
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 200;
    Event<int> event;
    // Sized once before the threads start, so the addresses used as keys stay valid.
    std::vector<int> keys(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&event, &keys, t] {
            for (int i = 0; i < PER_THREAD; ++i) {
                // Each thread has its own key and uses i as the tag, which makes all 800 callbacks
                // different from one another.
                event.AddListener(Callback<int>::Lambda(
                    &keys[t], [](int) {}, static_cast<std::uintptr_t>(i)));
            }
        });
    }
    // Every thread has to finish before the listeners are counted and before the locals it refers
    // to go away.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(event.ListenerCount(), static_cast<std::size_t>(THREADS * PER_THREAD));
}

} // namespace
} // namespace ZarnTools
