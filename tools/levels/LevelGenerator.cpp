/*
 * Builds puzzle stages backwards from a solution: it cuts an outline, lays a way for each fluid,
 * chooses pieces that fit the ways, fills spare cells with decoys and then turns pieces out of
 * place. All steps share one Layout, and a vector of solved orientations runs beside it from the
 * choice of pieces on. A step that fails abandons the whole attempt, and the next one starts
 * afresh from its own random seed. A stage is accepted only after the flow model and the
 * fewest-tap solver confirm it, and its tap count comes from the solver, not from the scrambling.
 */
#include "LevelGenerator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <queue>

#include "Random.h"
#include "puzzle/solver/BoardSignature.h"
#include "puzzle/solver/FewestTapSolver.h"
#include "puzzle/solver/FlowModel.h"
#include "puzzle/solver/PieceShapes.h"

namespace Orvel {

namespace LevelGeneratorWork {

// Endpoint marks valves, exits and teleporters, and also the cell in front of each one until Route
// turns that cell into Way.
enum class Role { Outside, Free, Endpoint, Way };

/// Levels that ask for this many taps or more get their exits far from their valves.
constexpr int LONG_WAY_TAPS = 12;
// With FAR_PICKS candidates the farthest is kept. From WINDING_TAPS on, cell weights run from 1 to
// WINDING_WEIGHT instead of 1 to PLAIN_WEIGHT.
constexpr int FAR_PICKS = 4;
constexpr int WINDING_TAPS = 30;
constexpr int PLAIN_WEIGHT = 6;
constexpr int WINDING_WEIGHT = 16;

/// The stage while it is being laid out: which cells are in use and which sides each fluid uses in each cell.
struct Layout {
    std::array<Role, BOARD_CELLS> role{};
    // Indexed by cell and then by fluid number from 1, so entry 0 stays unused. A zero mask means
    // that the fluid does not pass through the cell.
    std::array<std::array<SideMask, FLUID_COLOUR_COUNT + 1>, BOARD_CELLS> sides{};
    BoardModel board;
};

int Popcount(SideMask mask) {
    return std::popcount(static_cast<unsigned>(mask));
}
// True only for exactly two opposite sides; a curve and a T with three sides both give false.
bool IsStraight(SideMask mask) {
    return mask == (SideBit(0) | SideBit(2)) || mask == (SideBit(1) | SideBit(3));
}
// `only` ends as the highest-numbered fluid in the cell, so it names the sole owner just when the
// result is 1. It is left untouched when the cell has no fluid.
int FluidsIn(const Layout& layout, int cell, int& only) {
    int count = 0;
    for (int f = 1; f <= FLUID_COLOUR_COUNT; ++f) {
        if (layout.sides[cell][f] != 0) {
            ++count;
            only = f;
        }
    }
    return count;
}

// Marks the cells inside the outline as Free and writes nothing for the others, so the caller must
// have filled the roles with Outside. The plan's width and height must not exceed the board's.
void MakeOutline(const LevelSpec& plan, Random& random, Layout& layout) {
    const int ox = random.Between(0, BOARD_COLUMNS - plan.width);
    const int oy = random.Between(0, BOARD_ROWS - plan.height);
    const int w = plan.width;
    const int h = plan.height;
    const int shape = plan.shapedOutline ? random.Below(6) : 0;
    // The cuts are a third of the size but at least one cell. A width of 7 gives cutX 2: columns 0
    // and 1 are left, 5 and 6 are right, and 2 to 4 are the middle.
    const int cutX = std::max(1, w / 3);
    const int cutY = std::max(1, h / 3);
    const int corner = random.Below(4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool inside = true;
            const bool left = x < cutX, right = x >= w - cutX, low = y < cutY, high = y >= h - cutY;
            switch (shape) {
            case 1: // one corner cut away
                inside = !((corner == 0 && left && low) || (corner == 1 && right && low) ||
                           (corner == 2 && left && high) || (corner == 3 && right && high));
                break;
            case 2: // all four corners cut
                inside = !((left || right) && (low || high));
                break;
            case 3: // a hole in the middle
                // Outlines less than 5 cells wide or high stay whole. At 5 by 5 the cut is 1,
                // which leaves a ring one cell thick around a 3 by 3 hole.
                inside = w < 5 || h < 5 || !(x >= cutX && x < w - cutX && y >= cutY && y < h - cutY);
                break;
            case 4: // a notch in one side
                // Here `corner` names a side: 0 low, 1 left, 2 high, 3 right.
                inside = !(corner % 2 == 0 ? (x >= cutX && x < w - cutX && (corner == 0 ? low : high))
                                           : (y >= cutY && y < h - cutY && (corner == 1 ? left : right)));
                break;
            case 5: // cut diagonal corners
                inside = !(((corner % 2 == 0) && ((left && low) || (right && high))) ||
                           ((corner % 2 == 1) && ((right && low) || (left && high))));
                break;
            default:
                break;
            }
            if (inside) {
                layout.role[CellIndex({ox + x, oy + y})] = Role::Free;
            }
        }
    }
}

/// A free cell with a free neighbour: the cell for an endpoint and the side it opens to. Cells on the edge of
/// the outline come first, opening inward, so that the ends of the ways frame the board.
bool PickEndpoint(Layout& layout, Random& random, int& cell, int& side, const std::vector<bool>* region) {
    // Each entry is a cell with one side it can open to, so a cell with three usable sides is
    // three times as likely to be drawn as a cell with one.
    std::vector<std::pair<int, int>> edge;
    std::vector<std::pair<int, int>> inner;
    for (int c = 0; c < BOARD_CELLS; ++c) {
        if (layout.role[c] != Role::Free) {
            continue;
        }
        bool onEdge = false;
        for (int s = 0; s < 4; ++s) {
            const int n = BoardModel::Neighbour(c, s);
            onEdge = onEdge || n < 0 || layout.role[n] == Role::Outside;
        }
        for (int s = 0; s < 4; ++s) {
            const int n = BoardModel::Neighbour(c, s);
            // The region is tested for the neighbour, not for the cell itself, because the way
            // ends in front of the endpoint.
            if (n >= 0 && layout.role[n] == Role::Free && (region == nullptr || (*region)[n])) {
                (onEdge ? edge : inner).emplace_back(c, s);
            }
        }
    }
    // Edge cells win 85 times in 100 when there are some. Either list stands in when the other is
    // empty, so the pick fails only when both are.
    const auto& options = !edge.empty() && random.Chance(0.85) ? edge : (inner.empty() ? edge : inner);
    if (options.empty()) {
        return false;
    }
    const auto [c, s] = options[static_cast<size_t>(random.Below(static_cast<int>(options.size())))];
    cell = c;
    side = s;
    return true;
}

/// Lays a way for one fluid from `start` (entered through `startEntry`) to `end` (left through `endExit`), as
/// the cheapest path under random cell weights; it may cross another fluid's straight or pair with its curve.
bool Route(Layout& layout, const LevelSpec& plan, Random& random, int fluid, int start, int startEntry, int end,
           int endExit) {
    // A way of one cell needs two different sides, since it cannot leave through the side it came
    // in by.
    if (start == end) {
        if (startEntry == endExit) {
            return false;
        }
        layout.sides[start][fluid] |= SideBit(startEntry) | SideBit(endExit);
        layout.role[start] = Role::Way;
        return true;
    }
    // Drawn once for the whole way: a way that fails the draw goes around other fluids everywhere.
    const bool mayCross = plan.Allows(EPipeType::Crossed) && random.Chance(plan.crossShare);
    const bool mayPair = plan.Allows(EPipeType::DoubleCurved) && random.Chance(plan.doubleShare);
    std::array<int, BOARD_CELLS> weight{};
    // Wide weights make the cheapest path wander, for levels that need long ways.
    const int heaviest = plan.tapsMin >= WINDING_TAPS ? WINDING_WEIGHT : PLAIN_WEIGHT;
    for (int& w : weight) {
        w = random.Between(1, heaviest);
    }
    constexpr int NONE = -1;
    std::array<int, static_cast<std::size_t>(BOARD_CELLS) * 4> dist{};
    std::array<int, static_cast<std::size_t>(BOARD_CELLS) * 4> parent{};
    dist.fill(1 << 29);
    parent.fill(NONE);
    using Item = std::pair<int, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    // The direction belongs to the state because the sides still usable in a shared cell depend on
    // the side of entry. Starting with the direction opposite to startEntry makes the entry
    // computed below come out as startEntry.
    const int first = start * 4 + OppositeSide(startEntry); // state: cell and the direction it was entered in
    dist[first] = 0;
    queue.emplace(0, first);
    int goal = NONE;
    while (!queue.empty()) {
        const auto [d, state] = queue.top();
        queue.pop();
        // The queue keeps outdated entries when a cheaper cost is found; only the one that matches
        // dist is expanded.
        if (d != dist[state]) {
            continue;
        }
        const int cell = state / 4;
        const int travel = state % 4;
        const int entry = OppositeSide(travel);
        if (cell == end) {
            // Arriving through the side that must lead to the endpoint would leave no second side
            // for the pipe, so this state is dropped; another direction may still reach the end.
            if (entry != endExit) {
                goal = state;
                break;
            }
            continue;
        }
        int other = 0;
        const bool shared = FluidsIn(layout, cell, other) > 0 && cell != start;
        for (int out = 0; out < 4; ++out) {
            if (out == entry) {
                continue;
            }
            if (shared) {
                const SideMask mine = SideBit(entry) | SideBit(out);
                // Two fluids share a cell only on separate sides and with the same form. If the
                // other runs through 0 and 2, this one must use 1 and 3; if the other curves
                // through 0 and 1, this one must curve through 2 and 3.
                if ((mine & layout.sides[cell][other]) != 0 ||
                    (IsStraight(mine) != IsStraight(layout.sides[cell][other]))) {
                    continue;
                }
            }
            const int next = BoardModel::Neighbour(cell, out);
            if (next < 0) {
                continue;
            }
            // The end cell is reserved as Endpoint, so it has to be let in by name.
            bool open = layout.role[next] == Role::Free || next == end;
            int owner = 0;
            // Exactly one owner keeps a cell to two fluids at most, and owner != fluid keeps a way
            // from meeting its own fluid, where the two masks would merge.
            if (!open && layout.role[next] == Role::Way && FluidsIn(layout, next, owner) == 1 && owner != fluid &&
                next != end) {
                const SideMask theirs = layout.sides[next][owner];
                open = (IsStraight(theirs) && mayCross) || (Popcount(theirs) == 2 && !IsStraight(theirs) && mayPair);
                // Leaving through side 1 enters the next cell through side 3, so the other fluid
                // must not already use that side.
                open = open && (theirs & SideBit(OppositeSide(out))) == 0;
            }
            if (!open) {
                continue;
            }
            const int nextState = next * 4 + out;
            // Weights are paid on entering a cell, so the start's own weight never counts.
            const int cost = d + weight[next];
            if (cost < dist[nextState]) {
                dist[nextState] = cost;
                parent[nextState] = state;
                queue.emplace(cost, nextState);
            }
        }
    }
    if (goal == NONE) {
        return false;
    }
    std::vector<int> states;
    for (int s = goal; s != NONE; s = parent[s]) {
        states.push_back(s);
    }
    std::reverse(states.begin(), states.end());
    std::vector<int> cells;
    cells.reserve(states.size());
    for (int s : states) {
        cells.push_back(s / 4);
    }
    std::vector<int> sorted = cells;
    std::sort(sorted.begin(), sorted.end());
    // States differ by direction, so the cheapest path can pass one cell twice. The layout keeps a
    // single mask per fluid and cell, which would join both passes into one junction, so such a
    // way is refused.
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        return false;
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        // A state's direction is the one it was entered in: direction 1 followed by direction 0
        // means in through side 3 and out through side 0, a curve. The first and last cells take
        // their outer sides from the arguments.
        const int entry = i == 0 ? startEntry : OppositeSide(states[i] % 4);
        const int exit = i + 1 == cells.size() ? endExit : states[i + 1] % 4;
        // The mask is added to, never replaced, and other fluids' masks stay as they are. Setting
        // Way also ends the reservation of the start and end cells.
        layout.sides[cells[i]][fluid] |= SideBit(entry) | SideBit(exit);
        layout.role[cells[i]] = Role::Way;
    }
    return true;
}

