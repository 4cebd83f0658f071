/*
 * Declares the conversions between game progress in memory and its stored records, for whole games
 * and single levels.
 */
#pragma once

#include "progression/progress/GameProgressData.h"
#include "progression/records/GameProgressDefinitions.h"

namespace Orvel {

struct GameProgressDataExtention {
    static Network::GameProgressDefinition ToProgressDefinition(const GameProgressData& data);
};

struct GameProgressDefinitionExtention {
    static GameProgressData GetGameProgressData(const Network::GameProgressDefinition& definition);
};

struct LevelProgressDefinitionExtention {
    static LevelProgressData GetLevelProgressData(const Network::LevelProgressDefinition& definition) {
        // Filled by position, so this order must follow the fields of LevelProgressData: level,
        // stars, score, unlocked.
        return {definition.Level, definition.Stars, definition.Score, definition.Unlocked};
    }
};

} // namespace Orvel
