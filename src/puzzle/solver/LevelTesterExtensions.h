#pragma once

#include <vector>

#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {

/// A cell entered in one orientation with one direction of travel.
struct VisitedNodeData {
    int pos = 0;
    int rotsCount = 0;
    int flowDirEnum = 0;

    bool operator==(const VisitedNodeData&) const = default;
};

/// Conversions between a cell and its index in the solver's cell arrays (row by row, BOARD_COLUMNS wide).
struct LevelTesterExtensions {
    static constexpr Vec2Int To2DPosition(int position1D) {
        return {position1D % BOARD_COLUMNS, position1D / BOARD_COLUMNS};
    }
    static constexpr int To1DPosition(Vec2Int position2D) { return position2D.y * BOARD_COLUMNS + position2D.x; }
    /// A path's own copy of the cells it has entered, so that a branch never changes its parent's list.
    static std::vector<VisitedNodeData> Copy(const std::vector<VisitedNodeData>& visitedNodeData) {
        return visitedNodeData;
    }
};

} // namespace Orvel