// An endpoint's orientation is the side it opens to. The partner stays -1 until LayWays links a
// pair of teleporters.
void PlaceEndpoint(Layout& layout, int cell, EPipeType kind, int fluid, int side) {
    layout.role[cell] = Role::Endpoint;
    layout.board.cells[cell] = {kind, static_cast<FluidType>(fluid), side, -1};
}

/// The free cells that a way starting at `from` can reach.
std::vector<bool> RegionFrom(const Layout& layout, int from) {
    std::vector<bool> region(BOARD_CELLS, false);
    std::vector<int> stack{from};
    // The start is marked whatever its role, since it is normally a reserved cell. From there only
    // Free cells count, so places that could be reached only by crossing another way are left out.
    region[from] = true;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        for (int side = 0; side < 4; ++side) {
            const int next = BoardModel::Neighbour(cell, side);
            if (next >= 0 && !region[next] && layout.role[next] == Role::Free) {
                region[next] = true;
                stack.push_back(next);
            }
        }
    }
    return region;
}

/// Each fluid's endpoints and then at once its way, so that every later endpoint is placed where a way can still
/// reach it; false when something does not fit.
bool LayWays(Layout& layout, const LevelSpec& plan, Random& random) {
    // An endpoint; when `reachFrom` is given, one that a way from there can reach, the farthest of a few picks.
    const auto endpoint = [&](EPipeType kind, int fluid, int& front, int& frontSide, int reachFrom = -1) {
        int cell = 0;
        int side = 0;
        int best = -1;
        const std::vector<bool> region = reachFrom < 0 ? std::vector<bool>() : RegionFrom(layout, reachFrom);
        // Repeated picks are worthwhile only with a starting point to measure from and a plan that
        // needs long ways.
        const int picks = reachFrom >= 0 && plan.tapsMin >= LONG_WAY_TAPS ? FAR_PICKS : 1;
        for (int pick = 0; pick < picks; ++pick) {
            int c = 0;
            int sd = 0;
            if (!PickEndpoint(layout, random, c, sd, reachFrom < 0 ? nullptr : &region)) {
                break;
            }
            // Distance is counted in steps along rows and columns. Without a starting point it is
            // taken from cell 0, but then there is a single pick, and any distance beats the
            // initial -1.
            const Vec2Int a = CellOfIndex(c);
            const Vec2Int b = CellOfIndex(std::max(reachFrom, 0));
            const int distance = std::abs(a.x - b.x) + std::abs(a.y - b.y);
            if (distance > best) {
                best = distance;
                cell = c;
                side = sd;
            }
        }
        if (best < 0) {
            return false;
        }
        // Teleporters are stored with fluid 0, so they carry no colour of their own.
        PlaceEndpoint(layout, cell, kind, kind == EPipeType::Teleporter ? 0 : fluid, side);
        // The caller gets the cell in front and the side of it that faces the endpoint, which is
        // the form Route expects for both ends of a way.
        front = BoardModel::Neighbour(cell, side);
        frontSide = OppositeSide(side);
        layout.role[front] = Role::Endpoint; // kept free of other ways until its own is laid
        return true;
    };
    int pairsLeft = plan.teleporterPairs;
    for (int fluid = 1; fluid <= plan.fluids; ++fluid) {
        int start = 0, startEntry = 0;
        if (!endpoint(EPipeType::Valve, fluid, start, startEntry)) {
            return false;
        }
        // The first fluids get the teleporters, one pair each: with 2 pairs and 3 fluids, fluids 1
        // and 2 have one and fluid 3 runs straight to its exit.
        if (pairsLeft-- > 0) {
            int a = 0, aSide = 0, b = 0, bSide = 0;
            // The first teleporter must be reachable from the valve. The second may stand
            // anywhere, because the fluid jumps there and its way goes on from that cell.
            if (!endpoint(EPipeType::Teleporter, fluid, a, aSide, start) ||
                !Route(layout, plan, random, fluid, start, startEntry, a, aSide) ||
                !endpoint(EPipeType::Teleporter, fluid, b, bSide)) {
                return false;
            }
            // `a` and `b` are the cells in front, so stepping back through the facing side finds
            // the teleporters themselves, which then point at each other.
            const int aCell = BoardModel::Neighbour(a, aSide);
            const int bCell = BoardModel::Neighbour(b, bSide);
            layout.board.cells[aCell].partner = bCell;
            layout.board.cells[bCell].partner = aCell;
            start = b;
            startEntry = bSide;
        }
        int end = 0, endExit = 0;
        if (!endpoint(EPipeType::Exit, fluid, end, endExit, start) ||
            !Route(layout, plan, random, fluid, start, startEntry, end, endExit)) {
            return false;
        }
    }
    // Extra exits branch off a way through a T piece.
    for (int extra = 0; extra < plan.extraExits; ++extra) {
        const int fluid = 1 + random.Below(plan.fluids);
        std::vector<std::pair<int, int>> branches;
        for (int cell = 0; cell < BOARD_CELLS; ++cell) {
            int only = 0;
            // Cells shared by two fluids are passed over, because a T piece has no room for the
            // second fluid.
            if (layout.role[cell] != Role::Way || FluidsIn(layout, cell, only) != 1 || only != fluid) {
                continue;
            }
            for (int side = 0; side < 4; ++side) {
                const int next = BoardModel::Neighbour(cell, side);
                if ((layout.sides[cell][fluid] & SideBit(side)) == 0 && next >= 0 && layout.role[next] == Role::Free) {
                    branches.emplace_back(cell, side);
                }
            }
        }
        if (branches.empty()) {
            return false;
        }
        const auto [branch, side] = branches[static_cast<size_t>(random.Below(static_cast<int>(branches.size())))];
        const int first = BoardModel::Neighbour(branch, side);
        // Reserved before the exit is picked, so that the exit cannot be placed on the branch's
        // first cell.
        layout.role[first] = Role::Endpoint;
        int end = 0, endExit = 0;
        const bool placed = endpoint(EPipeType::Exit, fluid, end, endExit, first);
        if (!placed || (end == first && OppositeSide(side) == endExit)) {
            return false;
        }
        if (!Route(layout, plan, random, fluid, first, OppositeSide(side), end, endExit)) {
            return false;
        }
        // Opens the way towards the new branch: sides 0 and 2 with side 1 added become a T.
        layout.sides[branch][fluid] |= SideBit(side);
    }
    return true;
}

