#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/values/BigInt.h"
#include "progression/records/CalendarDataDefinition.h"
#include "progression/time/GameClock.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// One day of the fifteen-day calendar.
struct CalendarDayData {
    int Day = 0;
    bool Locked = true;
    bool Opened = false;
    bool CurrentDay = false;
    bool IsSpecial = false;
};

/// The fifteen-day reward calendar: which days are opened, which one is claimable, how long until the next reward.
/// The day states are worked out at load on the UTC clock (a new day begins at 21:00 UTC), while a claim waits
/// for the countdown to midnight UTC, so that one UTC day gives one reward. Paying the gold is the screens'.
class CalendarManager {
public:
    static constexpr int CalendarDaysCount = 15;
    static constexpr std::string_view CalendarSaveData = "calendar_data";

    /// Raised with the day's number after each claim, for the analytics report of the opened day.
    ZarnTools::Event<int> OnDayOpened;

    explicit CalendarManager(const Platform::Clock* clock = nullptr) : m_Clock(clock) {}

    void Initialize() { LoadLocal(); }
    void Uninitialize() { SaveLocal(); }
    /// Reads "calendar_data" (a fresh calendar when absent or unreadable), builds the day states and the rewards.
    void LoadLocal();
    void SaveLocal() const;
    /// Forgets the calendar; day 1 becomes claimable.
    void ClearAllSavedData();

    const std::vector<CalendarDayData>& CalendarDays() const { return m_CalendarDays; }
    /// The gold of the day; nothing for a day beyond the reward list.
    std::optional<Engine::BigInt> GetRewardForDay(const CalendarDayData& day) const;
    /// Until the next reward may be claimed; zero when it may be claimed now. Never more than the time to the next
    /// midnight UTC, so that a clock set back cannot hold the calendar shut.
    Engine::TimeSpan GetTimeToNextReward() const;
    bool CanObtainNewReward() const { return GetTimeToNextReward() == Engine::TimeSpan(); }
    /// Days neither opened nor locked.
    int GetAvailableDaysToOpen() const;
    /// Claims the current day: only that day, only once, and only when the time to the next reward is zero.
    /// True when the claim was recorded (and saved).
    bool SetDayOpened(const CalendarDayData& day);

    ZarnTools::Event<int, int>& OnAvailableDaysToOpenChanged() { return m_OnAvailableDaysToOpenChanged; }
    const Network::CalendarDataDefinition& CalendarData() const { return m_CalendarData; }

private:
    void SetCalendarDaysData();
    void SetNextDayReward();
    void GenerateRewardsDatabase();

    ZarnTools::Event<int, int> m_OnAvailableDaysToOpenChanged;
    GameClock m_Clock;
    std::vector<CalendarDayData> m_CalendarDays;
    Network::CalendarDataDefinition m_CalendarData;
    Engine::DateTime m_NewDayRewardDate = m_Clock.UtcNow();
    std::vector<Engine::BigInt> m_DayRewards;
};

} // namespace Orvel
