/*
 * Runs a reward calendar from a stored date and count: when a day was last opened and how many
 * have been. LoadLocal reads them and derives the day list, the next reward time and the gold
 * amounts, so it must run before a claim can succeed. SetDayOpened checks a claim against the list
 * and the countdown, then updates the state, raises the events and saves. The list is rebuilt only
 * at load, so after a claim the following day stays locked until then.
 */
#include "progression/calendar/CalendarManager.h"

#include <algorithm>
#include <array>

#include "platform/log/Log.h"
#include "progression/records/StoredDocument.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace CalendarRules {

/// The hours added to UTC time when deciding at load whether a new day has begun.
constexpr double NEW_DAY_LEAD_HOURS = 3;
constexpr int SPECIAL_DAY_EVERY = 5;
/// Gold by day; only the first fifteen are reached.
constexpr std::array<int, 30> DAY_GOLD{100, 110, 120, 130, 200, 140, 150, 160, 170, 240, 180, 190, 200, 210, 300,
                                       220, 230, 240, 250, 350, 260, 270, 280, 290, 400, 300, 310, 320, 330, 450};

} // namespace CalendarRules

void CalendarManager::LoadLocal() {
    std::optional<Network::CalendarDataDefinition> record = StoredDocument::Load<Network::CalendarDataDefinition>(
        CalendarSaveData, Network::CalendarDataDefinition::Deserialize);
    if (record) {
        m_CalendarData = *record;
    } else {
        // Dating the last opening yesterday puts the next reward at today's midnight, which has
        // already passed, so day 1 can be claimed at once.
        m_CalendarData = {m_Clock.UtcNow().AddDays(-1), 0};
    }
    // The count doubles as the index of the current day. A stored 20 becomes 15, which matches no
    // index and leaves nothing to claim; a negative count becomes 0, which is day 1.
    m_CalendarData.DaysOpened = std::clamp(m_CalendarData.DaysOpened, 0, CalendarDaysCount);
    SetCalendarDaysData();
    GenerateRewardsDatabase();
}

void CalendarManager::SaveLocal() const {
    ZarnTools::SaveManager::Get().SaveString(CalendarSaveData, m_CalendarData.ToJson());
}

void CalendarManager::ClearAllSavedData() {
    ZarnTools::SaveManager::Get().SaveString(CalendarSaveData, "");
    m_CalendarDays.clear();
    m_CalendarData = {};
    LoadLocal();
}

void CalendarManager::SetNextDayReward() {
    // A last opening "in the future" (the clock was set back since) counts as now, so the calendar opens again
    // at the next midnight rather than years later.
    const Engine::DateTime lastOpened = std::min(m_CalendarData.LastOpenedDate, m_Clock.UtcNow());
    m_NewDayRewardDate = lastOpened.Date().AddDays(1);
}

void CalendarManager::SetCalendarDaysData() {
    SetNextDayReward();
    const Engine::DateTime now = m_Clock.UtcNow();
    // For a last opening on 10 May, a load at 20:59 UTC that day still sees 10 May, while one at
    // 21:00 sees 11 May and unlocks the next day.
    const bool newDay = now.AddHours(CalendarRules::NEW_DAY_LEAD_HOURS).Date() != m_CalendarData.LastOpenedDate.Date();
    m_CalendarDays.clear();
    for (int i = 0; i < CalendarDaysCount; ++i) {
        CalendarDayData day;
        day.Day = i + 1;
        day.Opened = i < m_CalendarData.DaysOpened;
        day.CurrentDay = i == m_CalendarData.DaysOpened && newDay;
        day.Locked = !day.CurrentDay;
        day.IsSpecial = day.Day % CalendarRules::SPECIAL_DAY_EVERY == 0;
        m_CalendarDays.push_back(day);
    }
}

void CalendarManager::GenerateRewardsDatabase() {
    m_DayRewards.clear();
    for (int gold : CalendarRules::DAY_GOLD) {
        m_DayRewards.emplace_back(gold);
    }
}

std::optional<Engine::BigInt> CalendarManager::GetRewardForDay(const CalendarDayData& day) const {
    // Days count from 1 and the list from 0, so day 5 reads index 4, which is 200 gold. A
    // default-built day has number 0 and gets nothing.
    if (day.Day < 1 || static_cast<std::size_t>(day.Day) > m_DayRewards.size()) {
        return std::nullopt;
    }
    return m_DayRewards[static_cast<std::size_t>(day.Day - 1)];
}

Engine::TimeSpan CalendarManager::GetTimeToNextReward() const {
    const Engine::DateTime now = m_Clock.UtcNow();
    // After an opening on 10 May, 18:00 that day leaves 6 hours. If the clock is then set back to
    // 8 May 20:00, the nearer midnight wins and 4 hours remain.
    const Engine::DateTime next = std::min(m_NewDayRewardDate, now.Date().AddDays(1));
    return next > now ? next - now : Engine::TimeSpan();
}

int CalendarManager::GetAvailableDaysToOpen() const {
    return static_cast<int>(std::count_if(m_CalendarDays.begin(), m_CalendarDays.end(),
                                          [](const CalendarDayData& day) { return !day.Opened && !day.Locked; }));
}

bool CalendarManager::SetDayOpened(const CalendarDayData& day) {
    const auto entry = std::find_if(m_CalendarDays.begin(), m_CalendarDays.end(),
                                    [&day](const CalendarDayData& each) { return each.Day == day.Day; });
    // The caller's day only supplies the number; the flags are read from the manager's own list,
    // so an outdated copy cannot claim.
    if (entry == m_CalendarDays.end() || !entry->CurrentDay || entry->Opened) {
        Log::Warning("Calendar day {} is not the day that can be claimed", day.Day);
        return false;
    }
    // The day list may unlock a day from 21:00 UTC, before the countdown has run out, so both
    // conditions are needed.
    if (!CanObtainNewReward()) {
        Log::Warning("Calendar day {} cannot be claimed for another {}", day.Day, GetTimeToNextReward().ToString());
        return false;
    }
    // Counted before the entry is marked as opened, because an opened day drops out of the count.
    const int available = GetAvailableDaysToOpen();
    entry->Opened = true;
    m_OnAvailableDaysToOpenChanged.Invoke(available, available - 1);
    m_CalendarData.LastOpenedDate = m_Clock.UtcNow();
    m_CalendarData.DaysOpened = entry->Day;
    // Reads the opening date set just above, so it must follow it; from here on the countdown
    // refuses another claim until midnight UTC.
    SetNextDayReward();
    OnDayOpened.Invoke(entry->Day);
    SaveLocal();
    return true;
}

} // namespace Orvel
