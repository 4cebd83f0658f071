/*
 * Works out tier goals, whether a claim is open and what claimed tiers are worth, and converts
 * entries to and from their record form. It keeps no state: answers come from the manager's
 * entries and the lifetime figures passed in. The claimed tier drives it all, as it selects the
 * next goal to compare with the lifetime figure and also sets the size of the bonuses. Goals
 * saturate at the 64-bit maximum instead of overflowing.
 */
#include "progression/achievements/AchievementUtils.h"

#include <array>
#include <limits>

#include "progression/achievements/AchievementManager.h"

namespace Orvel {
namespace AchievementTierMath {

constexpr std::int64_t TEN = 10;
// Each pair of goals is ten times the pair before, so levels run 50, 100, 500, 1000, 5000 and so
// on.
constexpr int TIERS_PER_DECADE = 2;
constexpr std::array<std::int64_t, 2> LEVEL_BASE{50, 100};
constexpr std::array<std::int64_t, 2> VELLORITE_BASE{500, 1000};
constexpr std::array<std::int64_t, 2> DEFAULT_BASE{1000, 5000};
constexpr int PERCENT = 100;
constexpr float LEVEL_BOOST = 0.2f;
constexpr float VELLORITE_BOOST = 0.25f;
constexpr float DEFAULT_BOOST = 0.1f;

std::int64_t MultiplySaturated(std::int64_t a, std::int64_t b) {
    // Dividing the maximum first keeps the test itself from overflowing. It holds for values that
    // are not negative; the caller passes a positive goal and ten.
    if (a != 0 && b > std::numeric_limits<std::int64_t>::max() / a) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return a * b;
}

/// t(t+1)/2, which fits 64 bits for every 32-bit t.
std::int64_t Triangle(int tier) {
    const auto t = static_cast<std::int64_t>(tier);
    return t * (t + 1) / 2;
}

} // namespace AchievementTierMath

std::int64_t AchievementUtils::GetNextThresholdForAchievementTier(EAchivement type, int tier) {
    using namespace AchievementTierMath;
    // The 0 means no goal, and HasAchievementConditionFullfilled answers false for it.
    if (tier < 0) {
        return 0;
    }
    const std::array<std::int64_t, 2>& base = type == EAchivement::LevelCompleted    ? LEVEL_BASE
                                              : type == EAchivement::VelloriteEarned ? VELLORITE_BASE
                                                                                     : DEFAULT_BASE;
    // For LevelCompleted at tier 5, 5 % 2 = 1 picks 100 and 5 / 2 = 2 rounds of ten give 10000.
    std::int64_t goal = base[static_cast<std::size_t>(tier % TIERS_PER_DECADE)];
    // Stopping at the maximum also keeps a huge tier from looping on with nothing left to change.
    for (int i = 0; i < tier / TIERS_PER_DECADE && goal < std::numeric_limits<std::int64_t>::max(); ++i) {
        goal = MultiplySaturated(goal, TEN);
    }
    return goal;
}

bool AchievementUtils::HasAchievementConditionFullfilled(const AchievementManager& manager,
                                                         const Engine::BigInt& lifetime, EAchivement type) {
    // Tiers count from 0 here, so the claimed tier used as an index gives the first goal not yet
    // claimed: with nothing claimed, that is the first base value.
    const std::int64_t goal = GetNextThresholdForAchievementTier(type, GetAchievementTier(manager, type));
    if (goal <= 0) {
        return false;
    }
    // Multiplying before dividing keeps the share that integer division would drop: 75 towards a
    // goal of 50 gives 150. The comparison is strict, so 50 of 50 gives 100 and is false, while 51
    // gives 102 and is true.
    const Engine::BigInt percent = lifetime * Engine::BigInt(AchievementTierMath::PERCENT) / Engine::BigInt(goal);
    return percent > Engine::BigInt(AchievementTierMath::PERCENT);
}

bool AchievementUtils::HasAchievementConditionFullfilled(const AchievementManager& manager,
                                                         const LifetimeStatistic& stats, EPlayerStatisticType stat,
                                                         EAchivement type) {
    // An empty `stats` answers false and is never called.
    return stats && HasAchievementConditionFullfilled(manager, stats(stat), type);
}

bool AchievementUtils::HasUnclaimedAchievements(const AchievementManager& manager, const LifetimeStatistic& stats) {
    // Stops at the first type with an open claim, so the later statistics may not be read.
    return HasAchievementConditionFullfilled(manager, stats, TieredStatistics::DamageDealt, EAchivement::DamageDealt) ||
           HasAchievementConditionFullfilled(manager, stats, TieredStatistics::GoldEarned, EAchivement::GoldEarned) ||
           HasAchievementConditionFullfilled(manager, stats, TieredStatistics::LevelCompleted,
                                             EAchivement::LevelCompleted) ||
           HasAchievementConditionFullfilled(manager, stats, TieredStatistics::VelloriteEarned,
                                             EAchivement::VelloriteEarned);
}

// No entry and an entry that has only counted both give 0.
int AchievementUtils::GetAchievementTier(const AchievementManager& manager, EAchivement type) {
    const Achievement* entry = manager.GetAchievement(type);
    return entry != nullptr ? entry->Claimed : 0;
}

std::int64_t AchievementUtils::GetTotalVelloriteEarnedFromAchievement(const AchievementManager& manager,
                                                                      EAchivement type) {
    // Each tier n is worth n, so three claimed tiers give 1 + 2 + 3 = 6.
    return AchievementTierMath::Triangle(GetAchievementTier(manager, type));
}

std::int64_t AchievementUtils::GetVelloriteBonusFromAchievements(const AchievementManager& manager) {
    std::int64_t total = 0;
    for (EAchivement type : {EAchivement::LevelCompleted, EAchivement::GoldEarned, EAchivement::DamageDealt,
                             EAchivement::VelloriteEarned}) {
        const std::int64_t part = GetTotalVelloriteEarnedFromAchievement(manager, type);
        // Compares with the room left below the maximum, so the sum is never formed when it would
        // not fit.
        total = part > std::numeric_limits<std::int64_t>::max() - total ? std::numeric_limits<std::int64_t>::max()
                                                                        : total + part;
    }
    return total;
}

float AchievementUtils::GetBoostAmountForAchievementTier(EAchivement type) {
    using namespace AchievementTierMath;
    switch (type) {
    case EAchivement::LevelCompleted:
        return LEVEL_BOOST;
    case EAchivement::VelloriteEarned:
        return VELLORITE_BOOST;
    default:
        return DEFAULT_BOOST;
    }
}

float AchievementUtils::GetAchievementGoldBonus(const AchievementManager& manager, EAchivement type) {
    const Achievement* entry = manager.GetAchievement(type);
    if (entry == nullptr) {
        return 0;
    }
    // An existing entry gets one step even with nothing claimed, while a missing one gets 0.
    // LevelCompleted with two tiers claimed gives 0.2 * 3 = 0.6.
    return GetBoostAmountForAchievementTier(type) * (static_cast<float>(entry->Claimed) + 1.0f);
}

Network::AchievementDefinitions
AchievementUtils::ToAchievementDefinitions(const std::vector<const Achievement*>* list) {
    Network::AchievementDefinitions record;
    // A null list leaves the record's list absent, while an empty one gives a list that is present
    // but empty. AchievementManager's LoadLocal reads both as no entries.
    if (list == nullptr) {
        return record;
    }
    record.Achievements.emplace();
    for (const Achievement* entry : *list) {
        record.Achievements->push_back(AchievementExtention::ToAchievementDefinition(*entry));
    }
    return record;
}

std::vector<Achievement>
AchievementDefinitionsExtention::ToAchievements(const Network::AchievementDefinitions* record) {
    std::vector<Achievement> list;
    // A null record and one without a list both give an empty result.
    if (record == nullptr || !record->Achievements) {
        return list;
    }
    for (const Network::AchievementDefinition& entry : *record->Achievements) {
        // Goes through the record constructor, which raises a negative claimed tier to 0, so a
        // round trip can change such a record.
        list.emplace_back(entry);
    }
    return list;
}

} // namespace Orvel
