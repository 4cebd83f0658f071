#pragma once

#include <optional>
#include <vector>

#include "puzzle/board/PuzzleTypes.h"
#include "puzzle/hints/Hint.h"
#include "puzzle/hints/HintRules.h"

namespace Engine {
class Object;
}

namespace Orvel {

class OrvelGameBoard;
class OrvelGameBoardElement;
class OrvelManager;

/// Compares the pieces of the level being played with its stored solution: the one-cell hint, the level skip,
/// and the count of taps that the level still needs.
class HintSystem {
public:
    /// Turns the first wrong solution cell into place, with the hint effect.
    void SetSingleProperPipe();
    /// Turns every solution cell into place, one after another, through the registry's delayed solve.
    void SetAllOrvelCorrectPositions();
    /// The taps that the level being played still needs.
    int GetMovesRequiredToCompleteLevel();
    int GetMovesRequiredToCompleteLevel(const OrvelManager& manager, const OrvelGameBoard& gameBoard) const;
    /// Turns one cell into place when it is wrong; true when it was.
    bool ProcessLevelSolution(const OrvelGameBoard& gameBoard, Vec2Int positionOnBoard, int solutionValue);
    /// The quarter turns one cell still needs: 0 when right, -1 when no turn fits.
    int GetElementRotationsRequired(const OrvelGameBoard& gameBoard, Vec2Int positionOnBoard, int solutionValue) const;
    /// The live connections of a cell's pipe tiles and the same connections at the solution orientation.
    void PrepareConnections(const std::vector<OrvelGameBoardElement*>& elements,
                            std::vector<FlowConnection>& currentFlowConnections,
                            std::vector<FlowConnection>& targetFlowConnections, int solutionValue) const;
    static int GetRotationsNum(float rotation) { return HintRules::GetRotationsNum(rotation); }
    /// Clockwise quarter turns of a cell's piece from its unturned form, as it stands on the level (after the
    /// turn its visual is heading for).
    int CellRotationsNum(const std::vector<OrvelGameBoardElement*>& elements) const;

    /// Listener of the active game's level-loaded event: takes the registry of the level now loaded and the level's
    /// hint asset, when one ships (what the solution array gives is all a hint needs).
    void SetHintPack(int levelIndex);
    const std::optional<Hint>& HintPack() const { return hintPack; }

    void Initialize(const OrvelGameBoard* gameBoard, OrvelManager* manager) {
        board = gameBoard;
        orvelManager = manager;
    }
    void SetCurrentGameBoard(const OrvelGameBoard* gameBoard) { board = gameBoard; }
    void SetOrvelManager(OrvelManager* manager) { orvelManager = manager; }
    OrvelManager* GetOrvelManager() const { return orvelManager; }

private:
    /// The board of the active game's controller; the one set last when there is no active game.
    const OrvelGameBoard* ActiveBoard();
    const Engine::Object* LevelRoot() const;

    const OrvelGameBoard* board = nullptr;
    OrvelManager* orvelManager = nullptr;
    std::optional<Hint> hintPack;
};

} // namespace Orvel
