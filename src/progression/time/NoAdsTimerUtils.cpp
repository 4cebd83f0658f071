/*
 * Converts between the wall-clock moments its callers use and the texts with an offset kept in the
 * save store, and turns the time left into a short countdown text. Saving and loading go through
 * the same clock, so a moment saved in one zone loads as the reading of the zone the device is in
 * now.
 */
#include "progression/time/NoAdsTimerUtils.h"

#include <fmt/format.h>

#include "progression/records/StoredDocument.h"
#include "progression/time/StoredDates.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {

void NoAdsTimerUtils::SaveLocalTime(Engine::DateTime rewardTime, std::string_view key) const {
    // The offset is taken at the saved instant, not at the present one, so a moment beyond a
    // summer-time change carries the offset that applies then.
    const Engine::DateTime instant = m_Clock.FromLocal(rewardTime);
    ZarnTools::SaveManager::Get().SaveString(key, StoredDates::ToLocalText(instant, m_Clock.LocalOffset(instant)));
}

std::optional<Engine::DateTime> NoAdsTimerUtils::TryLoadLocalTime(std::string_view key) const {
    const std::optional<Engine::DateTime> instant =
        StoredDocument::Load<Engine::DateTime>(key, [](std::string_view text) { return StoredDates::Parse(text); });
    if (!instant) {
        return std::nullopt;
    }
    return m_Clock.ToLocal(*instant);
}

Engine::DateTime NoAdsTimerUtils::LoadLocalTime(std::string_view key) const {
    return TryLoadLocalTime(key).value_or(m_Clock.LocalNow());
}

Engine::TimeSpan NoAdsTimerUtils::GetTimeRewardCalculate(Engine::DateTime rewardTime) const {
    const Engine::DateTime now = m_Clock.LocalNow();
    // Both sides are local readings; a UTC moment passed here would be off by the zone's offset.
    return now < rewardTime ? rewardTime - now : Engine::TimeSpan();
}

std::string NoAdsTimerUtils::FormatCountingDown(Engine::TimeSpan left) {
    const std::int64_t days = left.Days();
    const int hours = left.Hours();
    const int minutes = left.Minutes();
    const int seconds = left.Seconds();
    if (days == 0 && hours == 0 && minutes == 0 && seconds == 0) {
        return {};
    }
    // Smaller parts are dropped, not rounded: 1 day, 2 hours and 59 minutes reads "1d:2h".
    if (days > 0) {
        return fmt::format("{}d:{}h", days, hours);
    }
    if (hours > 0) {
        return fmt::format("{}h:{}m", hours, minutes);
    }
    if (minutes > 0) {
        return fmt::format("{}m:{}s", minutes, seconds);
    }
    return fmt::format("{}s", seconds);
}

void NoAdsTimerUtils::ClearAllDataTime(std::string_view key) {
    ZarnTools::SaveManager::Get().SaveString(key, "");
}

} // namespace Orvel
