/*
 * Translates level constraints between the plain-integer records used for JSON and the typed data,
 * one entry at a time and in list order.
 */
#include "progression/records/idle/GameConstraintsData.h"

namespace Orvel {

GameConstraintsData
GameConstraintsExtentions::ToGameConstraintsData(const Network::GameConstraintsDefinition& definition) {
    GameConstraintsData data;
    data.GameType = static_cast<GameType>(definition.GameType);
    if (definition.Constraints) {
        for (const Network::LevelsConstraintDefinition& constraint : *definition.Constraints) {
            data.Constraints.push_back(ToLevelsConstraint(constraint));
        }
    }
    return data;
}

LevelsConstraint GameConstraintsExtentions::ToLevelsConstraint(const Network::LevelsConstraintDefinition& definition) {
    LevelsConstraint constraint;
    constraint.LevelRange = {definition.StartLevel, definition.EndLevel};
    // The enum's underlying type is int, so a number without an enumerator, such as 7, passes
    // through and is written back unchanged.
    constraint.ConstraintType = static_cast<ELevelConstraint>(definition.ConstraintType);
    constraint.RequiredAmount = definition.RequiredAmount;
    return constraint;
}

Network::GameConstraintsDefinition
GameConstraintsExtentions::ToGameConstraintsDefinition(const GameConstraintsData& data) {
    Network::GameConstraintsDefinition definition;
    definition.GameType = GameId(data.GameType);
    // The list is created even when there is nothing to put in it, so an unset list comes back
    // from a round trip as an empty one.
    definition.Constraints.emplace();
    for (const LevelsConstraint& constraint : data.Constraints) {
        // Filled by position with four ints, so a swapped pair would still compile; keep the field
        // order of LevelsConstraintDefinition.
        definition.Constraints->push_back({constraint.LevelRange.StartLevel, constraint.LevelRange.EndLevel,
                                           static_cast<int>(constraint.ConstraintType), constraint.RequiredAmount});
    }
    return definition;
}

} // namespace Orvel
