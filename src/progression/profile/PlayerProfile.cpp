/*
 * Loads and saves the player's small values, runs the time boost, and passes rewards on to the
 * inventory. Initialize stores the managers, loads, and then listens to the progress and currency
 * events, whose handlers feed the statistics and, if present, the achievements. The boost is
 * stored only as its end date, so the remaining time is worked out from the clock on each call.
 * Each boost method first clamps that date.
 */
#include "progression/profile/PlayerProfile.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/RewardDefinition.h"
#include "progression/profile/IPlayerAchievements.h"
#include "progression/progress/GameProgressManager.h"
#include "progression/records/RecordDate.h"
#include "progression/records/StoredDocument.h"
#include "progression/time/GameClock.h"
#include "toolkit/save/AppUtils.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace ProfileKeys {

constexpr double MINUTES_PER_HOUR = 60.0;
/// Below this much boost left, a further increase is offered.
constexpr double INCREASE_POSSIBLE_BELOW_HOURS = 11.0;

std::optional<Engine::BigInt> ParseBig(std::string_view text) {
    return Engine::BigInt::TryParse(text);
}

std::optional<int> ParseCount(std::string_view text) {
    const auto number = Engine::BigInt::TryParse(text);
    // A number beyond 32 bits is held at the limit instead of wrapping: 3000000000 becomes
    // 2147483647. Text that is no number gives nothing, and the loader falls back to its default.
    return number ? std::optional<int>(number->ToInt32Saturated()) : std::nullopt;
}

std::optional<int> ParseFormat(std::string_view text) {
    const auto number = ParseCount(text);
    // Only 0 and 1 pass. For a stored 2 the result is empty, and LoadLocal keeps the format
    // already set.
    if (number && (*number == PlayerProfile::EXPONENTIAL_FORMAT || *number == PlayerProfile::ALPHABETICAL_FORMAT)) {
        return number;
    }
    return std::nullopt;
}

std::optional<Engine::DateTime> ParseDate(std::string_view text) {
    return RecordDate::Parse(text);
}

} // namespace ProfileKeys

PlayerProfile::PlayerProfile() : timeBoostEndDate(RecordDate::MinValue()) {
}

void PlayerProfile::Initialize(Inventory& inventory, GameProgressManager& progress, IPlayerAchievements* achievements) {
    m_Inventory = &inventory;
    m_Progress = &progress;
    m_Achievements = achievements;
    LoadLocal();
    m_Progress->OnGameProgressChanged.AddListener({this, &PlayerProfile::HandleGameProgressChanged});
    m_Inventory->OnCurrencyChanged.AddListener({this, &PlayerProfile::HandleCurrencyChanged});
    // Needs m_Achievements, set above; without achievements the bonus is 0.
    RecomputeAchievementGoldBonus();
}

void PlayerProfile::UnInitialize() {
    SaveLocal();
    if (m_Progress != nullptr) {
        m_Progress->OnGameProgressChanged.RemoveListener({this, &PlayerProfile::HandleGameProgressChanged});
    }
    if (m_Inventory != nullptr) {
        m_Inventory->OnCurrencyChanged.RemoveListener({this, &PlayerProfile::HandleCurrencyChanged});
    }
}

void PlayerProfile::LoadLocal() {
    lastResetCurrency = StoredDocument::Load<Engine::BigInt>(LAST_RESET_CURRENCY, ProfileKeys::ParseBig).value_or(0);
    MinesUnlockedCount = StoredDocument::Load<int>(PLAYER_UNLOCKED_MINES, ProfileKeys::ParseCount).value_or(0);
    RatingPanel_LastMinesUnlockedCount =
        StoredDocument::Load<int>(PLAYER_RATING_VICTORIES, ProfileKeys::ParseCount).value_or(0);
    timeBoostEndDate = StoredDocument::Load<Engine::DateTime>(TIME_BOOST_END_DATE, ProfileKeys::ParseDate)
                           .value_or(RecordDate::MinValue());
    if (const auto format = StoredDocument::Load<int>(UNIT_FORMATTER_FORMAT, ProfileKeys::ParseFormat)) {
        unitFormatterFormat = *format;
    }
    PlayerStatistics.LoadLocal();
}

// Writes the profile's own values but not the statistics, so a boost or format change can be
// stored without saving those too.
void PlayerProfile::WriteProfileKeys() const {
    auto& save = ZarnTools::SaveManager::Get();
    save.SaveString(LAST_RESET_CURRENCY, lastResetCurrency.ToString());
    save.SaveString(PLAYER_UNLOCKED_MINES, std::to_string(MinesUnlockedCount));
    save.SaveString(PLAYER_RATING_VICTORIES, std::to_string(RatingPanel_LastMinesUnlockedCount));
    save.SaveString(TIME_BOOST_END_DATE, RecordDate::ToText(timeBoostEndDate));
    save.SaveString(UNIT_FORMATTER_FORMAT, std::to_string(unitFormatterFormat));
}

void PlayerProfile::SaveLocal() {
    WriteProfileKeys();
    PlayerStatistics.SaveLocal();
}

void PlayerProfile::ClearAllSavedData() {
    PlayerStatistics.ClearAllSavedData();
    auto& save = ZarnTools::SaveManager::Get();
    for (std::string_view key : {LAST_RESET_CURRENCY, TAP_COUNT, PLAYER_UNLOCKED_MINES, PLAYER_RATING_VICTORIES}) {
        save.SaveString(key, "0");
    }
    save.SaveString(TIME_BOOST_END_DATE, "");
    save.SaveString(UNIT_FORMATTER_FORMAT, std::to_string(unitFormatterFormat));
    // Reads the reset values back, so the members match the store. The format was written from its
    // member and therefore survives.
    LoadLocal();
}

