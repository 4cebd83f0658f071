#pragma once

#include "engine/values/DateTime.h"

namespace Platform {
class Clock;
}

namespace Orvel {

/// Where the progression features read the time: the clock they were given, else the running engine's, else the
/// machine's. Local times are wall-clock readings (the instant shifted by the zone's offset at that instant).
class GameClock {
public:
    explicit GameClock(const Platform::Clock* clock = nullptr) : m_Clock(clock) {}

    Engine::DateTime UtcNow() const;
    Engine::DateTime LocalNow() const { return ToLocal(UtcNow()); }
    /// How far the device's zone is ahead of UTC at an instant.
    Engine::TimeSpan LocalOffset(Engine::DateTime utc) const;
    Engine::DateTime ToLocal(Engine::DateTime utc) const { return utc.ToLocal(LocalOffset(utc)); }
    /// The instant at which the device's zone reads this wall-clock time.
    Engine::DateTime FromLocal(Engine::DateTime local) const;

private:
    const Platform::Clock& Source() const;

    const Platform::Clock* m_Clock = nullptr;
};

} // namespace Orvel
