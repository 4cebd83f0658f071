/*
 * Searches depth first for the cheapest set of taps that fills all exits without two fluids
 * meeting. The constructor tabulates what each number of taps makes of each tile; Solve resets the
 * state, pours from the valves and starts Search. Enter and Propagate spread fluid through decided
 * tiles, while entries into undecided tiles wait in a pending list from which Search picks the
 * next tile to decide. Tile choices, fluid marks and exit counts change through Set during the
 * search, so that Undo can take a branch back. LowerBound cuts branches that cannot beat the best
 * solution.
 */
#include "puzzle/solver/FewestTapSolver.h"

#include <algorithm>
#include <queue>

namespace Orvel {

namespace FewestTapSearch {
// Above any tap cost (0 to 3), so the first class that joins two sides replaces it in the minimum.
constexpr std::uint8_t NO_PASS = 255;
// Larger than a real sum of taps, yet small enough that a tap count can be added without
// overflowing int.
constexpr int UNREACHABLE = 1 << 20;
} // namespace FewestTapSearch

FewestTapSolver::FewestTapSolver(const BoardModel& board) : m_Board(board) {
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const BoardCell& piece = board.cells[cell];
        CellInfo& info = m_Info[cell];
        for (auto& row : info.passCost) {
            row.fill(FewestTapSearch::NO_PASS);
        }
        switch (piece.kind) {
        case EPipeType::None:
            info.category = Category::Empty;
            continue;
        case EPipeType::Valve:
            info.category = Category::Valve;
            continue;
        case EPipeType::Exit:
            info.category = Category::Exit;
            continue;
        case EPipeType::Teleporter:
            info.category = Category::Teleporter;
            continue;
        default:
            info.category = Category::Pipe;
        }
        // A fixed pipe has a single class, its present orientation.
        info.classCount = piece.IsTappable() ? SymmetryPeriod(piece.kind) : 1;
        for (int k = 0; k < info.classCount; ++k) {
            // Class k is the tile after k taps, so the class index is also its price. A tile
            // standing at 3 has orientation (3 + 2) % 4 = 1 in class 2.
            info.classOrientation[k] = (piece.orientation + k) % 4;
            const PieceShape shape = ShapeOf(piece.kind, info.classOrientation[k]);
            for (int side = 0; side < 4; ++side) {
                info.groupOf[k][side] = static_cast<std::int8_t>(shape.GroupWith(side));
            }
            info.groupSides[k] = shape.groups;
            // A double curve can carry two fluids at once, so its taps are not counted twice: count none.
            const int cost = (piece.kind == EPipeType::DoubleCurved) ? 0 : k;
            // Keeps the lowest price at which two sides share a group. If class 0 joins sides 0
            // and 2 and class 1 joins 1 and 3, then [0][2] costs 0, [1][3] costs 1 and [0][1]
            // stays at NO_PASS.
            for (int a = 0; a < 4; ++a) {
                for (int b = 0; b < 4; ++b) {
                    if (a != b && info.groupOf[k][a] >= 0 && info.groupOf[k][a] == info.groupOf[k][b]) {
                        info.passCost[a][b] = std::min<std::uint8_t>(info.passCost[a][b], cost);
                    }
                }
            }
        }
    }
}

void FewestTapSolver::Set(std::int8_t& slot, std::int8_t value) {
    m_Trail.emplace_back(&slot, slot);
    slot = value;
}

// Restores newest first, because one slot may have been written several times: an exit count that
// went from 3 to 2 to 1 must return through 2 to 3.
void FewestTapSolver::Undo(size_t mark) {
    while (m_Trail.size() > mark) {
        *m_Trail.back().first = m_Trail.back().second;
        m_Trail.pop_back();
    }
}

