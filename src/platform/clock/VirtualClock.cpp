/*
 * Keeps wall and steady time as two plain counters that no real clock moves; the local offset
 * comes from the machine's zone rules unless one is fixed.
 */
#include "platform/clock/VirtualClock.h"

#include "platform/log/Log.h"

namespace Platform {

std::int64_t VirtualClock::UtcOffsetSeconds(std::int64_t utcMicros) const {
    return m_FixedOffsetSeconds ? *m_FixedOffsetSeconds : LocalUtcOffsetSeconds(utcMicros);
}

void VirtualClock::Advance(std::int64_t micros) {
    if (micros < 0) {
        Log::Warning("The virtual clock was asked to go back {} microseconds; steady time never goes back", -micros);
        return;
    }
    m_UtcMicros += micros;
    m_MonotonicMicros += micros;
}

} // namespace Platform
