#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/values/BigInt.h"
#include "engine/values/DateTime.h"
#include "engine/values/TimeSpan.h"
#include "progression/inventory/Currency.h"
#include "progression/profile/PlayerStatistics.h"
#include "progression/progress/GameType.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class GameProgressManager;
class IPlayerAchievements;
class Inventory;
struct LevelProgressData;
struct RewardDefinition;

/// The player's small saved values, the time boost and the statistics; turns level completions and gold gains
/// into statistics and achievement progress, and grants rewards into the inventory.
class PlayerProfile {
public:
    static constexpr double MAX_BOOST_TIME_HOURS = 12.0;
    static constexpr double BOOST_INCREASE_HOURS = 4.0;
    static constexpr std::string_view PLAYER_UNLOCKED_MINES = "game_victories";
    static constexpr std::string_view PLAYER_RATING_VICTORIES = "last_rating_victories";
    static constexpr std::string_view TAP_COUNT = "tap_count";
    static constexpr std::string_view TIME_BOOST_END_DATE = "time_boost_end_date";
    static constexpr std::string_view UNIT_FORMATTER_FORMAT = "unit_formatter_format";
    static constexpr std::string_view LAST_RESET_CURRENCY = "last_reset_currency";
    static constexpr std::string_view PLAYER_RETURN_COUNT = "PLAYER_RETURN_COUNT";
    /// `EUnitFormat` values.
    static constexpr int EXPONENTIAL_FORMAT = 0;
    static constexpr int ALPHABETICAL_FORMAT = 1;

    /// Never raised.
    ZarnTools::Event<GameType, int> OnGameHighscoreChanged;

    std::optional<std::string> UserName;
    /// How large amounts are shown, an `EUnitFormat` value.
    int unitFormatterFormat = ALPHABETICAL_FORMAT;
    int MinesUnlockedCount = 0;
    int RatingPanel_LastMinesUnlockedCount = 0;
    /// In UTC; the minimum date when no boost was ever granted.
    Engine::DateTime timeBoostEndDate;
    Engine::BigInt lastResetCurrency;
    Orvel::PlayerStatistics PlayerStatistics;
    float GoldFromAchievementBonus = 0;
    float GoldFromResetPerkBonus = 0;

    PlayerProfile();

    /// Loads, listens to completions, balances and achievements, and computes the achievement bonus.
    void Initialize(Inventory& inventory, GameProgressManager& progress, IPlayerAchievements* achievements);
    void UnInitialize();
    void LoadLocal();
    /// Writes the profile keys, then the statistics.
    void SaveLocal();
    /// Zeroes the statistics and counters and forgets the boost; the unit format stays.
    void ClearAllSavedData();

    /// Grants the reward's parts into the inventory and saves it; null does nothing.
    void ConsumeReward(const RewardDefinition* reward);
    Engine::BigInt GetCurrencyAmount(ECurrencyType type);
    /// True when every entry is affordable, so for none.
    bool CanAfford(std::span<const Currency> currencies);

    // The time boost, on the UTC clock.
    bool IsTimeBoostIncreasePossible();
    /// Adds up to 4 hours, never leaving more than 12, and saves.
    void IncreaseTimeBoost();
    Engine::TimeSpan GetRemainingBoostTime();
    bool IsTimeBoostActive();
    Engine::DateTime GetTimeBoostEndDate() const { return timeBoostEndDate; }

    void SetUnitFormatting(int format);
    int GetUnitFormatting() const { return unitFormatterFormat; }
    /// True from the first start after the one on which consent was given.
    static bool HasReturned();
    void SetUserName(std::string name) { UserName = std::move(name); }
    void IncreaseUnlockedMinesCount() { ++MinesUnlockedCount; }
    void ReportRatingPopup() { RatingPanel_LastMinesUnlockedCount = MinesUnlockedCount; }

    /// The listener of a completed achievement: computes the achievement bonus again.
    void RecomputeAchievementGoldBonus();

private:
    void HandleGameProgressChanged(int gameId, const LevelProgressData* level);
    void HandleCurrencyChanged(ECurrencyType type, const Engine::BigInt& before, const Engine::BigInt& after);
    void WriteProfileKeys() const;
    /// Pulls an end that lies further ahead than a boost can reach (a clock set back) to the longest boost.
    void ClampBoostEnd(Engine::DateTime now);

    Inventory* m_Inventory = nullptr;
    GameProgressManager* m_Progress = nullptr;
    IPlayerAchievements* m_Achievements = nullptr;
};

} // namespace Orvel
