#pragma once

#include <cstdint>
#include <vector>

#include "progression/achievements/Achievement.h"
#include "progression/achievements/StatisticSource.h"

namespace Orvel {

class AchievementManager;

/// Tier goals, claim conditions and the bonuses that claimed tiers give. A tier here is always the claimed tier.
class AchievementUtils {
public:
    /// 0 below tier 0; else 10^(tier div 2) times the type's base for tier mod 2 ([50, 100] levels, [500, 1000]
    /// Vellorite, [1000, 5000] otherwise). Goals are 64-bit and saturate, so they never overflow.
    static std::int64_t GetNextThresholdForAchievementTier(EAchivement type, int tier);
    /// The next tier can be claimed: 100 times the lifetime value, divided by the goal of the claimed tier, in
    /// whole numbers, is above 100.
    static bool HasAchievementConditionFullfilled(const AchievementManager& manager, const Engine::BigInt& lifetime,
                                                  EAchivement type);
    static bool HasAchievementConditionFullfilled(const AchievementManager& manager, const LifetimeStatistic& stats,
                                                  EPlayerStatisticType stat, EAchivement type);
    /// Any of damage, gold, levels and Vellorite can be claimed.
    static bool HasUnclaimedAchievements(const AchievementManager& manager, const LifetimeStatistic& stats);

    /// The claimed tier; 0 without an entry.
    static int GetAchievementTier(const AchievementManager& manager, EAchivement type);
    /// t(t+1)/2 of the claimed tier t: the Vellorite its claims paid.
    static std::int64_t GetTotalVelloriteEarnedFromAchievement(const AchievementManager& manager, EAchivement type);
    /// The Vellorite paid by the claims of levels, gold, damage and Vellorite together.
    static std::int64_t GetVelloriteBonusFromAchievements(const AchievementManager& manager);
    static float GetBoostAmountForAchievementTier(EAchivement type);
    /// The boost times (claimed tier + 1); 0 without an entry.
    static float GetAchievementGoldBonus(const AchievementManager& manager, EAchivement type);
    /// Always 0: no gold bonus comes from achievements.
    static float CalculateAchievementsGoldBonus() { return 0; }
    /// The record of a list; without a list, a record without an array.
    static Network::AchievementDefinitions ToAchievementDefinitions(const std::vector<const Achievement*>* list);
};

/// The entries of a stored document.
class AchievementDefinitionsExtention {
public:
    static std::vector<Achievement> ToAchievements(const Network::AchievementDefinitions* record);
};

} // namespace Orvel
