#pragma once

#include <optional>

#include "platform/clock/Clock.h"

namespace Platform {

/// A clock that moves only when told, so that a run can be repeated exactly.
///
/// Advance moves wall and steady time together, as real time passing does; Set and Jump move the wall time
/// alone, forward or back, as a player changing the device's date does.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t utcMicros = 0) : m_UtcMicros(utcMicros) {}

    std::int64_t UtcNowMicros() const override { return m_UtcMicros; }
    std::int64_t UtcOffsetSeconds(std::int64_t utcMicros) const override;
    std::int64_t MonotonicMicros() const override { return m_MonotonicMicros; }

    /// Lets time pass; a negative step is refused with a warning, since steady time never goes back.
    void Advance(std::int64_t micros);
    void Set(std::int64_t utcMicros) { m_UtcMicros = utcMicros; }
    void Jump(std::int64_t micros) { m_UtcMicros += micros; }

    /// A fixed local offset; with none, the offset follows the zone that TZ names.
    void SetUtcOffset(std::optional<std::int64_t> seconds) { m_FixedOffsetSeconds = seconds; }

private:
    std::int64_t m_UtcMicros = 0;
    std::int64_t m_MonotonicMicros = 0;
    std::optional<std::int64_t> m_FixedOffsetSeconds;
};

} // namespace Platform
