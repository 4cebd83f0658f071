#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Orvel::CoroutineExtensions {

/// Stops the routine that `coroutineSource` started and clears the handle; an empty handle does nothing.
inline void KillCoroutine(Engine::Component& coroutineSource, Engine::RoutineHandle& coroutine) {
    if (coroutine.state) {
        coroutineSource.StopRoutine(coroutine);
    }
    coroutine.state.Reset();
}

} // namespace Orvel::CoroutineExtensions
