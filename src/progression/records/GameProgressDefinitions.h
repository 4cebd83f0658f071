#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel::Network {

struct LevelProgressDefinition {
    int Level = 0;
    bool Unlocked = false;
    int Score = 0;
    int Stars = 0;
};

/// The progress of one kind of game as stored.
struct GameProgressDefinition {
    int GameId = 0;
    int Progress = 0;
    int TotalScore = 0;
    std::optional<std::vector<LevelProgressDefinition>> Levels;
};

/// The stored progress of every game, under "uprogress", with the game played last.
struct GameProgressDefinitions {
    std::optional<std::vector<GameProgressDefinition>> GameProgressDefs;
    int LastGameId = 0;

    std::string ToJson() const;
    static std::string ToJson(const GameProgressDefinitions& record) { return record.ToJson(); }
    static std::optional<GameProgressDefinitions> Deserialize(std::string_view text);
};

} // namespace Orvel::Network
