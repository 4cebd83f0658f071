/*
 * Reads and builds solution arrays, in which a non-negative entry is a target orientation and a
 * negative one asks for nothing. MovesRequired and Apply walk such an array over a board, while
 * Encode makes one by running the fluid through a solved configuration. Since all three use the
 * same cell indices, an array from Encode can go straight into the other two.
 */
#include "puzzle/solver/SolutionRules.h"

namespace Orvel {

// `orientations` must reach as far as `solutions` does within the board, as only the length of
// `solutions` is checked.
int SolutionRules::MovesRequired(const BoardModel& board, const std::vector<int>& orientations,
                                 const std::vector<int>& solutions) {
    int moves = 0;
    for (size_t cell = 0; cell < solutions.size() && cell < static_cast<size_t>(BOARD_CELLS); ++cell) {
        const BoardCell& piece = board.cells[cell];
        if (solutions[cell] >= 0 && piece.IsPipe()) {
            moves += TapsBetween(piece.kind, orientations[cell], solutions[cell]);
        }
    }
    return moves;
}

std::vector<int> SolutionRules::Apply(const BoardModel& board, const std::vector<int>& solutions) {
    std::vector<int> orientations = board.Orientations();
    // A short array leaves the remaining cells as they are, and entries past the board are
    // ignored.
    for (size_t cell = 0; cell < solutions.size() && cell < static_cast<size_t>(BOARD_CELLS); ++cell) {
        if (solutions[cell] >= 0 && board.cells[cell].IsPipe()) {
            orientations[cell] = solutions[cell];
        }
    }
    return orientations;
}

std::vector<int> SolutionRules::Encode(const BoardModel& board, const std::vector<int>& solved) {
    const FlowResult flow = FlowModel::Run(board, solved);
    // A side is live when fluid, a valve, an exit or a teleporter stands behind it.
    const auto liveToward = [&](int cell, int side) {
        const int next = BoardModel::Neighbour(cell, side);
        if (next < 0) {
            return false;
        }
        const BoardCell& piece = board.cells[next];
        // The neighbour touches this cell with its opposite side, so that is the side its opening
        // or group must be on.
        const int back = OppositeSide(side);
        if (piece.kind == EPipeType::Valve || piece.kind == EPipeType::Exit || piece.kind == EPipeType::Teleporter) {
            return piece.Opening() == back;
        }
        if (!piece.IsPipe()) {
            return false;
        }
        const int group = ShapeOf(piece.kind, solved[next]).GroupWith(back);
        // A negative group means no opening on that side, so it has to be ruled out before it is
        // used as an index.
        return group >= 0 && flow.groupFluids[next][group] != 0;
    };
    std::vector<int> solutions(BOARD_CELLS, -2);
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const BoardCell& piece = board.cells[cell];
        if (!piece.IsPipe()) {
            continue;
        }
        // Neighbours count only for a tappable piece: a dry fixed pipe beside a live one stays -2,
        // whereas a dry tappable one there keeps its solved orientation.
        bool relevant = flow.CarriesFluid(cell);
        for (int side = 0; side < 4 && !relevant && piece.IsTappable(); ++side) {
            relevant = liveToward(cell, side);
        }
        if (relevant) {
            solutions[cell] = solved[cell];
        } else if (piece.IsTappable()) {
            solutions[cell] = -1;
        }
    }
    return solutions;
}

} // namespace Orvel
