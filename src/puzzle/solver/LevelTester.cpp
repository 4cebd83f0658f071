/*
 * Finds the turns that let each valve's fluid reach the exits. InitializeAndSolve resets the step
 * count and the lists, then starts a depth-first search at the cell in front of each valve.
 * FindExit passes each cell on to the handler for its kind, and the handlers call FindExit again
 * for the next cell, so a path grows by recursion. Paths that reach a matching exit leave their
 * turns array in m_Solutions under that exit. FindSolution then joins those lists exit by exit and
 * picks the result that needs the fewest taps.
 */
#include "puzzle/solver/LevelTester.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "puzzle/hints/HintRules.h"
#include "puzzle/solver/SolutionRules.h"

namespace Orvel {

namespace LevelTesterRules {
// In a turns array, 0 to 3 is the turn a path needs, -1 a tappable cell it has not fixed and -2 an
// untappable cell it has not passed. The order of the values matters: CombineSolutions takes the
// larger one, so a needed turn beats both marks.
constexpr int CLEAR_TAPPABLE = -1;
constexpr int CLEAR_FIXED = -2;
} // namespace LevelTesterRules

int LevelTester::GetInitRotationsNum(float rotation) {
    return HintRules::GetRotationsNum(rotation);
}

std::vector<int> LevelTester::GetClearRotationsArray() const {
    std::vector<int> turns(BOARD_CELLS, LevelTesterRules::CLEAR_FIXED);
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        if (m_Board.cells[cell].IsTappable()) {
            turns[cell] = LevelTesterRules::CLEAR_TAPPABLE;
        }
    }
    return turns;
}

// The pointer stays valid during the search because m_Solutions gets its entries before the first
// FindExit call; after that only the inner lists grow.
std::vector<LevelTester::Turns>* LevelTester::ListOfExit(int cell) {
    for (auto& [exit, list] : m_Solutions) {
        if (exit == cell) {
            return &list;
        }
    }
    return nullptr;
}

LevelTesterResult LevelTester::InitializeAndSolve(long long stepLimit) {
    m_Steps = 0;
    m_StepLimit = stepLimit;
    m_Solutions.clear();
    // Each exit gets a list up front, even if no path ever reaches it. Its empty list is what
    // makes FindSolution end with no solution.
    for (int exit : m_Board.ExitCells()) {
        m_Solutions.emplace_back(exit, std::vector<Turns>{});
    }
    for (int valve : m_Board.ValveCells()) {
        const BoardCell& piece = m_Board.cells[valve];
        const int dir = piece.Opening();
        const int start = BoardModel::Neighbour(valve, dir);
        if (start >= 0) {
            FindExit(0, GetClearRotationsArray(), {}, start, piece.fluid, dir);
        }
    }
    return FindSolution();
}

LevelTesterResult LevelTester::FindSolution() const {
    LevelTesterResult result;
    // The step that passes the limit is still counted, so with a limit of 100 the 101st step
    // leaves m_Steps at 101 and the result incomplete. Paths cut by MAX_DEPTH do not change this
    // flag.
    result.complete = m_Steps <= m_StepLimit;
    std::vector<Turns> combined;
    bool first = true;
    for (const auto& [exit, list] : m_Solutions) {
        // The first list is taken as it is. Combining it with an empty start would give nothing.
        if (first) {
            combined = list;
            first = false;
        } else {
            // Pairs each result so far with each path of the next exit, so 3 results and 2 paths
            // give at most 6 new results. Pairs that disagree on a cell drop out, and so do
            // repeats.
            const std::vector<Turns> previous = std::move(combined);
            combined.clear();
            for (const Turns& a : previous) {
                for (const Turns& b : list) {
                    std::optional<Turns> c = CombineSolutions(a, b);
                    if (c && !SolutionExists(combined, *c)) {
                        combined.push_back(std::move(*c));
                    }
                }
            }
        }
        if (combined.empty()) {
            break; // an exit that no path reaches, or whose paths fit no other exit's: no solution
        }
    }
    Log::Info("Found {} solutions", combined.size());
    result.solutions = std::move(combined);
    result.solutionsCount = static_cast<int>(result.solutions.size());
    int fewest = -1;
    for (const Turns& solution : result.solutions) {
        const int moves = SolutionRules::MovesRequired(m_Board, solution);
        // The strict comparison keeps the earliest of several solutions with equal taps; -1 means
        // none has been measured yet.
        if (fewest < 0 || moves < fewest) {
            fewest = moves;
            result.solution = solution;
        }
    }
    // Without a solution this gives 0, the same as for a board that needs no taps, so
    // solutionsCount has to tell the two apart.
    result.minMovesRequired = std::max(fewest, 0);
    return result;
}

