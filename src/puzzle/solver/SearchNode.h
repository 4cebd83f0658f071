#pragma once

#include <vector>

#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {

class OrvelGameBoard;
class OrvelGameBoardElement;

/// One element of a cell, as the solver walks it.
struct PipeDefinition {
    OrvelGameBoardElement* boardElement = nullptr;
    bool visited = false;
};

/// The kind of a cell's first element, which decides how the search passes through the cell.
enum class SearchNodeType { None, Pipe, Exit, Teleport, Other };

/// One board cell of the search: the kind of its first element, its position and all its elements.
struct SearchNode {
    SearchNodeType nodeType = SearchNodeType::None;
    Vec2Int nodePosition{};
    std::vector<PipeDefinition> pipeDefinitions;

    bool IsExit() const { return nodeType == SearchNodeType::Exit; }
    bool IsTeleport() const { return nodeType == SearchNodeType::Teleport; }
    bool IsPipe() const { return nodeType == SearchNodeType::Pipe; }

    /// Clockwise quarter turns that a counter-clockwise angle in degrees stands for.
    static int GetInitRotationsNum(float rotation);
    /// The node of one cell of a live board; an empty node outside it.
    static SearchNode FromCell(const OrvelGameBoard& board, Vec2Int cell);
    /// One node per cell, index y * BOARD_COLUMNS + x.
    static std::vector<SearchNode> FromBoard(const OrvelGameBoard& board);
};

} // namespace Orvel
