/*
 * Converts the player's statistics between records and JSON text. Writing runs from ToJson through
 * the two ToJsonValue overloads, with RecordJson::Array calling the inner one for each entry.
 * Reading mirrors that path through RecordJson::Deserialize and ReadArray. Both directions share
 * the member names below, so renaming one leaves earlier texts unread under it.
 */
#include "progression/records/PlayerStatisticDefinitions.h"

#include "progression/records/RecordJson.h"

namespace Orvel::Network {
using RecordJson::Json;

namespace StatisticJsonNames {
constexpr const char* STATISTICS = "statistics";
constexpr const char* STATISTIC = "statistic";
constexpr const char* VALUE = "value";
constexpr const char* LIFETIME_VALUE = "lifetime_value";
} // namespace StatisticJsonNames

Json ToJsonValue(const PlayerStatisticDefinition& record) {
    Json json = Json::object();
    json[StatisticJsonNames::STATISTIC] = record.Statistic;
    // An unset text is written as null, which ReadText turns back into unset; the digits
    // themselves are not checked here.
    json[StatisticJsonNames::VALUE] = RecordJson::Text(record.Value);
    json[StatisticJsonNames::LIFETIME_VALUE] = RecordJson::Text(record.LifetimeValue);
    return json;
}

PlayerStatisticDefinition ReadPlayerStatisticDefinition(const Json& json) {
    PlayerStatisticDefinition record;
    // Absent gives 0, but null or text throws WrongKind, and Deserialize then gives up the whole
    // document, not just this entry.
    record.Statistic = RecordJson::ReadInt(json, StatisticJsonNames::STATISTIC);
    record.Value = RecordJson::ReadText(json, StatisticJsonNames::VALUE);
    record.LifetimeValue = RecordJson::ReadText(json, StatisticJsonNames::LIFETIME_VALUE);
    return record;
}

Json ToJsonValue(const PlayerStatisticDefinitions& record) {
    Json json = Json::object();
    json[StatisticJsonNames::STATISTICS] = RecordJson::Array(record.Statistics);
    return json;
}

PlayerStatisticDefinitions ReadPlayerStatisticDefinitions(const Json& json) {
    PlayerStatisticDefinitions record;
    record.Statistics = RecordJson::ReadArray<PlayerStatisticDefinition>(json, StatisticJsonNames::STATISTICS,
                                                                         ReadPlayerStatisticDefinition);
    return record;
}

std::string PlayerStatisticDefinitions::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}

std::optional<PlayerStatisticDefinitions> PlayerStatisticDefinitions::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<PlayerStatisticDefinitions>(text, ReadPlayerStatisticDefinitions);
}

} // namespace Orvel::Network