// Returns false only when fluids clash: a group or teleporter already holds another fluid, or an
// exit gets a colour not its own. Fluid that hits a closed side, an empty cell or a valve just
// stops, which is no failure.
bool FewestTapSolver::Enter(int cell, int entry, int fluid, std::vector<Entry>& work, std::vector<Entry>& pending) {
    const BoardCell& piece = m_Board.cells[cell];
    const CellInfo& info = m_Info[cell];
    const auto push = [&](int from, int side) {
        const int next = BoardModel::Neighbour(from, side);
        if (next >= 0) {
            work.push_back({static_cast<std::int8_t>(next), static_cast<std::int8_t>(OppositeSide(side)),
                            static_cast<std::int8_t>(fluid)});
        }
    };
    switch (info.category) {
    case Category::Empty:
    case Category::Valve:
        return true;
    case Category::Exit:
        if (piece.Opening() != entry) {
            return true;
        }
        if (static_cast<int>(piece.fluid) != fluid) {
            return false;
        }
        // The flag keeps one exit from lowering the counts twice, and it tells LowerBound that
        // this exit no longer needs a run.
        if (m_ExitDone[cell] == 0) {
            Set(m_ExitDone[cell], 1);
            Set(m_OpenExits[fluid], static_cast<std::int8_t>(m_OpenExits[fluid] - 1));
            Set(m_OpenExitTotal, static_cast<std::int8_t>(m_OpenExitTotal - 1));
        }
        return true;
    case Category::Teleporter: {
        if (piece.Opening() != entry || piece.partner < 0) {
            return true;
        }
        const int held = m_Fluid[cell][0];
        if (held == fluid) {
            return true;
        }
        if (held != 0) {
            return false;
        }
        // Both ends carry the mark, so fluid that later arrives at the partner sees that the pair
        // is taken.
        Set(m_Fluid[cell][0], static_cast<std::int8_t>(fluid));
        Set(m_Fluid[piece.partner][0], static_cast<std::int8_t>(fluid));
        push(piece.partner, m_Board.cells[piece.partner].Opening());
        return true;
    }
    case Category::Pipe:
        break;
    }
    const int k = m_Class[cell];
    // A negative class means that the tile is undecided. The entry waits until Search chooses the
    // tile's class and feeds it in again.
    if (k < 0) {
        pending.push_back(
            {static_cast<std::int8_t>(cell), static_cast<std::int8_t>(entry), static_cast<std::int8_t>(fluid)});
        return true;
    }
    const int group = info.groupOf[k][entry];
    if (group < 0) {
        return true;
    }
    const int held = m_Fluid[cell][group];
    // Stopping at a group that already holds this fluid ends the spread in closed loops of tiles.
    if (held == fluid) {
        return true;
    }
    if (held != 0) {
        return false;
    }
    Set(m_Fluid[cell][group], static_cast<std::int8_t>(fluid));
    for (int side = 0; side < 4; ++side) {
        if (side != entry && (info.groupSides[k][group] & SideBit(side)) != 0) {
            push(cell, side);
        }
    }
    return true;
}

// On false the marks made so far stay in place, so the caller must undo them or give up the
// search.
bool FewestTapSolver::Propagate(std::vector<Entry>& work, std::vector<Entry>& pending) {
    while (!work.empty()) {
        const Entry entry = work.back();
        work.pop_back();
        if (!Enter(entry.cell, entry.side, entry.fluid, work, pending)) {
            return false;
        }
    }
    return true;
}

// Finds, for each fluid with open exits, the cheapest run from the pending entries to every such
// exit. Runs of one fluid may share tiles, so only the dearest exit counts; the fluids are then
// added up. Exits at 2 and 3 taps for one fluid and at 1 for another give 3 + 1 = 4.
int FewestTapSolver::LowerBound(const std::vector<Entry>& pending) {
    using namespace FewestTapSearch;
    int total = 0;
    // One slot per cell and entry side: cell 5 entered from side 2 is state 22, and division by 4
    // with its remainder gives both back.
    std::array<int, static_cast<std::size_t>(BOARD_CELLS) * 4> dist{};
    using Item = std::pair<int, int>;
    for (int fluid = 1; fluid <= FLUID_COLOUR_COUNT; ++fluid) {
        if (m_OpenExits[fluid] == 0) {
            continue;
        }
        dist.fill(UNREACHABLE);
        std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
        for (const Entry& entry : pending) {
            if (entry.fluid == fluid && dist[entry.cell * 4 + entry.side] != 0) {
                dist[entry.cell * 4 + entry.side] = 0;
                queue.emplace(0, entry.cell * 4 + entry.side);
            }
        }
        int farthest = 0;
        int exitsLeft = m_OpenExits[fluid];
        const auto relax = [&](int from, int side, int cost) {
            const int next = BoardModel::Neighbour(from, side);
            if (next < 0) {
                return;
            }
            const int state = next * 4 + OppositeSide(side);
            if (cost < dist[state]) {
                dist[state] = cost;
                queue.emplace(cost, state);
            }
        };
        while (!queue.empty() && exitsLeft > 0) {
            const auto [d, state] = queue.top();
            queue.pop();
            // A cheaper way to this state was queued later and already handled. Skipping the stale
            // item also keeps an exit from being subtracted from exitsLeft twice.
            if (d != dist[state]) {
                continue;
            }
            const int cell = state / 4;
            const int entry = state % 4;
            const BoardCell& piece = m_Board.cells[cell];
            const CellInfo& info = m_Info[cell];
            switch (info.category) {
            case Category::Empty:
            case Category::Valve:
                break;
            case Category::Exit:
                if (piece.Opening() == entry && static_cast<int>(piece.fluid) == fluid && m_ExitDone[cell] == 0) {
                    farthest = std::max(farthest, d);
                    --exitsLeft;
                }
                break;
            case Category::Teleporter:
                if (piece.Opening() == entry && piece.partner >= 0 &&
                    (m_Fluid[cell][0] == 0 || m_Fluid[cell][0] == fluid)) {
                    relax(piece.partner, m_Board.cells[piece.partner].Opening(), d);
                }
                break;
            case Category::Pipe: {
                const int k = m_Class[cell];
                // Only undecided tiles cost anything here. The taps of decided ones are already in
                // the caller's sum, so below they are crossed for free, but only through the sides
                // that their class opens.
                if (k < 0) {
                    for (int side = 0; side < 4; ++side) {
                        if (info.passCost[entry][side] != NO_PASS) {
                            relax(cell, side, d + info.passCost[entry][side]);
                        }
                    }
                    break;
                }
                const int group = info.groupOf[k][entry];
                if (group < 0 || (m_Fluid[cell][group] != 0 && m_Fluid[cell][group] != fluid)) {
                    break;
                }
                for (int side = 0; side < 4; ++side) {
                    if (side != entry && (info.groupSides[k][group] & SideBit(side)) != 0) {
                        relax(cell, side, d);
                    }
                }
                break;
            }
            }
        }
        // Some exit is cut off from its fluid however the undecided tiles are turned.
        if (exitsLeft > 0) {
            return UNREACHABLE;
        }
        total += farthest;
    }
    return total;
}

