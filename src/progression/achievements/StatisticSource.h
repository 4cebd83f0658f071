#pragma once

#include <cstdint>
#include <functional>

#include "engine/values/BigInt.h"

namespace Orvel {

/// The player statistics' kinds, kept by the player's statistics; only the kinds that tiered achievements follow
/// are named here.
enum class EPlayerStatisticType : std::int32_t;

/// The kinds of statistic that tiered achievements follow, by their stored values.
struct TieredStatistics {
    static constexpr auto GoldEarned = static_cast<EPlayerStatisticType>(1);
    static constexpr auto VelloriteEarned = static_cast<EPlayerStatisticType>(2);
    static constexpr auto DamageDealt = static_cast<EPlayerStatisticType>(3);
    static constexpr auto LevelCompleted = static_cast<EPlayerStatisticType>(4);
};

/// Reads the lifetime value of one statistic; the player's statistics provide it.
using LifetimeStatistic = std::function<Engine::BigInt(EPlayerStatisticType)>;

} // namespace Orvel
