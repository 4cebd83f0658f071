#pragma once

#include <vector>

#include "puzzle/solver/BoardModel.h"
#include "puzzle/solver/FlowModel.h"

namespace Orvel {

/// How a solution array of a level record is read and written.
class SolutionRules {
public:
    /// Taps still needed to bring every solution cell from `orientations` into its solution orientation, as the
    /// hints count them (a cell that looks the same after a half turn is right both ways).
    static int MovesRequired(const BoardModel& board, const std::vector<int>& orientations,
                             const std::vector<int>& solutions);
    static int MovesRequired(const BoardModel& board, const std::vector<int>& solutions) {
        return MovesRequired(board, board.Orientations(), solutions);
    }

    /// The board's orientations with every solution cell turned into place; other cells keep theirs.
    static std::vector<int> Apply(const BoardModel& board, const std::vector<int>& solutions);

    /// The solution array of a solved configuration. A tile that fluid runs through, or that some turn of it would
    /// join to fluid, keeps its solved orientation; other tiles are free (-1); fixed pieces off the fluid's way,
    /// valves, exits, teleporters and empty cells are -2.
    static std::vector<int> Encode(const BoardModel& board, const std::vector<int>& solved);
};

} // namespace Orvel