void LevelTester::FindExit(int depth, const Turns& turns, const Visited& visited, int cell, FluidType fluid, int dir) {
    // depth is passed by value and measures one path, while m_Steps is shared by all branches.
    // Once the limit is passed, each pending call returns here at once and the recursion unwinds.
    if (++depth > MAX_DEPTH || ++m_Steps > m_StepLimit) {
        return;
    }
    const BoardCell& piece = m_Board.cells[cell];
    if (piece.kind == EPipeType::Exit) {
        ProcessExitNode(turns, cell, fluid, dir);
    } else if (piece.kind == EPipeType::Teleporter) {
        ProcessTeleportNode(depth, turns, visited, cell, fluid, dir);
    } else if (piece.IsPipe()) {
        ProcessPipeNode(depth, turns, visited, cell, fluid, dir);
    }
}

void LevelTester::ProcessExitNode(const Turns& turns, int cell, FluidType fluid, int dir) {
    const BoardCell& exit = m_Board.cells[cell];
    std::vector<Turns>* list = ListOfExit(cell);
    if (exit.fluid != fluid || list == nullptr) {
        return;
    }
    if (std::find(list->begin(), list->end(), turns) != list->end()) {
        return;
    }
    // dir is the direction of travel, so fluid moving east (1) enters through the west side (3),
    // and the exit must open to the west.
    if (dir != OppositeSide(exit.Opening())) {
        return;
    }
    list->push_back(turns);
}

void LevelTester::ProcessTeleportNode(int depth, const Turns& turns, const Visited& visited, int cell, FluidType fluid,
                                      int dir) {
    const BoardCell& teleporter = m_Board.cells[cell];
    if (dir != OppositeSide(teleporter.Opening()) || teleporter.partner < 0) {
        return;
    }
    // Fluid comes out of the partner and travels the way the partner opens, whatever direction it
    // had before. Teleporters add nothing to turns or visited, so a loop made only of them ends at
    // MAX_DEPTH.
    const int out = m_Board.cells[teleporter.partner].Opening();
    const int next = BoardModel::Neighbour(teleporter.partner, out);
    if (next < 0) {
        return;
    }
    FindExit(depth, turns, visited, next, fluid, out);
}

void LevelTester::ProcessPipeNode(int depth, const Turns& turns, const Visited& visited, int cell, FluidType fluid,
                                  int dir) {
    const BoardCell& piece = m_Board.cells[cell];
    std::vector<Connections> handled;
    for (int v = 0; v < 4; ++v) {
        // A path can cross the same tile twice, for example both arms of a crossing. The second
        // pass must keep the turn chosen on the first.
        if (turns[cell] >= 0 && turns[cell] != v) {
            continue; // fixed earlier on this path
        }
        if (!piece.IsTappable() && v != piece.orientation) {
            continue; // a fixed piece only has its own orientation
        }
        // The same cell, turn and direction again means the path has closed a loop.
        if (WasVisited(visited, cell, v, dir)) {
            continue;
        }
        const Connections connections = ApplyFlow(cell, dir, v);
        // Skips a turn that carries this flow like an earlier one. Fluid moving north through a
        // straight pipe gets the connection (2, 0) at turn 0 and again at turn 2, so only turn 0
        // is followed.
        if (!connections.empty() && WasHandled(handled, connections)) {
            continue;
        }
        Visited visitedCopy = LevelTesterExtensions::Copy(visited);
        visitedCopy.push_back({cell, v, dir});
        if (!connections.empty()) {
            handled.push_back(connections);
        }
        Turns turnsCopy = turns;
        turnsCopy[cell] = v;
        // A junction gives two ways out, and each is followed as a path of its own with the same
        // turns so far.
        for (const auto& [entrance, exit] : connections) {
            (void)entrance;
            const int next = BoardModel::Neighbour(cell, exit);
            if (next >= 0) {
                FindExit(depth, turnsCopy, visitedCopy, next, fluid, exit);
            }
        }
    }
}

