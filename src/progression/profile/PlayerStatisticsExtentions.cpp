/*
 * Converts between the statistics in memory and the records they are stored as, with big numbers
 * carried as text. Saving walks the entries in order and writes both numbers of each. Loading
 * rebuilds the list in the same order and fails as a whole if one number cannot be parsed, so a
 * caller gets a full list or nothing.
 */
#include "progression/profile/PlayerStatisticsExtentions.h"

#include "platform/log/Log.h"

namespace Orvel {
namespace StatisticText {

/// An absent number is 0; present text that is no decimal integer is nothing.
std::optional<Engine::BigInt> ReadNumber(const std::optional<std::string>& text) {
    return text ? Engine::BigInt::TryParse(*text) : std::optional<Engine::BigInt>(Engine::BigInt(0));
}

} // namespace StatisticText

Network::PlayerStatisticDefinitions
PlayerStatisticsExtentions::ToStatisticsDefinitions(const PlayerStatistics& statistics) {
    Network::PlayerStatisticDefinitions definitions;
    // Creates the list even when there are no entries, so the stored form then holds an empty list
    // and not an absent one.
    auto& entries = definitions.Statistics.emplace();
    for (const PlayerStatisticEntry& entry : statistics.Statistics()) {
        entries.push_back({static_cast<int>(entry.Type), entry.Value.ToString(), entry.LifetimeValue.ToString()});
    }
    return definitions;
}

std::optional<std::deque<PlayerStatisticEntry>>
PlayerStatisticsExtentions::ToDictionary(const std::optional<Network::PlayerStatisticDefinitions>& definitions) {
    std::deque<PlayerStatisticEntry> entries;
    if (!definitions || !definitions->Statistics) {
        // No definitions at all counts as success with an empty list, unlike the unreadable number
        // below, which yields nothing.
        return entries;
    }
    for (const Network::PlayerStatisticDefinition& definition : *definitions->Statistics) {
        const auto value = StatisticText::ReadNumber(definition.Value);
        const auto lifetime = StatisticText::ReadNumber(definition.LifetimeValue);
        // This test comes before the search for duplicates, so an unreadable number in a repeated
        // type also rejects the whole list.
        if (!value || !lifetime) {
            return std::nullopt;
        }
        // The number is cast without a range check. An unknown one is kept as its own type, and
        // ToString shows it as a number.
        const auto type = static_cast<EPlayerStatisticType>(definition.Statistic);
        const bool present = std::any_of(entries.begin(), entries.end(),
                                         [type](const PlayerStatisticEntry& entry) { return entry.Type == type; });
        if (present) {
            Log::Error("Dictionary has already stat : {}", ToString(type));
            continue;
        }
        entries.push_back({type, *value, *lifetime});
    }
    return entries;
}

std::optional<std::pair<EPlayerStatisticType, Engine::BigInt>>
PlayerStatisticsExtentions::ToData(const Network::PlayerStatisticDefinition& definition) {
    // Reads the current value alone; the lifetime text is not looked at and cannot make this fail.
    const auto value = StatisticText::ReadNumber(definition.Value);
    if (!value) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<EPlayerStatisticType>(definition.Statistic), *value);
}

} // namespace Orvel
