/*
 * Converts the backend's two score lists between JSON text and record objects. Both Deserialize
 * functions take their rows from ArrayOf and read members through IntMember and TextMember. A bad
 * member therefore becomes 0 or an empty string and a row that is no object is skipped, while a
 * bad document gives a null pointer.
 */
#include "services/network/BackendRecords.h"

#include <nlohmann/json.hpp>

namespace Orvel::Network {
namespace BackendJson {

/// An int member, or its default when absent, null or not a whole number that fits.
int IntMember(const nlohmann::json& object, const char* name) {
    // This check must come first, because operator[] on a const object has undefined behaviour for
    // an absent key.
    if (!object.contains(name)) {
        return 0;
    }
    const nlohmann::json& value = object[name];
    // 2147483648 is one above the largest int and 3.0 is held as a float, so both give 0.
    if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
        value.get<std::int64_t>() > std::numeric_limits<int>::max()) {
        return 0;
    }
    return value.get<int>();
}

std::string TextMember(const nlohmann::json& object, const char* name) {
    return object.contains(name) && object[name].is_string() ? object[name].get<std::string>() : std::string();
}

/// The array under `name` of a JSON object text; none when the text is no object, or the member no array.
std::optional<nlohmann::json> ArrayOf(std::string_view text, const char* name) {
    if (text.empty()) {
        return std::nullopt;
    }
    // The last argument turns exceptions off: broken text yields a discarded value, which is no
    // object and so ends in none.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    // An absent or null list counts as an empty one, so {} gives a record without rows, while
    // {"highscores": 5} gives none.
    if (!document.contains(name) || document[name].is_null()) {
        return nlohmann::json::array();
    }
    if (!document[name].is_array()) {
        return std::nullopt;
    }
    return document[name];
}

} // namespace BackendJson

std::string GameHighscoreDefinition::ToJson() const {
    return nlohmann::json{{"Id", Id}, {"game", GameId}, {"user", PlayerName}, {"score", Score}}.dump();
}

std::string GameHighscoresDefinition::ToJson() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const GameHighscoreDefinition& row : GameHighscoresDefinitons) {
        // Parsed back so that the row is nested as an object and not as a quoted string.
        rows.push_back(nlohmann::json::parse(row.ToJson()));
    }
    return nlohmann::json{{"highscores", rows}}.dump();
}

std::unique_ptr<GameHighscoresDefinition> GameHighscoresDefinition::Deserialize(std::string_view text) {
    const auto rows = BackendJson::ArrayOf(text, "highscores");
    if (!rows) {
        return nullptr;
    }
    auto record = std::make_unique<GameHighscoresDefinition>();
    for (const nlohmann::json& row : *rows) {
        if (!row.is_object()) {
            continue;
        }
        GameHighscoreDefinition entry;
        entry.Id = BackendJson::IntMember(row, "Id");
        entry.GameId = BackendJson::IntMember(row, "game");
        entry.PlayerName = BackendJson::TextMember(row, "user");
        entry.Score = BackendJson::IntMember(row, "score");
        record->GameHighscoresDefinitons.push_back(std::move(entry));
    }
    return record;
}

std::string GameScoresDefinition::ToJson() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const GameScoreDefinition& row : GameScoreDefinitions) {
        // Pairs that begin with a string make the library build an object: Score 50 and GameId 2
        // become {"game":2,"score":50}.
        rows.push_back({{"score", row.Score}, {"game", row.GameId}});
    }
    return nlohmann::json{{"uscore", rows}}.dump();
}

std::unique_ptr<GameScoresDefinition> GameScoresDefinition::Deserialize(std::string_view text) {
    const auto rows = BackendJson::ArrayOf(text, "uscore");
    if (!rows) {
        return nullptr;
    }
    auto record = std::make_unique<GameScoresDefinition>();
    for (const nlohmann::json& row : *rows) {
        if (row.is_object()) {
            // Filled by position, so the order must follow the fields of GameScoreDefinition:
            // Score, then GameId.
            record->GameScoreDefinitions.push_back(
                {BackendJson::IntMember(row, "score"), BackendJson::IntMember(row, "game")});
        }
    }
    return record;
}

} // namespace Orvel::Network
