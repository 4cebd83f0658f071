#include "platform/clock/Clock.h"

#include <chrono>
#include <ctime>

namespace Platform {
namespace ClockTime {

constexpr std::int64_t MICROS_PER_SECOND = 1'000'000;

/// Rounds towards minus infinity, so that instants before 1970 fall in the right second.
std::int64_t FloorSeconds(std::int64_t micros) {
    std::int64_t seconds = micros / MICROS_PER_SECOND;
    return (micros % MICROS_PER_SECOND < 0) ? seconds - 1 : seconds;
}

} // namespace ClockTime

std::int64_t LocalUtcOffsetSeconds(std::int64_t utcMicros) {
    tzset();
    std::time_t instant = static_cast<std::time_t>(ClockTime::FloorSeconds(utcMicros));
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) {
        return 0;
    }
    // Reading the local fields back as if they were UTC gives local time ahead of UTC by the offset.
    return static_cast<std::int64_t>(timegm(&local)) - static_cast<std::int64_t>(instant);
}

std::int64_t SystemClock::UtcNowMicros() const {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

std::int64_t SystemClock::UtcOffsetSeconds(std::int64_t utcMicros) const {
    return LocalUtcOffsetSeconds(utcMicros);
}

std::int64_t SystemClock::MonotonicMicros() const {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

} // namespace Platform
