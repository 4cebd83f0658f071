#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "progression/profile/PlayerStatistics.h"
#include "progression/records/PlayerStatisticDefinitions.h"

namespace Orvel {

/// The statistics to and from their stored form.
struct PlayerStatisticsExtentions {
    /// One definition per entry, in the entries' order, the numbers as decimal text.
    static Network::PlayerStatisticDefinitions ToStatisticsDefinitions(const PlayerStatistics& statistics);
    /// The entries in stored order; a type stored twice keeps its first entry and logs an error. Absent numbers
    /// read as 0; nothing when a number is present but no decimal integer.
    static std::optional<std::deque<PlayerStatisticEntry>>
    ToDictionary(const std::optional<Network::PlayerStatisticDefinitions>& definitions);
    static std::optional<std::pair<EPlayerStatisticType, Engine::BigInt>>
    ToData(const Network::PlayerStatisticDefinition& definition);
};

} // namespace Orvel