// Kinds with no fixed form, including those already fixed, come back unchanged.
EPipeType FixedOf(EPipeType kind) {
    switch (kind) {
    case EPipeType::Straight:
        return EPipeType::StraightFixed;
    case EPipeType::Curved:
        return EPipeType::CurvedFixed;
    case EPipeType::TPipe:
        return EPipeType::TPipeFixed;
    case EPipeType::DoubleCurved:
        return EPipeType::DoubleCurvedFixed;
    case EPipeType::Crossed:
        return EPipeType::CrossedFixed;
    default:
        return kind;
    }
}

/// Orientations of `kind` in which each fluid's sides lie in one group, and different fluids in different groups.
std::vector<int> FittingOrientations(EPipeType kind, const std::array<SideMask, FLUID_COLOUR_COUNT + 1>& sides) {
    std::vector<int> result;
    for (int o = 0; o < 4; ++o) {
        const PieceShape shape = ShapeOf(kind, o);
        std::array<int, 2> owner{0, 0};
        bool fits = true;
        for (int f = 1; f <= FLUID_COLOUR_COUNT && fits; ++f) {
            if (sides[f] == 0) {
                continue;
            }
            // The lowest side of the fluid finds its group, and that group must then hold all its
            // other sides. It may hold more, and a group without a fluid is fine, so a double
            // curve can carry a single one. The group is checked for -1 before it is used as an
            // index.
            const int group = shape.GroupWith(std::countr_zero(static_cast<unsigned>(sides[f])));
            fits = group >= 0 && (shape.groups[group] & sides[f]) == sides[f] && (owner[group] == 0);
            if (fits) {
                owner[group] = f;
            }
        }
        if (fits) {
            result.push_back(o);
        }
    }
    return result;
}

