#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvel::Network {

/// Which levels of a game ask for a condition before they open; no store keeps these.
struct LevelsConstraintDefinition {
    int StartLevel = 0;
    int EndLevel = 0;
    int ConstraintType = 0;
    int RequiredAmount = 0;
};

struct GameConstraintsDefinition {
    int GameType = 0;
    std::optional<std::vector<LevelsConstraintDefinition>> Constraints;
};

struct GameConstraintsDefinitions {
    std::optional<std::vector<GameConstraintsDefinition>> GameConstraintsDefs;

    std::string ToJson() const;
    static std::string ToJson(const GameConstraintsDefinitions& record) { return record.ToJson(); }
    static std::optional<GameConstraintsDefinitions> Deserialize(std::string_view text);
};

/// A record of the backend's family that nothing reads or writes.
struct Quest {
    std::optional<std::string> Id;
    std::optional<std::string> Type;
};

} // namespace Orvel::Network
