#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/TimeSpan.h"

namespace Orvel {

/// "Now" for the player's data: the running engine's clock, or the machine's when no engine runs.
class GameClock {
public:
    static Engine::DateTime UtcNow();
    /// How far the device's zone is ahead of UTC at this moment.
    static Engine::TimeSpan LocalOffset();
    /// The wall-clock reading of the device's zone.
    static Engine::DateTime LocalNow() { return UtcNow().ToLocal(LocalOffset()); }
};

} // namespace Orvel
