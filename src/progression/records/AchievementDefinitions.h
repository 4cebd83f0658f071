#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel::Network {

/// One stored achievement entry: its kind, the date it was last marked, its counter ("tier", the number that
/// counted achievements add up) and the tier the player has claimed or that was marked ("claimed", 0 when absent).
struct AchievementDefinition {
    int Achievement = 0;
    std::optional<std::string> CompetitionDate;
    int Tier = 0;
    int Claimed = 0;

    std::string ToJson() const;
    static std::string ToJson(const AchievementDefinition& record) { return record.ToJson(); }
    /// Nothing for the empty text and for a text that is not such a record.
    static std::optional<AchievementDefinition> Deserialize(std::string_view text);
};

/// The document stored under "achievements": {"achievements": [{"achi", "date", "tier", "claimed"}...]}.
struct AchievementDefinitions {
    std::optional<std::vector<AchievementDefinition>> Achievements;

    std::string ToJson() const;
    static std::string ToJson(const AchievementDefinitions& record) { return record.ToJson(); }
    /// Nothing for the empty text and for a text that is not such a document (cut short, a value of the wrong
    /// kind, a fraction where a whole number belongs). Whole numbers beyond 32 bits saturate.
    static std::optional<AchievementDefinitions> Deserialize(std::string_view text);
};

} // namespace Orvel::Network
