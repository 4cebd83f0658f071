#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel::Network {

/// One achievement as stored. "tier" is the count or tier reached; "claimed" the highest tier the player has
/// claimed (absent in older documents, read as 0).
struct AchievementDefinition {
    int Achievement = 0;
    std::optional<std::string> CompetitionDate;
    int Tier = 0;
    int Claimed = 0;

    std::string ToJson() const;
    static std::string ToJson(const AchievementDefinition& record) { return record.ToJson(); }
    static std::optional<AchievementDefinition> Deserialize(std::string_view text);
};

/// The stored achievements, under "achievements".
struct AchievementDefinitions {
    std::optional<std::vector<AchievementDefinition>> Achievements;

    std::string ToJson() const;
    static std::string ToJson(const AchievementDefinitions& record) { return record.ToJson(); }
    static std::optional<AchievementDefinitions> Deserialize(std::string_view text);
};

} // namespace Orvel::Network