// Here taps is the price of all classes chosen so far. Each call counts as one node, and once the
// limit is passed the whole recursion unwinds while the best solution found so far is kept.
void FewestTapSolver::Search(int taps, std::vector<Entry>& pending) {
    if (++m_Nodes > m_NodeLimit) {
        m_Aborted = true;
        return;
    }
    // With nothing pending the flow is steady. Tiles that no fluid reached keep the board's
    // orientation and cost nothing.
    if (pending.empty()) {
        if (m_OpenExitTotal == 0 && taps < m_Best) {
            m_Best = taps;
            m_BestOrientations = m_Board.Orientations();
            for (int cell = 0; cell < BOARD_CELLS; ++cell) {
                if (m_Info[cell].category == Category::Pipe && m_Class[cell] >= 0) {
                    m_BestOrientations[cell] = m_Info[cell].classOrientation[m_Class[cell]];
                }
            }
        }
        return;
    }
    const int bound = LowerBound(pending);
    // A branch that could only equal the best is cut too, since only fewer taps are an
    // improvement.
    if (taps + bound >= m_Best) {
        return;
    }
    // Branch on the newest reached cell with the fewest ways to turn.
    int chosen = -1;
    // Going backwards with a strict comparison leaves a tie with the newest entry.
    for (size_t i = pending.size(); i-- > 0;) {
        const int cell = pending[i].cell;
        if (chosen < 0 || m_Info[cell].classCount < m_Info[chosen].classCount) {
            chosen = cell;
        }
    }
    std::vector<Entry> work;
    std::vector<Entry> rest;
    // Classes come in order of price, so the loop can end at the first one too dear. m_Best is
    // read again each round because the recursion may have lowered it.
    for (int k = 0; k < m_Info[chosen].classCount && taps + k < m_Best && !m_Aborted; ++k) {
        const size_t mark = m_Trail.size();
        Set(m_Class[chosen], static_cast<std::int8_t>(k));
        work.clear();
        rest.clear();
        // Fluid may wait at several sides of the chosen tile. All those entries go in together, so
        // a clash inside the tile shows at once.
        for (const Entry& entry : pending) {
            (entry.cell == chosen ? work : rest).push_back(entry);
        }
        if (Propagate(work, rest)) {
            Search(taps + k, rest);
        }
        // Needed after a failed Propagate as well, since it may have marked cells before the
        // clash.
        Undo(mark);
    }
}

// Resets everything that an earlier call left behind, so one solver can run again with other
// options.
FewestTapResult FewestTapSolver::Solve(const FewestTapOptions& options) {
    m_Trail.clear();
    m_Fluid = {};
    m_ExitDone = {};
    m_OpenExits = {};
    m_OpenExitTotal = 0;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const BoardCell& piece = m_Board.cells[cell];
        // Fixed pipes start out decided, so the first Propagate runs straight through them.
        m_Class[cell] = static_cast<std::int8_t>(piece.IsPipe() && !piece.IsTappable() ? 0 : -1);
        if (piece.kind == EPipeType::Exit) {
            ++m_OpenExits[static_cast<int>(piece.fluid)];
            ++m_OpenExitTotal;
        }
    }
    m_Best = options.upperBound;
    m_Nodes = 0;
    m_NodeLimit = options.nodeLimit;
    m_Aborted = false;
    m_BestOrientations.clear();

    std::vector<Entry> work;
    std::vector<Entry> pending;
    bool consistent = true;
    for (int valve : m_Board.ValveCells()) {
        const BoardCell& piece = m_Board.cells[valve];
        const int next = BoardModel::Neighbour(valve, piece.Opening());
        if (next >= 0) {
            work.push_back({static_cast<std::int8_t>(next), static_cast<std::int8_t>(OppositeSide(piece.Opening())),
                            static_cast<std::int8_t>(piece.fluid)});
        }
    }
    consistent = Propagate(work, pending);
    // If fixed tiles alone make fluids meet, no search is run, and the result is complete with
    // nothing found.
    if (consistent) {
        Search(0, pending);
    }
    FewestTapResult result;
    result.nodes = m_Nodes;
    result.complete = !m_Aborted;
    // Orientations are stored only for a solution below the upper bound. An aborted search can
    // still have found one, but then its taps need not be the fewest.
    result.found = !m_BestOrientations.empty();
    result.taps = result.found ? m_Best : -1;
    result.orientations = m_BestOrientations;
    return result;
}

} // namespace Orvel
