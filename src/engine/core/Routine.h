#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class RoutineState;
class Component;

/// Memory for routines and their states. Routines start and end all the time (an effect's wait, a fade), so the
/// blocks of ended ones are kept for the next of the same size instead of going back to the system.
namespace RoutineMemory {
void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;
} // namespace RoutineMemory

/// What a suspended routine waits for before its next step.
struct RoutineWait {
    enum class Kind { NextFrame, Frames, Seconds, RealSeconds, Until, EndOfFrame, Routine };
    Kind kind = Kind::NextFrame;
    int frames = 1;
    double seconds = 0;
    std::function<bool()> predicate;
    Handle<RoutineState> child;
};

/// The result type of a routine: a C++ coroutine that the runtime resumes across frames.
/// `co_await Wait::Seconds(1.5f);` and the other waits suspend it.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        static void* operator new(std::size_t size) { return RoutineMemory::Take(size); }
        static void operator delete(void* block, std::size_t size) noexcept { RoutineMemory::Give(block, size); }
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(CoroutineHandle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    CoroutineHandle Release() { return std::exchange(m_Handle, {}); }
    bool IsValid() const { return static_cast<bool>(m_Handle); }

private:
    void Reset() {
        if (m_Handle) {
            m_Handle.destroy();
            m_Handle = {};
        }
    }
    CoroutineHandle m_Handle;
};

/// One running routine, as the scheduler keeps it. Handles to it read as empty once it ends.
class RoutineState final : public Handleable {
public:
    ~RoutineState() override;

    static void* operator new(std::size_t size) { return RoutineMemory::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { RoutineMemory::Give(block, size); }

    /// True once the routine has ended or was stopped.
    bool IsFinished() const { return m_Stopped || !m_Coroutine || m_Coroutine.done(); }

private:
    friend class RoutineScheduler;

    Routine::CoroutineHandle m_Coroutine;
    Handle<Component> m_Owner;
    bool m_HasOwner = false;
    bool m_Running = false;
    bool m_Stopped = false;
    std::int64_t m_LastStepFrame = -1;
};

/// Refers to a running routine; stopping through it is safe at any time, also from inside the routine.
struct RoutineHandle {
    Handle<RoutineState> state;

    bool IsRunning() const { return state && !state->IsFinished(); }
    explicit operator bool() const { return IsRunning(); }
};

namespace Wait {

struct Awaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline Awaiter NextFrame() {
    return {RoutineWait{}};
}
inline Awaiter Frames(int count) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frames;
    w.frames = count < 1 ? 1 : count;
    return {std::move(w)};
}
/// Seconds of game time (scaled).
inline Awaiter Seconds(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    w.seconds = seconds;
    return {std::move(w)};
}
/// Seconds of unscaled time.
inline Awaiter RealSeconds(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.seconds = seconds;
    return {std::move(w)};
}
inline Awaiter Until(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}
inline Awaiter While(std::function<bool()> predicate) {
    return Until([p = std::move(predicate)] { return !p(); });
}
/// Resumes after this frame has been drawn.
inline Awaiter EndOfFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(w)};
}
/// Resumes once another routine has ended (at once when it already has).
inline Awaiter For(const RoutineHandle& routine) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Routine;
    w.child = routine.state;
    return {std::move(w)};
}

} // namespace Wait

/// Runs the routines of one runtime. Routines stop when their owner is deactivated or destroyed.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts a routine, running its first step now. The owner may be null for routines of no component.
    RoutineHandle Start(Routine routine, Component* owner, std::int64_t frame);
    void Stop(RoutineHandle& handle);
    void StopOwnedBy(const Component& owner);
    void StopAll();

    /// One pass of the frame's routine step.
    void RunFrame(std::int64_t frame, float deltaTime, float unscaledDeltaTime);
    /// Resumes the routines that wait for the end of the frame.
    void RunEndOfFrame(std::int64_t frame);

    std::size_t Count() const { return m_Routines.size(); }

private:
    bool Step(RoutineState& state, std::int64_t frame);
    bool IsReady(RoutineState& state, std::int64_t frame, float dt, float unscaledDt);
    void Sweep();

    std::vector<std::unique_ptr<RoutineState>> m_Routines;
    std::vector<RoutineState*> m_Pass;
    int m_Depth = 0;
};

} // namespace Engine
