/*
 * Converts stored game progress to and from JSON across three nested levels: the document, its
 * games and the levels of each game. Every level has a ToJsonValue and a matching Read function,
 * and each outer reader passes the next inner one to RecordJson::ReadArray. Only the document has
 * public ToJson and Deserialize methods, which add the step between JSON and text.
 */
#include "progression/records/GameProgressDefinitions.h"

#include "progression/records/RecordJson.h"

namespace Orvel::Network {
using RecordJson::Json;

namespace ProgressJsonNames {
// "level_progress" names the list inside a game and "level" the number inside one of its entries.
// Both directions use these constants, so a renamed value no longer matches progress that was
// stored earlier.
constexpr const char* GAMES = "uprogress";
constexpr const char* LAST_GAME_ID = "last_gameid";
constexpr const char* GAME_ID = "gameid";
constexpr const char* PROGRESS = "progress";
constexpr const char* TOTAL_SCORE = "total_score";
constexpr const char* LEVELS = "level_progress";
constexpr const char* LEVEL = "level";
constexpr const char* UNLOCKED = "unlocked";
constexpr const char* SCORE = "score";
constexpr const char* STARS = "stars";
} // namespace ProgressJsonNames

// Level 3, unlocked, with Score 500 and Stars 2 gives "level" 3, "unlocked" true, "score" 500 and
// "stars" 2.
Json ToJsonValue(const LevelProgressDefinition& record) {
    Json json = Json::object();
    json[ProgressJsonNames::LEVEL] = record.Level;
    json[ProgressJsonNames::UNLOCKED] = record.Unlocked;
    json[ProgressJsonNames::SCORE] = record.Score;
    json[ProgressJsonNames::STARS] = record.Stars;
    return json;
}

LevelProgressDefinition ReadLevelProgressDefinition(const Json& json) {
    LevelProgressDefinition record;
    record.Level = RecordJson::ReadInt(json, ProgressJsonNames::LEVEL);
    // The flag is a JSON boolean, hence ReadBool where its neighbours use ReadInt.
    record.Unlocked = RecordJson::ReadBool(json, ProgressJsonNames::UNLOCKED);
    record.Score = RecordJson::ReadInt(json, ProgressJsonNames::SCORE);
    record.Stars = RecordJson::ReadInt(json, ProgressJsonNames::STARS);
    return record;
}

Json ToJsonValue(const GameProgressDefinition& record) {
    Json json = Json::object();
    json[ProgressJsonNames::GAME_ID] = record.GameId;
    json[ProgressJsonNames::PROGRESS] = record.Progress;
    // The total is stored as its own number and is not computed from the level scores here, so
    // code that changes a level score has to keep the total in step.
    json[ProgressJsonNames::TOTAL_SCORE] = record.TotalScore;
    json[ProgressJsonNames::LEVELS] = RecordJson::Array(record.Levels);
    return json;
}

GameProgressDefinition ReadGameProgressDefinition(const Json& json) {
    GameProgressDefinition record;
    record.GameId = RecordJson::ReadInt(json, ProgressJsonNames::GAME_ID);
    record.Progress = RecordJson::ReadInt(json, ProgressJsonNames::PROGRESS);
    record.TotalScore = RecordJson::ReadInt(json, ProgressJsonNames::TOTAL_SCORE);
    record.Levels =
        RecordJson::ReadArray<LevelProgressDefinition>(json, ProgressJsonNames::LEVELS, ReadLevelProgressDefinition);
    return record;
}

Json ToJsonValue(const GameProgressDefinitions& record) {
    Json json = Json::object();
    json[ProgressJsonNames::GAMES] = RecordJson::Array(record.GameProgressDefs);
    json[ProgressJsonNames::LAST_GAME_ID] = record.LastGameId;
    return json;
}

// Also used as the nested reader for "games_progress" in the player profile, so its signature and
// format matter beyond this record.
GameProgressDefinitions ReadGameProgressDefinitions(const Json& json) {
    GameProgressDefinitions record;
    record.GameProgressDefs =
        RecordJson::ReadArray<GameProgressDefinition>(json, ProgressJsonNames::GAMES, ReadGameProgressDefinition);
    // The id is taken as it stands and is not compared with the games just read, so it need not
    // match an entry in the list.
    record.LastGameId = RecordJson::ReadInt(json, ProgressJsonNames::LAST_GAME_ID);
    return record;
}

std::string GameProgressDefinitions::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}

std::optional<GameProgressDefinitions> GameProgressDefinitions::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<GameProgressDefinitions>(text, ReadGameProgressDefinitions);
}

} // namespace Orvel::Network
