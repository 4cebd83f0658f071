/*
 * Copies one game's progress to its stored record and back, level by level and in the same order.
 */
#include "progression/progress/GameProgressExtentions.h"

namespace Orvel {

Network::GameProgressDefinition GameProgressDataExtention::ToProgressDefinition(const GameProgressData& data) {
    Network::GameProgressDefinition definition;
    definition.GameId = data.GameId;
    definition.Progress = data.Progress;
    definition.TotalScore = data.TotalScore;
    auto& levels = definition.Levels.emplace();
    for (const LevelProgressData& level : data.LevelsProgress) {
        // Values are matched by position, and the order differs from LevelProgressData: here
        // unlocked comes second and stars last.
        levels.push_back({level.Level, level.Unlocked, level.Score, level.Stars});
    }
    return definition;
}

GameProgressData
GameProgressDefinitionExtention::GetGameProgressData(const Network::GameProgressDefinition& definition) {
    GameProgressData data;
    data.GameId = definition.GameId;
    data.Progress = definition.Progress;
    data.TotalScore = definition.TotalScore;
    // A record without a level list gives a game with no levels; GameProgressManager adds them on
    // load when it fits the game to its level count.
    if (definition.Levels) {
        for (const Network::LevelProgressDefinition& level : *definition.Levels) {
            data.LevelsProgress.push_back(LevelProgressDefinitionExtention::GetLevelProgressData(level));
        }
    }
    return data;
}

} // namespace Orvel