/// Chooses a piece for every cell on the ways, in its solved orientation.
bool ChoosePieces(Layout& layout, const LevelSpec& plan, Random& random, std::vector<int>& solved) {
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        if (layout.role[cell] != Role::Way) {
            continue;
        }
        int only = 0;
        const int fluids = FluidsIn(layout, cell, only);
        EPipeType kind = EPipeType::None;
        if (fluids == 2) {
            SideMask first = 0;
            // Route lets two fluids share a cell only when both are straight or both curved, so
            // the form of the first one found settles the piece.
            for (int f = 1; f <= FLUID_COLOUR_COUNT; ++f) {
                first = first == 0 ? layout.sides[cell][f] : first;
            }
            kind = IsStraight(first) ? EPipeType::Crossed : EPipeType::DoubleCurved;
        } else {
            const SideMask mask = layout.sides[cell][only];
            // Two branches from the same cell give four sides, for which there is no single-fluid
            // piece; the attempt is then given up.
            if (Popcount(mask) == 3) {
                kind = EPipeType::TPipe;
            } else if (Popcount(mask) != 2) {
                return false;
            } else if (IsStraight(mask)) {
                // Some single ways get a two-way piece with a spare passage, at a quarter of the
                // plan's share: a crossShare of 0.4 gives a chance of 0.1.
                kind = plan.Allows(EPipeType::Crossed) && random.Chance(plan.crossShare * 0.25) ? EPipeType::Crossed
                                                                                                : EPipeType::Straight;
            } else {
                kind = plan.Allows(EPipeType::DoubleCurved) && random.Chance(plan.doubleShare * 0.25)
                           ? EPipeType::DoubleCurved
                           : EPipeType::Curved;
            }
        }
        if (random.Chance(plan.fixedShare) && plan.Allows(FixedOf(kind))) {
            kind = FixedOf(kind);
        }
        if (!plan.Allows(kind)) {
            return false;
        }
        const std::vector<int> fits = FittingOrientations(kind, layout.sides[cell]);
        if (fits.empty()) {
            return false;
        }
        // Several orientations may carry the same sides, and any of them serves as the solved one.
        const int orientation = fits[static_cast<size_t>(random.Below(static_cast<int>(fits.size())))];
        layout.board.cells[cell] = {kind, FluidType::NONE, orientation, -1};
        solved[cell] = orientation;
    }
    return true;
}

