/*
 * Works out where fluid goes when all orientations are settled. RunValve makes one breadth-first
 * run per valve, moving from group to group through the sides that Outlets lists, and Run merges
 * the marks of all runs. A run takes no notice of other fluids, so which fluids reach a cell does
 * not depend on the order of the valves. Meetings are found only afterwards, from groups and exits
 * whose marks hold more than one colour or a wrong one.
 */
#include "puzzle/solver/FlowModel.h"

#include <algorithm>
#include <deque>

namespace Orvel {

namespace FlowModelRun {

/// A group of a cell that fluid can hold; a teleporter pair is one node, kept on its lower cell.
struct Node {
    int cell = -1;
    int group = 0;
};

/// Outgoing sides of a node: (cell, side) pairs through which its fluid leaves.
void Outlets(const BoardModel& board, const std::vector<int>& orientations, Node node,
             std::vector<std::pair<int, int>>& out) {
    out.clear();
    const BoardCell& cell = board.cells[node.cell];
    // Fluid leaves by both openings, including the one it came in by. Flowing back does no harm,
    // since the group behind it has its step count already.
    if (cell.kind == EPipeType::Teleporter) {
        out.emplace_back(node.cell, cell.Opening());
        if (cell.partner >= 0) {
            out.emplace_back(cell.partner, board.cells[cell.partner].Opening());
        }
        return;
    }
    // Valves and teleporters take their opening from the board; only pipes read the given
    // orientations.
    if (cell.kind == EPipeType::Valve) {
        out.emplace_back(node.cell, cell.Opening());
        return;
    }
    const PieceShape shape = ShapeOf(cell.kind, orientations[node.cell]);
    for (int side = 0; side < 4; ++side) {
        if ((shape.groups[node.group] & SideBit(side)) != 0) {
            out.emplace_back(node.cell, side);
        }
    }
}

/// Runs one fluid from one valve: marks what it reaches and the steps to each exit it fills.
void RunValve(const BoardModel& board, const std::vector<int>& orientations, int valve,
              std::array<std::array<unsigned, 2>, BOARD_CELLS>& reached, std::array<int, BOARD_CELLS>& exitSteps,
              std::array<unsigned, BOARD_CELLS>& exitReachedBy) {
    // One bit per fluid: fluid 3 is marked as 8.
    const unsigned bit = 1u << static_cast<int>(board.cells[valve].fluid);
    std::array<std::array<int, 2>, BOARD_CELLS> steps{};
    for (auto& s : steps) {
        s = {-1, -1};
    }
    // The valve starts the run at step 0 but is not marked as reached itself.
    std::deque<Node> queue{{valve, 0}};
    steps[valve][0] = 0;
    std::vector<std::pair<int, int>> outlets;
    while (!queue.empty()) {
        const Node node = queue.front();
        queue.pop_front();
        const int here = steps[node.cell][node.group];
        Outlets(board, orientations, node, outlets);
        for (const auto& [fromCell, side] : outlets) {
            const int next = BoardModel::Neighbour(fromCell, side);
            if (next < 0) {
                continue;
            }
            const BoardCell& target = board.cells[next];
            const int entry = OppositeSide(side);
            Node reachedNode;
            if (target.kind == EPipeType::Exit) {
                if (target.Opening() == entry) {
                    exitReachedBy[next] |= bit;
                    // Counts the nodes passed after the valve, without the exit: a valve, two
                    // pipes and an exit give 2. Steps are noted for any colour, and Run sorts out
                    // the ones that match.
                    if (exitSteps[next] < 0 || here < exitSteps[next]) {
                        exitSteps[next] = here;
                    }
                }
                continue;
            }
            if (target.kind == EPipeType::Teleporter) {
                if (target.Opening() != entry || target.partner < 0) {
                    continue;
                }
                // The pair shares the step count of its lower cell: teleporters at 7 and 12 both
                // use node 7. The fluid mark is still set on both cells below.
                reachedNode = {std::min(next, target.partner), 0};
            } else if (target.IsPipe()) {
                const int group = ShapeOf(target.kind, orientations[next]).GroupWith(entry);
                if (group < 0) {
                    continue;
                }
                reachedNode = {next, group};
            } else {
                continue;
            }
            reached[reachedNode.cell][reachedNode.group] |= bit;
            if (target.kind == EPipeType::Teleporter) {
                reached[std::max(next, target.partner)][0] |= bit;
            }
            // The first visit is the shortest way in a breadth-first run. Not queuing a group
            // again also ends the run on closed loops.
            if (steps[reachedNode.cell][reachedNode.group] < 0) {
                steps[reachedNode.cell][reachedNode.group] = here + 1;
                queue.push_back(reachedNode);
            }
        }
    }
}

} // namespace FlowModelRun

FlowResult FlowModel::Run(const BoardModel& board, const std::vector<int>& orientations) {
    FlowResult result;
    std::array<unsigned, BOARD_CELLS> exitReachedBy{};
    for (int valve : board.ValveCells()) {
        // Steps and marks start afresh for each valve, so that it can be told whether this very
        // valve serves an exit of its colour.
        std::array<std::array<unsigned, 2>, BOARD_CELLS> reached{};
        std::array<int, BOARD_CELLS> exitSteps{};
        exitSteps.fill(-1);
        std::array<unsigned, BOARD_CELLS> reachedBy{};
        FlowModelRun::RunValve(board, orientations, valve, reached, exitSteps, reachedBy);
        bool used = false;
        for (int cell = 0; cell < BOARD_CELLS; ++cell) {
            result.groupFluids[cell][0] |= reached[cell][0];
            result.groupFluids[cell][1] |= reached[cell][1];
            exitReachedBy[cell] |= reachedBy[cell];
            if (exitSteps[cell] >= 0 && board.cells[cell].fluid == board.cells[valve].fluid) {
                used = true;
                // For each valve and matching exit the shortest way counts, and the longest of
                // these is kept. A second valve farther from an exit that is already filled can
                // therefore raise it.
                result.longestRun = std::max(result.longestRun, exitSteps[cell]);
            }
        }
        if (!used) {
            result.unusedValves.push_back(valve);
        }
    }
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const BoardCell& piece = board.cells[cell];
        const auto several = [](unsigned bits) {
            // Clearing the lowest set bit leaves something only when there were two or more: 8
            // becomes 0, while 10 becomes 8.
            return (bits & (bits - 1)) != 0;
        };
        bool meets = several(result.groupFluids[cell][0]) || several(result.groupFluids[cell][1]);
        if (piece.kind == EPipeType::Exit) {
            ++result.exitCount;
            const unsigned own = 1u << static_cast<int>(piece.fluid);
            result.exitFilled[cell] = (exitReachedBy[cell] & own) != 0;
            result.filledExits += result.exitFilled[cell] ? 1 : 0;
            // An exit can be filled and still be a meeting place: with own bit 4 and marks 6, the
            // remaining 2 is a fluid it refuses.
            meets = meets || (exitReachedBy[cell] & ~own) != 0;
        }
        if (meets) {
            result.meetCells.push_back(cell);
        }
    }
    return result;
}

} // namespace Orvel
