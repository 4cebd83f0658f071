#include "progression/time/GameClock.h"

#include "engine/core/Runtime.h"
#include "platform/clock/Clock.h"

namespace Orvel {

const Platform::Clock& GameClock::Source() const {
    if (m_Clock != nullptr) {
        return *m_Clock;
    }
    if (const Engine::Runtime* runtime = Engine::Runtime::Current(); runtime != nullptr && runtime->GetClock()) {
        return *runtime->GetClock();
    }
    static const Platform::SystemClock machineClock;
    return machineClock;
}

Engine::DateTime GameClock::UtcNow() const {
    return Engine::DateTime::FromUnixMicroseconds(Source().UtcNowMicros());
}

Engine::TimeSpan GameClock::LocalOffset(Engine::DateTime utc) const {
    return Engine::TimeSpan::FromSeconds(static_cast<double>(Source().UtcOffsetSeconds(utc.UnixMicroseconds())));
}

Engine::DateTime GameClock::FromLocal(Engine::DateTime local) const {
    // The offset that applies is the one at the instant itself; one correction step settles it outside the
    // hour that a change of summer time skips or repeats.
    const Engine::DateTime guess = local.FromLocal(LocalOffset(local));
    return local.FromLocal(LocalOffset(guess));
}

} // namespace Orvel