void AddDecoys(Layout& layout, const LevelSpec& plan, Random& random, std::vector<int>& solved) {
    struct Weighted {
        EPipeType kind;
        int weight;
    };
    const Weighted table[] = {{EPipeType::Straight, 3},
                              {EPipeType::Curved, 5},
                              {EPipeType::TPipe, 2},
                              {EPipeType::DoubleCurved, 1},
                              {EPipeType::Crossed, 1}};
    // Weights count only for allowed kinds. With straight, curved and T allowed the total is 10: a
    // pick of 7 passes straight's 3, leaving 4, which is below curved's 5, so the piece is curved.
    int total = 0;
    for (const Weighted& entry : table) {
        total += plan.Allows(entry.kind) ? entry.weight : 0;
    }
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        if (layout.role[cell] != Role::Free || !random.Chance(plan.decoyShare)) {
            continue;
        }
        int pick = random.Below(total);
        EPipeType kind = EPipeType::Straight;
        for (const Weighted& entry : table) {
            if (!plan.Allows(entry.kind)) {
                continue;
            }
            if (pick < entry.weight) {
                kind = entry.kind;
                break;
            }
            pick -= entry.weight;
        }
        if (random.Chance(plan.fixedShare * 0.5) && plan.Allows(FixedOf(kind))) {
            kind = FixedOf(kind);
        }
        const int orientation = random.Below(4);
        layout.board.cells[cell] = {kind, FluidType::NONE, orientation, -1};
        // A decoy's solved orientation is the one it starts in, so it adds no taps to the intended
        // solution.
        solved[cell] = orientation;
    }
}

