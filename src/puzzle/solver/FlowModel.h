#pragma once

#include <array>
#include <vector>

#include "puzzle/solver/BoardModel.h"

namespace Orvel {

/// Where the fluid stands once it has run through a board with the given orientations.
struct FlowResult {
    /// Fluids that reach each group of each cell (bit f for fluid f); a teleporter pair uses group 0 of both cells.
    std::array<std::array<unsigned, 2>, BOARD_CELLS> groupFluids{};
    /// Per exit cell: whether its own fluid reaches it.
    std::array<bool, BOARD_CELLS> exitFilled{};
    int exitCount = 0;
    int filledExits = 0;
    /// Cells where two fluids meet (a group reached by two, or an exit reached by a fluid it refuses).
    std::vector<int> meetCells;
    /// Valves whose fluid reaches no exit of their colour.
    std::vector<int> unusedValves;
    /// Most steps (tiles and teleporter passes) that fluid runs from a valve to an exit it fills.
    int longestRun = 0;

    bool AllExitsFilled() const { return filledExits == exitCount; }
    bool IsCleanWin() const { return AllExitsFilled() && meetCells.empty(); }
    bool CarriesFluid(int cell) const { return (groupFluids[cell][0] | groupFluids[cell][1]) != 0; }
};

/// The steady flow of a board: every valve pours, fluid runs through every opening that meets an opening,
/// teleporters pass it to their partner, and exits take only their own fluid.
class FlowModel {
public:
    static FlowResult Run(const BoardModel& board, const std::vector<int>& orientations);
    static FlowResult Run(const BoardModel& board) { return Run(board, board.Orientations()); }
};

} // namespace Orvel
