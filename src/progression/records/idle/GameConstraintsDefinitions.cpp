/*
 * Writes and reads the three nested levels of the constraint document: the list of games, each
 * game's constraints, and each constraint's four integers. ToJson and Deserialize handle the
 * outermost level themselves, while the inner two have a ToJsonValue and a Read function each,
 * which the RecordJson array helpers call per entry. A value of the wrong kind at any level
 * throws, and RecordJson::Deserialize turns that into no document.
 */
#include "progression/records/idle/GameConstraintsDefinitions.h"

#include "progression/records/RecordJson.h"

namespace Orvel::Network {
using RecordJson::Json;

namespace ConstraintJsonNames {
// Writer and reader share this exact spelling; with another one, earlier texts would still parse
// but come back with the list unset.
constexpr const char* GAMES = "aconstraints";
constexpr const char* GAME_ID = "game_id";
constexpr const char* CONSTRAINTS = "constraints";
constexpr const char* START_LEVEL = "start_level";
constexpr const char* END_LEVEL = "end_level";
constexpr const char* CONSTRAINT_TYPE = "constraint_type";
constexpr const char* REQUIRED_AMOUNT = "required_amount";
} // namespace ConstraintJsonNames

Json ToJsonValue(const LevelsConstraintDefinition& record) {
    Json json = Json::object();
    json[ConstraintJsonNames::START_LEVEL] = record.StartLevel;
    json[ConstraintJsonNames::END_LEVEL] = record.EndLevel;
    json[ConstraintJsonNames::CONSTRAINT_TYPE] = record.ConstraintType;
    json[ConstraintJsonNames::REQUIRED_AMOUNT] = record.RequiredAmount;
    return json;
}

LevelsConstraintDefinition ReadLevelsConstraintDefinition(const Json& json) {
    LevelsConstraintDefinition record;
    // An absent member reads as 0 and a number beyond 32 bits is clamped, so 3000000000 becomes
    // 2147483647. Nothing here checks that the start lies before the end.
    record.StartLevel = RecordJson::ReadInt(json, ConstraintJsonNames::START_LEVEL);
    record.EndLevel = RecordJson::ReadInt(json, ConstraintJsonNames::END_LEVEL);
    record.ConstraintType = RecordJson::ReadInt(json, ConstraintJsonNames::CONSTRAINT_TYPE);
    record.RequiredAmount = RecordJson::ReadInt(json, ConstraintJsonNames::REQUIRED_AMOUNT);
    return record;
}

Json ToJsonValue(const GameConstraintsDefinition& record) {
    Json json = Json::object();
    json[ConstraintJsonNames::GAME_ID] = record.GameType;
    // An unset list becomes null and an empty one becomes [], and reading keeps the two apart.
    json[ConstraintJsonNames::CONSTRAINTS] = RecordJson::Array(record.Constraints);
    return json;
}

GameConstraintsDefinition ReadGameConstraintsDefinition(const Json& json) {
    GameConstraintsDefinition record;
    record.GameType = RecordJson::ReadInt(json, ConstraintJsonNames::GAME_ID);
    record.Constraints = RecordJson::ReadArray<LevelsConstraintDefinition>(json, ConstraintJsonNames::CONSTRAINTS,
                                                                           ReadLevelsConstraintDefinition);
    return record;
}

std::string GameConstraintsDefinitions::ToJson() const {
    Json json = Json::object();
    json[ConstraintJsonNames::GAMES] = RecordJson::Array(GameConstraintsDefs);
    return RecordJson::Dump(json);
}

std::optional<GameConstraintsDefinitions> GameConstraintsDefinitions::Deserialize(std::string_view text) {
    // The text "{}" gives a record whose list is unset, while text that fails to parse gives no
    // record; callers have to tell these two results apart.
    return RecordJson::Deserialize<GameConstraintsDefinitions>(text, [](const Json& json) {
        GameConstraintsDefinitions record;
        record.GameConstraintsDefs = RecordJson::ReadArray<GameConstraintsDefinition>(json, ConstraintJsonNames::GAMES,
                                                                                      ReadGameConstraintsDefinition);
        return record;
    });
}

} // namespace Orvel::Network