/// Turns tiles on the ways out of place until the intended solution needs `target` taps; the rest are random.
int Scramble(Layout& layout, Random& random, const std::vector<int>& solved, int target) {
    std::vector<int> ways;
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        // Fixed pieces cannot be turned, so they stay solved and are not candidates.
        if (layout.role[cell] == Role::Way && layout.board.cells[cell].IsTappable()) {
            ways.push_back(cell);
        }
    }
    // Shuffled so that the turned tiles are spread over the board and not gathered at the low cell
    // numbers.
    for (size_t i = ways.size(); i > 1; --i) {
        std::swap(ways[i - 1], ways[static_cast<size_t>(random.Below(static_cast<int>(i)))]);
    }
    int taps = 0;
    for (int cell : ways) {
        // Tiles left over once the target is met keep their solved orientation. The last turn can
        // overshoot: with a target of 10 and 9 taps so far, a tile that needs 2 gives 11. If the
        // tiles run out first, the result is below the target.
        if (taps >= target) {
            break;
        }
        BoardCell& piece = layout.board.cells[cell];
        // The random orientation may be the solved one, which adds nothing.
        piece.orientation = random.Below(4);
        taps += TapsBetween(piece.kind, piece.orientation, solved[cell]);
    }
    return taps;
}

// Works on a copy and clears only the valves and exits of other fluids; pipes and teleporters
// stay, so the remaining fluid has the whole board to itself.
BoardModel WithOnlyFluid(const BoardModel& board, int fluid) {
    BoardModel alone = board;
    for (BoardCell& cell : alone.cells) {
        if ((cell.kind == EPipeType::Valve || cell.kind == EPipeType::Exit) && static_cast<int>(cell.fluid) != fluid) {
            cell = {};
        }
    }
    return alone;
}

} // namespace LevelGeneratorWork

