#include "progression/time/GameClock.h"

#include "engine/core/Runtime.h"
#include "platform/clock/Clock.h"

namespace Orvel {
namespace GameClockSource {

const Platform::Clock& Current() {
    static const Platform::SystemClock machine;
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    const Platform::Clock* clock = runtime != nullptr ? runtime->GetClock() : nullptr;
    return clock != nullptr ? *clock : machine;
}

} // namespace GameClockSource

Engine::DateTime GameClock::UtcNow() {
    return Engine::DateTime::FromUnixMicroseconds(GameClockSource::Current().UtcNowMicros());
}

Engine::TimeSpan GameClock::LocalOffset() {
    const Platform::Clock& clock = GameClockSource::Current();
    const std::int64_t seconds = clock.UtcOffsetSeconds(clock.UtcNowMicros());
    return Engine::TimeSpan::FromTicks(seconds * Engine::TimeSpan::TICKS_PER_SECOND);
}

} // namespace Orvel
