#pragma once

#include <optional>
#include <string>

#include "progression/achievements/EAchivement.h"
#include "progression/records/AchievementDefinitions.h"

namespace Orvel {

/// One achievement entry of the player. `Tier` is the counter that counted achievements add up; `Claimed` is the
/// tier that was claimed on the achievement tab or marked by the tutorial, kept apart so that counting never
/// looks like claiming.
class Achievement {
public:
    Achievement() = default;
    Achievement(EAchivement type, int tier) : Achivement(type), Tier(tier) {}
    explicit Achievement(const Network::AchievementDefinition& record)
        : Achivement(AchievementFromStored(record.Achievement)), Tier(record.Tier),
          Claimed(record.Claimed < 0 ? 0 : record.Claimed), CompletitionDate(record.CompetitionDate) {}

    int Id = 0;
    EAchivement Achivement = EAchivement::Undefined;
    int Tier = 0;
    int Claimed = 0;
    /// The local date and time of the last mark, in the stored date form; absent for an entry that only counts.
    std::optional<std::string> CompletitionDate;
};

/// The record form of an entry.
class AchievementExtention {
public:
    static Network::AchievementDefinition ToAchievementDefinition(const Achievement& achievement) {
        return {static_cast<int>(achievement.Achivement), achievement.CompletitionDate, achievement.Tier,
                achievement.Claimed};
    }
};

} // namespace Orvel
