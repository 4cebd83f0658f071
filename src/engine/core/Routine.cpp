/*
 * Runs coroutines across frames and recycles the memory they live in. Start takes over a
 * coroutine, steps it once and lists it; RunFrame resumes those that IsReady lets through, and
 * RunEndOfFrame those that wait for the end of the frame. Finished states stay listed until Sweep,
 * which erases only while m_Depth is zero, so code that walks the list or resumes a routine raises
 * m_Depth first.
 */
#include "engine/core/Routine.h"

#include <array>
#include <new>

#include "engine/core/Component.h"

namespace Engine {

namespace RoutineTiming {
// Slack for rounding: Seconds(0.7) with a step of 0.7f leaves about 0.00000001, which counts as
// over instead of costing another frame.
constexpr double SECONDS_EPSILON = 1e-6;
}

namespace RoutineMemory {
namespace {

constexpr std::size_t ROUTINE_BLOCK_STEP = 64;
constexpr std::size_t ROUTINE_BLOCK_CLASSES = 32;
constexpr std::size_t ROUTINE_BLOCKS_KEPT = 64;

/// Kept blocks by size class (multiples of the step). Routines run on the thread of their runtime, so each
/// thread keeps its own; when the thread ends, its blocks go back and later ones are not kept.
struct RoutineBlockPool {
    std::array<std::vector<void*>, ROUTINE_BLOCK_CLASSES> kept;
    RoutineBlockPool();
    ~RoutineBlockPool();
};

/// Plain, so that it still reads false after the pool of an ending thread is gone.
thread_local bool g_RoutineBlocksOpen = true;

/// Room for every block kept, so that a routine ending on a still frame gives its block back without taking memory.
RoutineBlockPool::RoutineBlockPool() {
    for (auto& blocks : kept) {
        blocks.reserve(ROUTINE_BLOCKS_KEPT);
    }
}

RoutineBlockPool::~RoutineBlockPool() {
    // Closed first, so that a later Give on this thread deletes its block instead of putting it in
    // a dead pool.
    g_RoutineBlocksOpen = false;
    for (auto& blocks : kept) {
        for (void* block : blocks) {
            ::operator delete(block);
        }
        blocks.clear();
    }
}

thread_local RoutineBlockPool g_RoutineBlocks;

/// Under the address sanitizer every routine takes fresh memory, so that a routine used after its end is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ROUTINE_BLOCKS_REUSED = false;
#else
constexpr bool ROUTINE_BLOCKS_REUSED = true;
#endif

std::size_t RoutineBlockClass(std::size_t size) {
    // Rounds up: 64 bytes give class 1, 65 give class 2. Sizes above 1984 reach class 32 and are
    // not pooled.
    return (size + ROUTINE_BLOCK_STEP - 1) / ROUTINE_BLOCK_STEP;
}

} // namespace

void* Take(std::size_t size) {
    const std::size_t sizeClass = RoutineBlockClass(size);
    if (!ROUTINE_BLOCKS_REUSED || sizeClass >= ROUTINE_BLOCK_CLASSES) {
        return ::operator new(size);
    }
    if (auto& blocks = g_RoutineBlocks.kept[sizeClass]; g_RoutineBlocksOpen && !blocks.empty()) {
        void* block = blocks.back();
        blocks.pop_back();
        return block;
    }
    // The full class size is allocated, because the block may later serve any request of its
    // class: one taken for 70 bytes is 128 long and can return for 120.
    return ::operator new(sizeClass* ROUTINE_BLOCK_STEP);
}

// The size must be the one passed to Take, since it alone picks the list for the block. A block
// that finds its list full is deleted.
void Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    const std::size_t sizeClass = RoutineBlockClass(size);
    if (ROUTINE_BLOCKS_REUSED && sizeClass < ROUTINE_BLOCK_CLASSES && g_RoutineBlocksOpen) {
        auto& blocks = g_RoutineBlocks.kept[sizeClass];
        if (blocks.size() < ROUTINE_BLOCKS_KEPT) {
            try {
                blocks.push_back(block);
                return;
            } catch (...) {
            }
        }
    }
    ::operator delete(block);
}

} // namespace RoutineMemory

