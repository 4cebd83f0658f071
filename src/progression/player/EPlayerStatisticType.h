/*
 * Numbers the player statistics and pairs each number with a name through the engine's EnumNames
 * template. The enum and the table must change together, because nothing derives one from the
 * other.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/data/Fields.h"

namespace Orvel {

/// The statistics kept of a player.
enum class EPlayerStatisticType : std::int32_t {
    None = 0,
    GoldEarned = 1,
    VelloriteEarned = 2,
    DamageDealt = 3,
    LevelCompleted = 4,
    TimeSpent = 5,
    TapsCount = 6,
    PowerupUsedBallMultiplier = 7,
    PowerupUsedFireballUsed = 8,
    PowerupUsedRandomDestroyer = 9,
    UpgradesBought = 10,
    PerksBought = 11,
    AchievementsClaimed = 12,
    NewBallsUnlocked = 13,
    DailyRewardsClaimed = 14,
    TapCurvedOrvel = 15,
    StarterPackUsed = 16,
    SpinWheel = 17,
    // Sits one past the last statistic: SpinWheel is 17, so this is 18. A statistic added at the
    // end takes 18 and moves this to 19.
    Max = 18,
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EPlayerStatisticType> {
    using Type = Orvel::EPlayerStatisticType;
    // The size counts None and Max as well: values 0 to 18 make 19 rows. With fewer rows than the
    // size, the rest would silently be empty names mapped to None; more rows would not compile.
    static constexpr std::array<std::pair<std::string_view, Type>, 19> Names{{
        {"None", Type::None},
        {"GoldEarned", Type::GoldEarned},
        {"VelloriteEarned", Type::VelloriteEarned},
        {"DamageDealt", Type::DamageDealt},
        {"LevelCompleted", Type::LevelCompleted},
        {"TimeSpent", Type::TimeSpent},
        {"TapsCount", Type::TapsCount},
        {"PowerupUsedBallMultiplier", Type::PowerupUsedBallMultiplier},
        {"PowerupUsedFireballUsed", Type::PowerupUsedFireballUsed},
        {"PowerupUsedRandomDestroyer", Type::PowerupUsedRandomDestroyer},
        {"UpgradesBought", Type::UpgradesBought},
        {"PerksBought", Type::PerksBought},
        {"AchievementsClaimed", Type::AchievementsClaimed},
        {"NewBallsUnlocked", Type::NewBallsUnlocked},
        {"DailyRewardsClaimed", Type::DailyRewardsClaimed},
        {"TapCurvedOrvel", Type::TapCurvedOrvel},
        {"StarterPackUsed", Type::StarterPackUsed},
        {"SpinWheel", Type::SpinWheel},
        {"Max", Type::Max},
    }};
};
