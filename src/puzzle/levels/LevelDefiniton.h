#pragma once

#include <string>
#include <vector>

#include "puzzle/board/PuzzleTypes.h"
#include "puzzle/levels/EGameMode.h"

namespace Orvel {

/// One board piece of a level stage, as its JSON text gives it.
struct PipeInfo {
    EPipeType PipeType = EPipeType::Valve;
    FluidType AcceptedFluid = FluidType::NONE;
    float PipeXPosition = 0.0f;
    float PipeYPosition = 0.0f;
    /// Degrees about the axis out of the board, counter-clockwise positive.
    float PipeZRotation = 0.0f;
    int ConnectedTeleporterXPosition = 0;
    int ConnectedTeleporterYPosition = 0;
    bool IsFixed = false;

    bool operator==(const PipeInfo&) const = default;
};

/// One stage of a level: its pieces, the solution turn of every cell and the used board size.
struct LevelDefiniton {
    std::vector<int> Solutions;
    std::vector<PipeInfo> PipeInfos;
    int BoardXResolution = 0;
    int BoardYResolution = 0;

    /// The record that stands for a stage that does not exist.
    bool IsEmpty() const { return Solutions.empty() && PipeInfos.empty(); }
    bool operator==(const LevelDefiniton&) const = default;
};

/// The level asset of one level of one mode: its number, limits and stage texts.
struct LevelData {
    int levelId = -1;
    std::string name;
    float challengeModeMaxTime = -1.0f;
    int minMovesRequired = -1;
    /// Paths of the stage texts, relative to the levels folder; entry k is stage k.
    std::vector<std::string> jsonLevelData;
    /// Editor data that the game does not read.
    EGameMode gameMode = EGameMode::Level;
    std::vector<int> levelScoreMilestones;

    int LevelId() const { return levelId; }
    EGameMode GameMode() const { return gameMode; }
    const std::vector<int>& LevelScoreMilestones() const { return levelScoreMilestones; }
    float ChallengeModeMaxTime() const { return challengeModeMaxTime; }
    int MinMovesRequired() const { return minMovesRequired; }
    const std::vector<std::string>& JSONLevelData() const { return jsonLevelData; }

    /// Editor operations: store the tap minimum found by the solver, and drop the stage texts.
    void SetMinMoves(int minMoves) { minMovesRequired = minMoves; }
    void ClearJSONLevel() { jsonLevelData.clear(); }

    bool operator==(const LevelData&) const = default;
};

/// World position of the centre of a cell, and the cell of a world position (rounded, halves to even).
float CellCentre(int column);
Vec2Int CellOfPosition(float x, float y);

/// Clockwise quarter turns (0 to 3) that equal a counter-clockwise angle in degrees; and back.
int TurnsOfAngle(float degrees);
float AngleOfTurns(int turns);

} // namespace Orvel
