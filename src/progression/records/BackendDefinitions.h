/*
 * Declares the records exchanged with the backend. Each type with a ToJson has an instance form, a
 * static form that forwards to it, and a Deserialize that returns nothing when no record can be
 * made. The fields are plain data with no checks between them, so callers must test the optional
 * ones before use.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/records/AchievementDefinitions.h"
#include "progression/records/GameProgressDefinitions.h"
#include "progression/records/InventoryDefinition.h"

namespace Orvel::Network {

/// One row of the backend's highscore list.
struct GameHighscoreDefinition {
    int Id = 0;
    int GameId = 0;
    std::optional<std::string> PlayerName;
    int Score = 0;

    std::string ToJson() const;
    static std::string ToJson(const GameHighscoreDefinition& record) { return record.ToJson(); }
    static std::optional<GameHighscoreDefinition> Deserialize(std::string_view text);
};

/// The backend's answer to a highscore request.
struct GameHighscoresDefinition {
    // The member's spelling is used by the conversion code only; in JSON the list is called
    // "highscores".
    std::optional<std::vector<GameHighscoreDefinition>> GameHighscoreDefinitons;

    std::string ToJson() const;
    static std::string ToJson(const GameHighscoresDefinition& record) { return record.ToJson(); }
    static std::optional<GameHighscoresDefinition> Deserialize(std::string_view text);
};

// Has no conversion methods of its own because it is written and read only as an entry of
// GameScoresDefinition.
struct GameScoreDefinition {
    int Score = 0;
    int GameId = 0;
};

/// The backend's answer with the player's own scores.
struct GameScoresDefinition {
    std::optional<std::vector<GameScoreDefinition>> GameScoreDefinitions;

    std::string ToJson() const;
    static std::string ToJson(const GameScoresDefinition& record) { return record.ToJson(); }
    static std::optional<GameScoresDefinition> Deserialize(std::string_view text);
};

/// The player's account as the backend exchanges it.
struct PlayerProfileDefinition {
    std::optional<std::string> Name;
    std::optional<std::string> Password;
    // These three are held by value, so their complete types, and with them their headers, are
    // needed here.
    std::optional<InventoryDefinition> Inventory;
    std::optional<GameProgressDefinitions> GameProgress;
    std::optional<AchievementDefinitions> Achievements;

    std::string ToJson() const;
    static std::string ToJson(const PlayerProfileDefinition& record) { return record.ToJson(); }
    static std::optional<PlayerProfileDefinition> Deserialize(std::string_view text);
};

} // namespace Orvel::Network