std::optional<GeneratedStage> LevelGenerator::Generate(const LevelSpec& plan, std::uint64_t seed,
                                                       std::set<std::string>& taken) {
    using namespace LevelGeneratorWork;
    // Counts the failed attempts by cause for the debug line at the end. Duplicates and the
    // solver's solutions that fail the flow check are not counted.
    std::array<int, 8> why{};
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        // Mixing in the attempt number gives each try its own sequence, while the same plan, seed
        // and set of taken signatures lead to the same stage.
        Random random(Random::Mix({seed, static_cast<std::uint64_t>(attempt)}));
        Layout layout;
        layout.role.fill(Role::Outside);
        MakeOutline(plan, random, layout);
        std::vector<int> solved(BOARD_CELLS, 0);
        if (!LayWays(layout, plan, random)) {
            ++why[0];
            continue;
        }
        if (!ChoosePieces(layout, plan, random, solved)) {
            ++why[1];
            continue;
        }
        AddDecoys(layout, plan, random, solved);
        // The earlier steps fill `solved` only for pipes. Endpoints need their real orientation
        // too, because the flow model takes the orientation of each cell from this vector.
        for (int cell = 0; cell < BOARD_CELLS; ++cell) {
            if (layout.board.cells[cell].kind == EPipeType::Valve || layout.board.cells[cell].kind == EPipeType::Exit ||
                layout.board.cells[cell].kind == EPipeType::Teleporter) {
                solved[cell] = layout.board.cells[cell].orientation;
            }
        }
        const int target = random.Between(plan.tapsMin, plan.tapsMax);
        const int intended = Scramble(layout, random, solved, target);
        if (intended < plan.tapsMin) {
            ++why[2];
            continue;
        }
        const BoardModel& board = layout.board;
        // The laid solution must really win, and the scrambled board must not already fill its
        // exits before the first tap.
        if (!FlowModel::Run(board, solved).IsCleanWin() || FlowModel::Run(board).AllExitsFilled()) {
            ++why[3];
            continue;
        }
        const std::string signature = BoardSignature(board);
        if (taken.count(signature) != 0) {
            continue;
        }
        // The intended solution costs `intended` taps, so dearer ones need no search: 14 taps give
        // a bound of 15.
        const FewestTapResult fewest =
            FewestTapSolver(board).Solve({.upperBound = intended + 1, .nodeLimit = SEARCH_STEPS});
        // An unfinished search cannot prove that its answer is the fewest, so it is refused even
        // when a solution was found. The proven count must lie in the plan's range, since a
        // shortcut can undercut the intended solution.
        if (!fewest.complete || !fewest.found || fewest.taps < plan.tapsMin || fewest.taps > plan.tapsMax) {
            ++why[fewest.complete ? 4 : 5];
            continue;
        }
        // The solver may find another solution than the one laid out, so its own orientations are
        // checked again, and each valve must be in use.
        const FlowResult flow = FlowModel::Run(board, fewest.orientations);
        if (!flow.IsCleanWin() || !flow.unusedValves.empty()) {
            continue;
        }
        // Asks that the fluids get in each other's way. If two fluids need 5 and 6 taps alone, the
        // whole stage must need at least 12; at 11 each could be solved on its own without regard
        // to the other.
        if (plan.wrongRoutes && plan.fluids >= 2) {
            int alone = 0;
            bool known = true;
            for (int fluid = 1; fluid <= plan.fluids && known; ++fluid) {
                const FewestTapResult single =
                    FewestTapSolver(WithOnlyFluid(board, fluid)).Solve({.nodeLimit = SEARCH_STEPS});
                known = single.complete && single.found;
                alone += single.taps;
            }
            if (!known || alone >= fewest.taps) {
                ++why[6];
                continue;
            }
        }
        // Recorded only on acceptance, so a board that was refused does not block a later one.
        taken.insert(signature);
        return GeneratedStage{board, fewest.orientations, fewest.taps, attempt + 1};
    }
    if (std::getenv("ORVEL_LEVELS_DEBUG") != nullptr) {
        std::fprintf(stderr, "ways %d pieces %d scramble %d start %d taps %d search %d alone %d\n", why[0], why[1],
                     why[2], why[3], why[4], why[5], why[6]);
    }
    return std::nullopt;
}

// Takes the board as it is, with no tap range or duplicate check, and allows ten times the search
// steps of a generated stage. The result is empty when the search is cut short or finds no
// solution.
std::optional<GeneratedStage> LevelGenerator::SolveHandmade(const BoardModel& board) {
    const FewestTapResult fewest = FewestTapSolver(board).Solve({.nodeLimit = SEARCH_STEPS * 10});
    if (!fewest.complete || !fewest.found) {
        return std::nullopt;
    }
    return GeneratedStage{board, fewest.orientations, fewest.taps, 1};
}

} // namespace Orvel
