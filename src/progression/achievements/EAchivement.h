#pragma once

#include <cstdint>

namespace Orvel {

/// The achievements, counted and tiered. There is no value 1.
enum class EAchivement : std::int32_t {
    Undefined = 0,
    WelcomeTutorial = 2,
    EnterShop = 3,
    TutorialCompleted = 4,
    LevelCompleted = 5,
    GoldEarned = 6,
    TapCurvedOrvel = 7,
    TapsCount = 8,
    IDLE_MINE = 9,
    FirstEnterance = 10,
    BuyFirstUpgrade = 11,
    BuyFirstMine = 12,
    PerformFirstReset = 13,
    ExplosionSkillCompleted = 14,
    BasicUpgrades = 15,
    AdvancedUpgrades = 16,
    FireballSkillCompleted = 17,
    MultiplySkillCompleted = 18,
    Enterance = 19,
    VelloriteEarned = 20,
    DamageDealt = 21,
    Count = 22,
};

/// The kind a stored number names: 1 to 21, else `Undefined`.
constexpr EAchivement AchievementFromStored(int value) {
    constexpr int FIRST_STORED = 1;
    constexpr int LAST_STORED = 21;
    return value >= FIRST_STORED && value <= LAST_STORED ? static_cast<EAchivement>(value) : EAchivement::Undefined;
}

} // namespace Orvel
