/*
 * Turns a live game board into search nodes, one for each cell. FromBoard goes through the cell
 * indices and has FromCell build each node from the elements attached to that cell.
 */
#include "puzzle/solver/SearchNode.h"

#include <optional>

#include "puzzle/board/OrvelGameBoard.h"
#include "puzzle/hints/HintRules.h"
#include "puzzle/pieces/BoardElement_Pipe.h"
#include "puzzle/pieces/BoardElement_PipeExit.h"
#include "puzzle/pieces/BoardElement_Teleporter.h"
#include "puzzle/solver/LevelTesterExtensions.h"

namespace Orvel {

namespace {

// The exact class counts: a subclass of a pipe tile is not walked as a pipe tile.
SearchNodeType SearchNodeTypeOf(const OrvelGameBoardElement& element) {
    const std::type_info& type = typeid(element);
    if (type == typeid(BoardElement_Pipe)) {
        return SearchNodeType::Pipe;
    }
    if (type == typeid(BoardElement_PipeExit)) {
        return SearchNodeType::Exit;
    }
    if (type == typeid(BoardElement_Teleporter)) {
        return SearchNodeType::Teleport;
    }
    return SearchNodeType::Other;
}

} // namespace

int SearchNode::GetInitRotationsNum(float rotation) {
    return HintRules::GetRotationsNum(rotation);
}

SearchNode SearchNode::FromCell(const OrvelGameBoard& board, Vec2Int cell) {
    SearchNode node;
    node.nodePosition = cell;
    const std::optional<std::vector<OrvelGameBoardElement*>> elements = board.GetAttachedBoardElements(cell);
    // A cell without elements still gives a node, with its position set and the other fields at
    // their defaults.
    if (!elements || elements->empty()) {
        return node;
    }
    // The first attached element alone decides the node's type, though all of them are listed
    // below.
    node.nodeType = SearchNodeTypeOf(*elements->front());
    for (OrvelGameBoardElement* element : *elements) {
        node.pipeDefinitions.push_back({element, false});
    }
    return node;
}

std::vector<SearchNode> SearchNode::FromBoard(const OrvelGameBoard& board) {
    std::vector<SearchNode> nodes;
    nodes.reserve(BOARD_CELLS);
    // Nodes are stored in cell index order, so a node's place in the vector converts to its cell
    // through To2DPosition. Skipping empty cells would break that.
    for (int index = 0; index < BOARD_CELLS; ++index) {
        nodes.push_back(FromCell(board, LevelTesterExtensions::To2DPosition(index)));
    }
    return nodes;
}

} // namespace Orvel
