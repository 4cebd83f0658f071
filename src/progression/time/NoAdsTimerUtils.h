#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/values/DateTime.h"
#include "progression/time/GameClock.h"

namespace Orvel {

/// Timers kept in the store as moments of the device's local clock, with the countdown texts shown everywhere.
/// Moments are local wall-clock readings; they are stored with their zone offset, so a change of zone or of
/// summer time still finds the same instant.
class NoAdsTimerUtils {
public:
    explicit NoAdsTimerUtils(const Platform::Clock* clock = nullptr) : m_Clock(clock) {}

    void SaveLocalTime(Engine::DateTime rewardTime, std::string_view key) const;
    /// The moment stored under the key. A key that is absent, empty or unreadable gives the local now (the timer
    /// has run out); an unreadable text is first set aside with one error line.
    Engine::DateTime LoadLocalTime(std::string_view key) const;
    /// The same, but nothing for an absent, empty or unreadable key.
    std::optional<Engine::DateTime> TryLoadLocalTime(std::string_view key) const;
    /// Local now plus the span.
    Engine::DateTime SetNextRewardTime(Engine::TimeSpan addTime) const { return m_Clock.LocalNow() + addTime; }
    /// The time left until the moment; zero once it has passed.
    Engine::TimeSpan GetTimeRewardCalculate(Engine::DateTime rewardTime) const;
    static Engine::TimeSpan GetTimeDataSubtraction(Engine::DateTime first, Engine::DateTime second) {
        return first - second;
    }
    /// "{0}d:{1}h", "{0}h:{1}m", "{0}m:{1}s" or "{0}s" by the largest part present; the empty text for zero.
    static std::string FormatCountingDown(Engine::TimeSpan left);
    /// Stores the empty text under the key.
    static void ClearAllDataTime(std::string_view key);

private:
    GameClock m_Clock;
};

} // namespace Orvel
