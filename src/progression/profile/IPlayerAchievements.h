#pragma once

namespace Orvel {

/// The achievements as the player profile feeds them; the achievement manager answers behind it.
class IPlayerAchievements {
public:
    virtual ~IPlayerAchievements() = default;

    /// Counts completed levels towards the level achievement.
    virtual void AddLevelsCompleted(int count) = 0;
    /// Counts a rise of the gold balance, clamped to 32 bits, towards the gold achievement.
    virtual void AddGoldEarned(int amount) = 0;
    /// The gold bonus that the completed achievements give.
    virtual float CalculateAchievementsGoldBonus() const = 0;
};

} // namespace Orvel