void PlayerProfile::ConsumeReward(const RewardDefinition* reward) {
    if (reward == nullptr) {
        return;
    }
    // Before Initialize there is nowhere to put the reward, and it is not kept for later.
    if (m_Inventory == nullptr) {
        Log::Warning("A reward was granted before the player profile was initialized; it is lost");
        return;
    }
    if (reward->Currency) {
        m_Inventory->AddCurrency(*reward->Currency);
    }
    if (reward->ChainUpgradeEntry) {
        const ChainUpgradeEntry& entry = *reward->ChainUpgradeEntry;
        m_Inventory->AddChainUpgrade(entry.Id, entry.Equipped, entry.Amount);
    }
    if (reward->BonusAction) {
        m_Inventory->AddBonusAction(*reward->BonusAction);
    }
    // The parts are independent and a reward may hold several, so the inventory is saved once
    // after all of them.
    m_Inventory->SaveLocal();
}

Engine::BigInt PlayerProfile::GetCurrencyAmount(ECurrencyType type) {
    return m_Inventory != nullptr ? m_Inventory->GetCurrencyAmount(type) : Engine::BigInt(0);
}

bool PlayerProfile::CanAfford(std::span<const Currency> currencies) {
    // An empty price is affordable even before Initialize; any other price needs the inventory.
    return currencies.empty() || (m_Inventory != nullptr && m_Inventory->CanAfford(currencies));
}

void PlayerProfile::ClampBoostEnd(Engine::DateTime now) {
    const Engine::TimeSpan longest = Engine::TimeSpan::FromHours(MAX_BOOST_TIME_HOURS);
    // With an end 20 hours ahead, the boost is cut to 12. An end in the past gives a negative span
    // and is left alone. Only the member changes here; the store follows with the next write.
    if (timeBoostEndDate - now > longest) {
        timeBoostEndDate = now + longest;
    }
}

bool PlayerProfile::IsTimeBoostIncreasePossible() {
    const Engine::DateTime now = GameClock().UtcNow();
    ClampBoostEnd(now);
    if (timeBoostEndDate == RecordDate::MinValue() || timeBoostEndDate <= now) {
        return true;
    }
    // With 10.5 hours left an increase is offered, with exactly 11 it is not.
    return (timeBoostEndDate - now).TotalHours() < ProfileKeys::INCREASE_POSSIBLE_BELOW_HOURS;
}

void PlayerProfile::IncreaseTimeBoost() {
    const Engine::DateTime now = GameClock().UtcNow();
    ClampBoostEnd(now);
    const double longestMinutes = MAX_BOOST_TIME_HOURS * ProfileKeys::MINUTES_PER_HOUR;
    // This is the room left below the 12-hour limit. The clamp above keeps it from going negative:
    // an end 20 hours ahead would otherwise give 720 - 1200 = -480 minutes.
    const double minutes =
        timeBoostEndDate > now ? longestMinutes - (timeBoostEndDate - now).TotalMinutes() : longestMinutes;
    // With no boost running, the room is 720 minutes and 240 are added. With 10 hours left it is
    // 120, so only 2 hours are added and the boost ends 12 hours from now.
    const double added = std::min(minutes, BOOST_INCREASE_HOURS * ProfileKeys::MINUTES_PER_HOUR);
    // An expired boost restarts from now; adding to its old end would use up the increase on time
    // already past.
    timeBoostEndDate = (timeBoostEndDate >= now ? timeBoostEndDate : now).AddMinutes(added);
    WriteProfileKeys();
}

Engine::TimeSpan PlayerProfile::GetRemainingBoostTime() {
    const Engine::DateTime now = GameClock().UtcNow();
    ClampBoostEnd(now);
    return timeBoostEndDate <= now ? Engine::TimeSpan() : timeBoostEndDate - now;
}

bool PlayerProfile::IsTimeBoostActive() {
    const Engine::DateTime now = GameClock().UtcNow();
    ClampBoostEnd(now);
    return timeBoostEndDate >= now;
}

void PlayerProfile::SetUnitFormatting(int format) {
    unitFormatterFormat = format;
    WriteProfileKeys();
}

bool PlayerProfile::HasReturned() {
    return !AppUtils::IsFirstStart();
}

void PlayerProfile::RecomputeAchievementGoldBonus() {
    GoldFromAchievementBonus = m_Achievements != nullptr ? m_Achievements->CalculateAchievementsGoldBonus() : 0.0f;
}

void PlayerProfile::HandleGameProgressChanged(int /*gameId*/, const LevelProgressData* /*level*/) {
    // Each progress event counts as one completed level, whichever game or level it reports.
    PlayerStatistics.AddToStatistic(EPlayerStatisticType::LevelCompleted, 1);
    if (m_Achievements != nullptr) {
        m_Achievements->AddLevelsCompleted(1);
    }
}

void PlayerProfile::HandleCurrencyChanged(ECurrencyType type, const Engine::BigInt& before,
                                          const Engine::BigInt& after) {
    // Spending is not subtracted from the earned totals: going from 500 to 350 changes nothing,
    // and going back to 500 counts 150.
    if (after <= before) {
        return;
    }
    const Engine::BigInt rise = after - before;
    if (type == ECurrencyType::Vellorite) {
        PlayerStatistics.AddToStatistic(EPlayerStatisticType::VelloriteEarned, rise);
    } else if (type == ECurrencyType::Gold) {
        PlayerStatistics.AddToStatistic(EPlayerStatisticType::GoldEarned, rise);
        if (m_Achievements != nullptr) {
            // The statistic above gets the full rise, but the achievements take an int, so a rise
            // of 5000000000 reaches them as 2147483647.
            m_Achievements->AddGoldEarned(rise.ToInt32Saturated());
        }
    }
}

} // namespace Orvel
