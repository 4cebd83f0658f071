#pragma once

#include <array>
#include <string>
#include <vector>

#include "puzzle/levels/LevelDefiniton.h"
#include "puzzle/solver/PieceShapes.h"

namespace Orvel {

/// What one board cell holds, in the terms the flow rules need.
struct BoardCell {
    EPipeType kind = EPipeType::None;
    /// A valve's fluid or the fluid an exit accepts.
    FluidType fluid = FluidType::NONE;
    /// Clockwise quarter turns from the unturned form, 0 to 3.
    int orientation = 0;
    /// Cell index of a teleporter's partner, or -1.
    int partner = -1;

    bool IsEmpty() const { return kind == EPipeType::None; }
    bool IsTappable() const { return IsTappableKind(kind); }
    bool IsPipe() const { return IsPipeKind(kind); }
    /// The side through which a valve pours, an exit accepts, a teleporter passes.
    int Opening() const { return orientation; }
};

/// The pure board of one level stage: a piece per cell at most, on the 8 by 12 grid.
class BoardModel {
public:
    std::array<BoardCell, BOARD_CELLS> cells{};

    /// The board of a record; every fault (a piece off the board or of no known kind, two pieces on a cell, an
    /// unpaired teleporter, a solution array that does not fit) is appended to `faults` as a line.
    static BoardModel FromLevel(const LevelDefiniton& level, std::vector<std::string>& faults);

    /// The record of this board with the given solution array; pieces in cell order.
    LevelDefiniton ToLevel(const std::vector<int>& solutions) const;

    std::vector<int> Orientations() const;
    std::vector<int> ExitCells() const;
    std::vector<int> ValveCells() const;
    /// The cell a side of a cell faces, or -1 off the board.
    static int Neighbour(int cell, int side);
};

} // namespace Orvel