RoutineState::~RoutineState() {
    if (m_Coroutine) {
        m_Coroutine.destroy();
    }
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, std::int64_t frame) {
    if (!routine.IsValid()) {
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->m_Coroutine = routine.Release();
    state->m_HasOwner = owner != nullptr;
    state->m_Owner = owner;
    RoutineState& ref = *state;
    // Listed before the first step, so that the routine can be stopped while it runs. The state is
    // on the heap, so ref stays valid when nested starts grow the vector.
    m_Routines.push_back(std::move(state));
    RoutineHandle handle{Handle<RoutineState>(ref)};
    ++m_Depth;
    try {
        Step(ref, frame);
    } catch (...) {
        --m_Depth;
        Sweep();
        throw;
    }
    --m_Depth;
    Sweep();
    if (!handle.IsRunning()) {
        return {};
    }
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle& handle) {
    if (RoutineState* state = handle.state.Get()) {
        state->m_Stopped = true;
        // A coroutine must not be destroyed while it executes. One that stops itself is only
        // marked here, runs on to its next suspension and is then destroyed by Step.
        if (!state->m_Running && state->m_Coroutine) {
            state->m_Coroutine.destroy();
            state->m_Coroutine = {};
        }
    }
    handle.state.Reset();
    Sweep();
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
    for (auto& state : m_Routines) {
        if (state->m_HasOwner && state->m_Owner == &owner) {
            RoutineHandle handle{Handle<RoutineState>(*state)};
            ++m_Depth;
            Stop(handle);
            --m_Depth;
        }
    }
    Sweep();
}

void RoutineScheduler::StopAll() {
    ++m_Depth;
    for (auto& state : m_Routines) {
        RoutineHandle handle{Handle<RoutineState>(*state)};
        Stop(handle);
    }
    --m_Depth;
    Sweep();
}

bool RoutineScheduler::IsReady(RoutineState& state, std::int64_t frame, float dt, float unscaledDt) {
    RoutineWait& wait = state.m_Coroutine.promise().wait;
    using Kind = RoutineWait::Kind;
    // The frame of a routine's last step does not count towards its wait. Frames(2) awaited in
    // frame 10 drops to 1 in frame 11 and is ready in frame 12.
    if (wait.kind == Kind::EndOfFrame || state.m_LastStepFrame == frame) {
        return false;
    }
    switch (wait.kind) {
    case Kind::NextFrame:
        return true;
    case Kind::Frames:
        return --wait.frames <= 0;
    case Kind::Seconds:
        wait.seconds -= dt;
        return wait.seconds <= RoutineTiming::SECONDS_EPSILON;
    case Kind::RealSeconds:
        wait.seconds -= unscaledDt;
        return wait.seconds <= RoutineTiming::SECONDS_EPSILON;
    case Kind::Until:
        return !wait.predicate || wait.predicate();
    case Kind::Routine: {
        // A child swept from the list reads as null, which counts as ended.
        const RoutineState* child = wait.child.Get();
        return child == nullptr || child->IsFinished();
    }
    case Kind::EndOfFrame:
        return false;
    }
    return false;
}

bool RoutineScheduler::Step(RoutineState& state, std::int64_t frame) {
    if (state.IsFinished()) {
        return false;
    }
    state.m_Running = true;
    state.m_LastStepFrame = frame;
    state.m_Coroutine.resume();
    state.m_Running = false;
    // Copied out because the promise dies with the coroutine; the routine is destroyed before the
    // error reaches the caller.
    std::exception_ptr error = state.m_Coroutine.promise().error;
    if (error || state.m_Stopped || state.m_Coroutine.done()) {
        state.m_Stopped = true;
        state.m_Coroutine.destroy();
        state.m_Coroutine = {};
    }
    if (error) {
        std::rethrow_exception(error);
    }
    return true;
}

void RoutineScheduler::RunFrame(std::int64_t frame, float deltaTime, float unscaledDeltaTime) {
    ++m_Depth;
    // A snapshot, because a step may start routines and grow m_Routines; those join the next pass.
    // The raw pointers hold because m_Depth keeps Sweep off.
    m_Pass.clear();
    for (auto& state : m_Routines) {
        m_Pass.push_back(state.get());
    }
    try {
        for (RoutineState* state : m_Pass) {
            if (state->IsFinished()) {
                continue;
            }
            // m_HasOwner tells a routine started without an owner from one whose owner is gone, as
            // m_Owner is empty for both.
            if (state->m_HasOwner && !state->m_Owner) {
                state->m_Stopped = true;
                state->m_Coroutine.destroy();
                state->m_Coroutine = {};
                continue;
            }
            if (IsReady(*state, frame, deltaTime, unscaledDeltaTime)) {
                Step(*state, frame);
            }
        }
    } catch (...) {
        // An error ends the pass, so the routines after the failing one are not resumed in it.
        --m_Depth;
        Sweep();
        throw;
    }
    --m_Depth;
    Sweep();
}

void RoutineScheduler::RunEndOfFrame(std::int64_t frame) {
    ++m_Depth;
    // Chosen before any step runs, so a routine that awaits EndOfFrame again is resumed in the
    // next frame, not twice in this one.
    m_Pass.clear();
    for (auto& state : m_Routines) {
        if (!state->IsFinished() && state->m_Coroutine.promise().wait.kind == RoutineWait::Kind::EndOfFrame) {
            m_Pass.push_back(state.get());
        }
    }
    try {
        for (RoutineState* state : m_Pass) {
            if (!state->IsFinished() && (!state->m_HasOwner || state->m_Owner)) {
                state->m_Coroutine.promise().wait.kind = RoutineWait::Kind::NextFrame;
                Step(*state, frame);
            }
        }
    } catch (...) {
        --m_Depth;
        Sweep();
        throw;
    }
    --m_Depth;
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (m_Depth > 0) {
        return;
    }
    std::erase_if(m_Routines, [](const std::unique_ptr<RoutineState>& s) { return s->IsFinished(); });
}

} // namespace Engine