// Lists the connections whose entrance faces the incoming fluid once the tile is turned. A curve
// joins north and east (0, 1); at turn 1 these become east and south (1, 2), so fluid moving west
// (3) enters at 1 and leaves at 2. The result is empty when the tile has no opening on that side.
LevelTester::Connections LevelTester::ApplyFlow(int cell, int dir, int rotationsVariant) const {
    Connections result;
    for (const auto& part : PartConnections(m_Board.cells[cell].kind)) {
        for (const FlowConnection& connection : part) {
            const int a = (static_cast<int>(connection.flowEntranceDir) + rotationsVariant) % 4;
            const int b = (static_cast<int>(connection.flowExitDir) + rotationsVariant) % 4;
            if (dir == OppositeSide(a)) {
                result.emplace_back(a, b);
            }
        }
    }
    return result;
}

bool LevelTester::WasVisited(const Visited& visited, int pos, int rotsCount, int flowDir) {
    return std::any_of(visited.begin(), visited.end(), [&](const VisitedNodeData& node) {
        return node.pos == pos && node.rotsCount == rotsCount && node.flowDirEnum == flowDir;
    });
}

// An empty earlier set would match anything here, which is why ProcessPipeNode stores only sets
// that are not empty.
bool LevelTester::WasHandled(const std::vector<Connections>& prevConnections, const Connections& currConnections) {
    return std::any_of(prevConnections.begin(), prevConnections.end(), [&](const Connections& previous) {
        return std::all_of(previous.begin(), previous.end(), [&](const auto& connection) {
            return std::find(currConnections.begin(), currConnections.end(), connection) != currConnections.end();
        });
    });
}

std::optional<std::vector<int>> LevelTester::CombineSolutions(const std::vector<int>& solution1,
                                                              const std::vector<int>& solution2) {
    std::vector<int> combined(solution1.size());
    for (size_t i = 0; i < solution1.size(); ++i) {
        const int a = solution1[i];
        const int b = i < solution2.size() ? solution2[i] : LevelTesterRules::CLEAR_FIXED;
        // Only two needed turns can clash: 1 against 3 gives no combination, while 2 against -1
        // gives 2.
        if (a >= 0 && b >= 0 && a != b) {
            return std::nullopt;
        }
        combined[i] = std::max(a, b);
    }
    return combined;
}

bool LevelTester::SolutionExists(const std::vector<std::vector<int>>& prevSolutions,
                                 const std::vector<int>& newSolution) {
    return std::any_of(prevSolutions.begin(), prevSolutions.end(), [&](const std::vector<int>& listed) {
        for (size_t i = 0; i < listed.size(); ++i) {
            if (i >= newSolution.size() || listed[i] != newSolution[i]) {
                return false;
            }
        }
        return true;
    });
}

std::string LevelTester::DebugPrintSolution(const std::vector<std::vector<int>>& finalSolutions) {
    if (finalSolutions.empty()) {
        return {};
    }
    const std::vector<int>& solution = finalSolutions.front();
    std::string text;
    // Row 0 is the bottom of the board, so the rows are written from the highest down.
    for (int y = BOARD_ROWS - 1; y >= 0; --y) {
        text += std::to_string(y) + (y > 9 ? "| " : " | ");
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            const size_t index = static_cast<size_t>(y) * BOARD_COLUMNS + static_cast<size_t>(x);
            const int v = index < solution.size() ? solution[index] : LevelTesterRules::CLEAR_FIXED;
            // Turns are padded to two characters and cells marked -2 stay blank, which keeps the
            // columns aligned.
            text += v >= 0 ? " " + std::to_string(v) : (v == -1 ? std::string("-1") : std::string("  "));
            text += " | ";
        }
        text += "\n";
    }
    text += "|---------------------------------------- \n";
    text += "+   0 | 1  | 2  | 3  | 4  | 5  | 6  | 7 \n";
    return text;
}

} // namespace Orvel
