#include "puzzle/solver/idle/PipeTreeBuilder.h"

#include "engine/data/Fields.h"

namespace Orvel {

namespace {
// A tree deeper than the board has cells would walk a cell twice.
constexpr int PIPE_TREE_MAX_DEPTH_PER_CELL = 1;
} // namespace

void PipeTreeBuilder::DescribeFields(Engine::Fields& fields) {
    fields.Optional("BoardSize", BoardSize);
}

void PipeTreeBuilder::OnStart() {
    BuildDummyBoard();
    if (BoardArray.empty() || BoardArray.front().empty()) {
        return;
    }
    m_Root = std::make_unique<PipeNode>();
    m_Root->pipe = BoardArray[0][0].get();
    GrowTree(*m_Root, 0);
}

const Pipe* PipeTreeBuilder::PieceAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(BoardArray.size()) ||
        y >= static_cast<int>(BoardArray[static_cast<size_t>(x)].size())) {
        return nullptr;
    }
    return BoardArray[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
}

void PipeTreeBuilder::BuildDummyBoard() {
    // A valve in the corner, an exit in the opposite one, and every turnable kind between them.
    constexpr int dummySize = 3;
    BoardSize = dummySize;
    BoardArray.clear();
    BoardArray.resize(dummySize);
    for (auto& column : BoardArray) {
        column.resize(dummySize);
    }
    BoardArray[0][0] = std::make_unique<ValvePipe>(Vec2Int{0, 0}, EOrientation::E);
    BoardArray[1][0] = std::make_unique<StraightPipe>(Vec2Int{1, 0}, EOrientation::E);
    BoardArray[2][0] = std::make_unique<SingleCurvePipe>(Vec2Int{2, 0}, EOrientation::N);
    BoardArray[0][1] = std::make_unique<DoubleCurvePipe>(Vec2Int{0, 1}, EOrientation::N);
    BoardArray[1][1] = std::make_unique<DisconnectedCrossPipe>(Vec2Int{1, 1}, EOrientation::N);
    BoardArray[2][1] = std::make_unique<StraightPipe>(Vec2Int{2, 1}, EOrientation::N);
    BoardArray[0][2] = std::make_unique<TeleporterPipe>(Vec2Int{0, 2}, EOrientation::S);
    BoardArray[1][2] = std::make_unique<SingleCurvePipe>(Vec2Int{1, 2}, EOrientation::W);
    BoardArray[2][2] = std::make_unique<ExitPipe>(Vec2Int{2, 2}, EOrientation::S);
}

void PipeTreeBuilder::GrowTree(PipeNode& node, int depth) {
    if (depth >= BoardSize * BoardSize * PIPE_TREE_MAX_DEPTH_PER_CELL) {
        return;
    }
    for (std::unique_ptr<PipeNode>& child : GetConnectedVariants(node)) {
        child->parent = &node;
        node.connectedNodes.push_back(std::move(child));
        GrowTree(*node.connectedNodes.back(), depth + 1);
    }
}

std::vector<std::unique_ptr<PipeNode>> PipeTreeBuilder::GetConnectedVariants(const PipeNode& /*node*/) const {
    // The prototype pieces know their orientations but not their openings, so no neighbour is known to connect.
    return {};
}

} // namespace Orvel
