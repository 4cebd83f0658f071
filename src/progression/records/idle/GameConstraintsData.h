/*
 * Declares the typed form of the level constraints and the converters to and from their JSON
 * records.
 */
#pragma once

#include <vector>

#include "progression/progress/GameType.h"
#include "progression/records/idle/GameConstraintsDefinitions.h"

namespace Orvel {

// These numbers are what the records carry as the constraint type, so renumbering changes the
// meaning of texts already written.
enum class ELevelConstraint : int { Unknown = 0, Energy = 1, Star = 2 };

struct LevelRange {
    int StartLevel = 0;
    int EndLevel = 0;
};

struct LevelsConstraint {
    // The type is qualified because the member bears the same name.
    Orvel::LevelRange LevelRange;
    ELevelConstraint ConstraintType = ELevelConstraint::Unknown;
    int RequiredAmount = 0;
};

/// The conditions on a game's levels, as nothing in play loads them yet.
struct GameConstraintsData {
    Orvel::GameType GameType = Orvel::GameType::Invalid;
    std::vector<LevelsConstraint> Constraints;
};

struct GameConstraintsExtentions {
    static GameConstraintsData ToGameConstraintsData(const Network::GameConstraintsDefinition& definition);
    static LevelsConstraint ToLevelsConstraint(const Network::LevelsConstraintDefinition& definition);
    static Network::GameConstraintsDefinition ToGameConstraintsDefinition(const GameConstraintsData& data);
};

} // namespace Orvel
