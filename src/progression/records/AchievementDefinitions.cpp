#include "progression/records/AchievementDefinitions.h"

#include "progression/records/RecordJson.h"

namespace Orvel::Network {
using RecordJson::Json;

namespace AchievementJsonNames {
constexpr const char* ACHIEVEMENTS = "achievements";
constexpr const char* ACHIEVEMENT = "achi";
constexpr const char* DATE = "date";
constexpr const char* TIER = "tier";
constexpr const char* CLAIMED = "claimed";
} // namespace AchievementJsonNames

Json ToJsonValue(const AchievementDefinition& record) {
    Json json = Json::object();
    json[AchievementJsonNames::ACHIEVEMENT] = record.Achievement;
    json[AchievementJsonNames::DATE] = RecordJson::Text(record.CompetitionDate);
    json[AchievementJsonNames::TIER] = record.Tier;
    json[AchievementJsonNames::CLAIMED] = record.Claimed;
    return json;
}

AchievementDefinition ReadAchievementDefinition(const Json& json) {
    AchievementDefinition record;
    record.Achievement = RecordJson::ReadInt(json, AchievementJsonNames::ACHIEVEMENT);
    record.CompetitionDate = RecordJson::ReadText(json, AchievementJsonNames::DATE);
    record.Tier = RecordJson::ReadInt(json, AchievementJsonNames::TIER);
    record.Claimed = RecordJson::ReadInt(json, AchievementJsonNames::CLAIMED);
    return record;
}

Json ToJsonValue(const AchievementDefinitions& record) {
    Json json = Json::object();
    json[AchievementJsonNames::ACHIEVEMENTS] = RecordJson::Array(record.Achievements);
    return json;
}

AchievementDefinitions ReadAchievementDefinitions(const Json& json) {
    AchievementDefinitions record;
    record.Achievements = RecordJson::ReadArray<AchievementDefinition>(json, AchievementJsonNames::ACHIEVEMENTS,
                                                                       ReadAchievementDefinition);
    return record;
}

std::string AchievementDefinition::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}
std::optional<AchievementDefinition> AchievementDefinition::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<AchievementDefinition>(text, ReadAchievementDefinition);
}
std::string AchievementDefinitions::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}
std::optional<AchievementDefinitions> AchievementDefinitions::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<AchievementDefinitions>(text, ReadAchievementDefinitions);
}

} // namespace Orvel::Network
