#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel::Network {

/// One statistic as stored: its type number and two big integers as decimal text.
struct PlayerStatisticDefinition {
    int Statistic = 0;
    std::optional<std::string> Value;
    std::optional<std::string> LifetimeValue;
};

/// The stored statistics, under "player_statistics".
struct PlayerStatisticDefinitions {
    std::optional<std::vector<PlayerStatisticDefinition>> Statistics;

    std::string ToJson() const;
    static std::string ToJson(const PlayerStatisticDefinitions& record) { return record.ToJson(); }
    static std::optional<PlayerStatisticDefinitions> Deserialize(std::string_view text);
};

} // namespace Orvel::Network
