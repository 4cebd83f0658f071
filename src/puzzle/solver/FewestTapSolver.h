#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "puzzle/solver/BoardModel.h"

namespace Orvel {

struct FewestTapOptions {
    /// Only solutions with fewer taps than this are sought.
    int upperBound = std::numeric_limits<int>::max();
    /// Search steps after which the search gives up.
    long long nodeLimit = 20'000'000;
};

struct FewestTapResult {
    bool found = false;
    /// The search ran to its end, so `found` and `taps` are the answer and not a guess.
    bool complete = false;
    int taps = -1;
    /// The orientation of every cell in the solution (untouched cells keep theirs).
    std::vector<int> orientations;
    long long nodes = 0;
};

/// Finds the fewest taps that win a board: every exit full of its fluid, and no two fluids meet.
/// Branch and bound over the cells that fluid reaches, decided when fluid first reaches them, with a lower bound
/// from the cheapest runs still open to each exit.
class FewestTapSolver {
public:
    explicit FewestTapSolver(const BoardModel& board);
    FewestTapResult Solve(const FewestTapOptions& options = {});

private:
    struct Entry {
        std::int8_t cell;
        std::int8_t side;
        std::int8_t fluid;
    };
    enum class Category : std::uint8_t { Empty, Valve, Exit, Teleporter, Pipe };
    struct CellInfo {
        Category category = Category::Empty;
        int classCount = 1;
        std::array<int, 4> classOrientation{};
        /// Group index of each side in each class, -1 for a closed side.
        std::array<std::array<std::int8_t, 4>, 4> groupOf{};
        std::array<std::array<SideMask, 2>, 4> groupSides{};
        /// Cheapest taps that join two sides, for the lower bound (255 when no class joins them).
        std::array<std::array<std::uint8_t, 4>, 4> passCost{};
    };

    bool Enter(int cell, int entry, int fluid, std::vector<Entry>& work, std::vector<Entry>& pending);
    bool Propagate(std::vector<Entry>& work, std::vector<Entry>& pending);
    void Search(int taps, std::vector<Entry>& pending);
    int LowerBound(const std::vector<Entry>& pending);
    void Set(std::int8_t& slot, std::int8_t value);
    void Undo(size_t mark);

    const BoardModel& m_Board;
    std::array<CellInfo, BOARD_CELLS> m_Info{};
    std::array<std::int8_t, BOARD_CELLS> m_Class{};
    std::array<std::array<std::int8_t, 2>, BOARD_CELLS> m_Fluid{};
    std::array<std::int8_t, BOARD_CELLS> m_ExitDone{};
    std::array<std::int8_t, FLUID_COLOUR_COUNT + 1> m_OpenExits{};
    std::int8_t m_OpenExitTotal = 0;
    std::vector<std::pair<std::int8_t*, std::int8_t>> m_Trail;
    int m_Best = 0;
    long long m_Nodes = 0;
    long long m_NodeLimit = 0;
    bool m_Aborted = false;
    std::vector<int> m_BestOrientations;
};

} // namespace Orvel
