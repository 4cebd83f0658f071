#pragma once

#include <cstdint>

namespace Platform {

/// Where the game reads the time from: wall time, the local zone's offset, and a steady time for durations.
/// Times are microseconds; wall time counts from the Unix epoch, in UTC.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t UtcNowMicros() const = 0;
    /// Seconds that local time is ahead of UTC at the given instant (negative west of Greenwich).
    virtual std::int64_t UtcOffsetSeconds(std::int64_t utcMicros) const = 0;
    /// Never goes back; counts from an arbitrary start.
    virtual std::int64_t MonotonicMicros() const = 0;
};

/// The local zone's offset from UTC at an instant, by the zone rules that TZ names.
std::int64_t LocalUtcOffsetSeconds(std::int64_t utcMicros);

/// The machine's clock.
class SystemClock final : public Clock {
public:
    std::int64_t UtcNowMicros() const override;
    std::int64_t UtcOffsetSeconds(std::int64_t utcMicros) const override;
    std::int64_t MonotonicMicros() const override;
};

} // namespace Platform
