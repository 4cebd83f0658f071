#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/solver/BoardModel.h"
#include "puzzle/solver/LevelTesterExtensions.h"

namespace Orvel {

class OrvelManager;

struct LevelTesterResult {
    /// Every combined solution found, each a turns array in the solution encoding.
    std::vector<std::vector<int>> solutions;
    /// The solution with the fewest taps, or empty when there is none.
    std::vector<int> solution;
    int solutionsCount = 0;
    int minMovesRequired = 0;
    /// False when the search stopped at its step limit.
    bool complete = true;
};

/// The level solver of the editor: walks every way the fluid of each valve can run over all turns of the tiles,
/// keeps the turns that bring it to each exit, and combines the exits' lists. When one exit's list combines with
/// nothing, the level has no solution; of several solutions it keeps the one with the fewest taps.
class LevelTester {
public:
    static constexpr int MAX_DEPTH = 100;

    explicit LevelTester(const BoardModel& board) : m_Board(board) {}

    LevelTesterResult InitializeAndSolve(long long stepLimit = 50'000'000);
    /// Solves the level laid out under a registry and writes the fewest-tap solution, the number of solutions and
    /// the taps it needs back into it; false when the pieces make no valid board or the search found nothing.
    static bool InitializeAndSolve(OrvelManager& orvelManager);

    /// Clockwise quarter turns that a counter-clockwise angle in degrees stands for.
    static int GetInitRotationsNum(float rotation);

    std::vector<int> GetClearRotationsArray() const;
    /// Cell by cell the larger value, or none when both fix a cell in different orientations.
    static std::optional<std::vector<int>> CombineSolutions(const std::vector<int>& solution1,
                                                            const std::vector<int>& solution2);
    static bool SolutionExists(const std::vector<std::vector<int>>& prevSolutions, const std::vector<int>& newSolution);
    /// The first solution drawn as a grid, top row first.
    static std::string DebugPrintSolution(const std::vector<std::vector<int>>& finalSolutions);

private:
    /// Combines the exits' lists of the finished search into whole-board solutions.
    LevelTesterResult FindSolution() const;
    using Turns = std::vector<int>;
    using Visited = std::vector<VisitedNodeData>;
    using Connections = std::vector<std::pair<int, int>>;

    void FindExit(int depth, const Turns& turns, const Visited& visited, int cell, FluidType fluid, int dir);
    void ProcessExitNode(const Turns& turns, int cell, FluidType fluid, int dir);
    void ProcessTeleportNode(int depth, const Turns& turns, const Visited& visited, int cell, FluidType fluid, int dir);
    void ProcessPipeNode(int depth, const Turns& turns, const Visited& visited, int cell, FluidType fluid, int dir);
    Connections ApplyFlow(int cell, int dir, int rotationsVariant) const;
    static bool WasVisited(const Visited& visited, int pos, int rotsCount, int flowDir);
    static bool WasHandled(const std::vector<Connections>& prevConnections, const Connections& currConnections);
    std::vector<Turns>* ListOfExit(int cell);

    const BoardModel& m_Board;
    std::vector<std::pair<int, std::vector<Turns>>> m_Solutions;
    long long m_Steps = 0;
    long long m_StepLimit = 0;
};

} // namespace Orvel
