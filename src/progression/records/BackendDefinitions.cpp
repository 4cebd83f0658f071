/*
 * Converts the records exchanged with the backend to and from JSON text: highscore rows, the
 * player's own scores and the account profile. ToJsonValue builds a JSON object from a record, and
 * the matching Read function fills a record from one. The public ToJson and Deserialize methods
 * wrap these with RecordJson::Dump and RecordJson::Deserialize. Lists and nested records pass
 * their element reader along, so one reader serves a row wherever it appears.
 */
#include "progression/records/BackendDefinitions.h"

#include "progression/records/RecordJson.h"

namespace Orvel::Network {
using RecordJson::Json;

namespace BackendJsonNames {
// JSON names are matched by exact case, so "Id" with its capital must stay as it is. "game" and
// "score" serve both highscore rows and the player's own scores; changing either alters both
// formats.
constexpr const char* HIGHSCORES = "highscores";
constexpr const char* ID = "Id";
constexpr const char* GAME = "game";
constexpr const char* USER = "user";
constexpr const char* SCORE = "score";
constexpr const char* USER_SCORES = "uscore";
constexpr const char* USERNAME = "username";
constexpr const char* PASSWORD = "password";
constexpr const char* INVENTORY = "inventory";
constexpr const char* GAMES_PROGRESS = "games_progress";
constexpr const char* ACHIEVEMENTS = "achievements";
} // namespace BackendJsonNames

Json ToJsonValue(const GameHighscoreDefinition& record) {
    Json json = Json::object();
    json[BackendJsonNames::ID] = record.Id;
    json[BackendJsonNames::GAME] = record.GameId;
    // PlayerName is optional, so it goes through RecordJson::Text, while the plain numbers are
    // assigned directly.
    json[BackendJsonNames::USER] = RecordJson::Text(record.PlayerName);
    json[BackendJsonNames::SCORE] = record.Score;
    return json;
}

// Returns a plain record, not an optional, so it cannot itself report a bad member through its
// result; handling that is left to the RecordJson readers.
GameHighscoreDefinition ReadGameHighscoreDefinition(const Json& json) {
    GameHighscoreDefinition record;
    record.Id = RecordJson::ReadInt(json, BackendJsonNames::ID);
    record.GameId = RecordJson::ReadInt(json, BackendJsonNames::GAME);
    record.PlayerName = RecordJson::ReadText(json, BackendJsonNames::USER);
    record.Score = RecordJson::ReadInt(json, BackendJsonNames::SCORE);
    return record;
}

Json ToJsonValue(const GameHighscoresDefinition& record) {
    Json json = Json::object();
    json[BackendJsonNames::HIGHSCORES] = RecordJson::Array(record.GameHighscoreDefinitons);
    return json;
}

// An entry with Score 120 and GameId 3 becomes an object with "score" 120 and "game" 3. No player
// is named in it, unlike a highscore row.
Json ToJsonValue(const GameScoreDefinition& record) {
    Json json = Json::object();
    json[BackendJsonNames::SCORE] = record.Score;
    json[BackendJsonNames::GAME] = record.GameId;
    return json;
}

GameScoreDefinition ReadGameScoreDefinition(const Json& json) {
    GameScoreDefinition record;
    record.Score = RecordJson::ReadInt(json, BackendJsonNames::SCORE);
    record.GameId = RecordJson::ReadInt(json, BackendJsonNames::GAME);
    return record;
}

Json ToJsonValue(const GameScoresDefinition& record) {
    Json json = Json::object();
    json[BackendJsonNames::USER_SCORES] = RecordJson::Array(record.GameScoreDefinitions);
    return json;
}

std::string GameHighscoreDefinition::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}

std::optional<GameHighscoreDefinition> GameHighscoreDefinition::Deserialize(std::string_view text) {
    // The same reader is handed to ReadArray for the list below, so a member added there is picked
    // up both for a lone row and for rows in a list.
    return RecordJson::Deserialize<GameHighscoreDefinition>(text, ReadGameHighscoreDefinition);
}

std::string GameHighscoresDefinition::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}

std::optional<GameHighscoresDefinition> GameHighscoresDefinition::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<GameHighscoresDefinition>(text, [](const Json& json) {
        GameHighscoresDefinition record;
        // The optional list is stored as ReadArray returns it; the element reader only ever deals
        // with one row.
        record.GameHighscoreDefinitons = RecordJson::ReadArray<GameHighscoreDefinition>(
            json, BackendJsonNames::HIGHSCORES, ReadGameHighscoreDefinition);
        return record;
    });
}

std::string GameScoresDefinition::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}

std::optional<GameScoresDefinition> GameScoresDefinition::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<GameScoresDefinition>(text, [](const Json& json) {
        GameScoresDefinition record;
        // The list sits under "uscore", while each entry inside it uses "score"; the two names
        // must not be swapped.
        record.GameScoreDefinitions =
            RecordJson::ReadArray<GameScoreDefinition>(json, BackendJsonNames::USER_SCORES, ReadGameScoreDefinition);
        return record;
    });
}

std::string PlayerProfileDefinition::ToJson() const {
    Json json = Json::object();
    json[BackendJsonNames::USERNAME] = RecordJson::Text(Name);
    json[BackendJsonNames::PASSWORD] = RecordJson::Text(Password);
    // Inventory, progress and achievements are embedded as nested JSON under their own names, not
    // as strings holding JSON.
    json[BackendJsonNames::INVENTORY] = RecordJson::Object(Inventory);
    json[BackendJsonNames::GAMES_PROGRESS] = RecordJson::Object(GameProgress);
    json[BackendJsonNames::ACHIEVEMENTS] = RecordJson::Object(Achievements);
    return RecordJson::Dump(json);
}

std::optional<PlayerProfileDefinition> PlayerProfileDefinition::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<PlayerProfileDefinition>(text, [](const Json& json) {
        PlayerProfileDefinition record;
        record.Name = RecordJson::ReadText(json, BackendJsonNames::USERNAME);
        record.Password = RecordJson::ReadText(json, BackendJsonNames::PASSWORD);
        // Each nested part is read by the reader of its own record type. A change to the inventory
        // or progress format therefore changes the profile format as well, even though nothing
        // here is edited.
        record.Inventory =
            RecordJson::ReadObject<InventoryDefinition>(json, BackendJsonNames::INVENTORY, ReadInventoryDefinition);
        record.GameProgress = RecordJson::ReadObject<GameProgressDefinitions>(json, BackendJsonNames::GAMES_PROGRESS,
                                                                              ReadGameProgressDefinitions);
        record.Achievements = RecordJson::ReadObject<AchievementDefinitions>(json, BackendJsonNames::ACHIEVEMENTS,
                                                                             ReadAchievementDefinitions);
        return record;
    });
}

} // namespace Orvel::Network
