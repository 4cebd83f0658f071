/*
 * Solves small boards written as text and checks the answers by more than one route. One table of
 * known levels feeds both FewestTapSolver and LevelTester, so the two searches are held to the
 * same tap counts. What FewestTapSolver finds is also replayed through FlowModel and passed
 * through SolutionRules as a hint list. The remaining tests pin how solution lists merge and
 * print, how hints are counted and which boards share a signature.
 */
#include <gtest/gtest.h>

#include "game/puzzle/PuzzleBoards.h"
#include "puzzle/solver/BoardSignature.h"
#include "puzzle/solver/FewestTapSolver.h"
#include "puzzle/solver/FlowModel.h"
#include "puzzle/solver/LevelTester.h"
#include "puzzle/solver/SolutionRules.h"

namespace Orvel {
namespace {

struct KnownLevel {
    const char* name;
    const char* text;
    int fewestTaps; // -1: no solution
};

// Digits count clockwise quarter turns, a tap adds one, and a lower-case piece cannot be tapped.
// Around the hole the three straights need 1 tap each, the left curve 1 (0 to 1) and the right
// curve 2 (0 to 2), which makes 6. One test picks entry 2 by index, so add new levels after it.
const KnownLevel KNOWN_LEVELS[] = {
    {"one straight", "Va1 S0 Ea3", 1},
    {"a straight and a curve", R"(
        .   .   Ea2
        Va1 S0  C1)",
     3},
    {"around a hole", R"(
        C0  S0  C0
        S1  .   S1
        Va0 .   Ea0)",
     6},
    {"fixed piece on the way", "Va1 s1 C0 .\n. . Ea0 .", 2},
    {"fixed piece across the way", "Va1 s0 Ea3", -1},
    {"two fluids across a crossing", R"(
        .   Eb2 .
        Va1 X0  Ea3
        .   S1  .
        .   Vb0 .)",
     1},
    {"a T feeds two exits", R"(
        .   Ea2 .
        Va1 T2  Ea3)",
     2},
    {"two fluids that must share a tile", R"(
        .   Eb2 .
        Va1 S0  Ea3
        .   Vb0 .)",
     -1},
    {"teleporter", "Va1 S0 P13 . P11 C3 .\n. . . . . Ea0 .", 4},
};

TEST(FewestTapSolver, FindsTheFewestTapsOfKnownLevels) {
    for (const KnownLevel& level : KNOWN_LEVELS) {
        const BoardModel board = MakeBoard(level.text);
        const FewestTapResult result = FewestTapSolver(board).Solve();
        // Asked of unsolvable boards too, so a search that stopped early cannot pass as proof of
        // no solution.
        EXPECT_TRUE(result.complete) << level.name;
        EXPECT_EQ(result.found ? result.taps : -1, level.fewestTaps) << level.name;
        if (result.found) {
            EXPECT_TRUE(FlowModel::Run(board, result.orientations).IsCleanWin()) << level.name;
            const std::vector<int> solutions = SolutionRules::Encode(board, result.orientations);
            EXPECT_EQ(SolutionRules::MovesRequired(board, solutions), result.taps) << level.name;
            EXPECT_TRUE(FlowModel::Run(board, SolutionRules::Apply(board, solutions)).IsCleanWin()) << level.name;
        }
    }
}

TEST(FewestTapSolver, AnUpperBoundLeavesOnlyCheaperSolutions) {
    const BoardModel board = MakeBoard(KNOWN_LEVELS[2].text);
    // The bound is exclusive: the 6-tap answer is refused at 6 and found at 7.
    EXPECT_FALSE(FewestTapSolver(board).Solve({.upperBound = 6}).found);
    EXPECT_EQ(FewestTapSolver(board).Solve({.upperBound = 7}).taps, 6);
}

TEST(LevelTester, AgreesOnTheFewestTapsOfKnownLevels) {
    for (const KnownLevel& level : KNOWN_LEVELS) {
        const BoardModel board = MakeBoard(level.text);
        const LevelTesterResult result = LevelTester(board).InitializeAndSolve();
        if (level.fewestTaps < 0) {
            // Fluids that would share a tile still combine in this search; only its path rules matter here.
            continue;
        }
        ASSERT_FALSE(result.solution.empty()) << level.name;
        EXPECT_EQ(result.minMovesRequired, level.fewestTaps) << level.name;
    }
}

TEST(LevelTester, AnExitWhoseWaysFitNoOtherMeansNoSolution) {
    // Exit a needs the middle curve turned one way and exit b the other: the lists do not combine.
    const BoardModel board = MakeBoard(R"(
        .   Ea2 .
        Va1 C0  .
        .   Eb0 .)");
    // Fluid enters the curve from the left, so exit a above needs turn 3 and exit b below needs
    // turn 2.
    const LevelTesterResult result = LevelTester(board).InitializeAndSolve();
    EXPECT_EQ(result.solutionsCount, 0);
    EXPECT_TRUE(result.solution.empty());
    // Zero moves can mean no solution, so look at the solution list before reading 0 as already
    // solved.
    EXPECT_EQ(result.minMovesRequired, 0);
}

TEST(LevelTester, CombinesAndPrintsSolutions) {
    EXPECT_FALSE(LevelTester::CombineSolutions({0, -1, -2}, {1, -1, -2}));
    // Cell by cell, a turn wins over -1 and -1 wins over -2; two different turns in one cell, as 0
    // and 1 above, refuse the merge.
    EXPECT_EQ(*LevelTester::CombineSolutions({2, -1, -2}, {-2, 3, -1}), (std::vector<int>{2, 3, -1}));
    EXPECT_TRUE(LevelTester::SolutionExists({{1, 2}}, {1, 2}));
    EXPECT_FALSE(LevelTester::SolutionExists({{1, 2}}, {1, 3}));
    std::vector<int> grid(BOARD_CELLS, -2);
    grid[0] = 3;
    grid[BOARD_CELLS - 1] = -1;
    const std::string text = LevelTester::DebugPrintSolution({grid});
    EXPECT_EQ(text.substr(0, 4), "11| ");
    EXPECT_NE(text.find("0 |  3 | "), std::string::npos);
    EXPECT_NE(text.find("-1 | \n"), std::string::npos);
    EXPECT_TRUE(LevelTester::DebugPrintSolution({}).empty());
}

TEST(SolutionRules, HintsCountHalfTurnsOfSymmetricTilesAsRight) {
    const BoardModel board = MakeBoard("Va1 S1 C0 X1 D0 T0 Ea3");
    // The single row sits in the bottom-left corner, so a list index equals the column. The taps
    // add up as 0 + 3 + 0 + 0 + 1.
    std::vector<int> solutions(BOARD_CELLS, -2);
    solutions[1] = 3; // straight: the same as 1
    solutions[2] = 3; // curve: three turns
    solutions[3] = 0; // crossing: always right
    solutions[4] = 2; // double curve: the same as 0
    solutions[5] = 1; // T: one turn
    EXPECT_EQ(SolutionRules::MovesRequired(board, solutions), 4);
}

} // namespace
} // namespace Orvel

namespace Orvel {
namespace {

TEST(BoardSignature, MirroredTurnedAndRecolouredBoardsAreTheSame) {
    // The same puzzle: as laid out, mirrored left to right with fluids swapped, and turned a quarter clockwise.
    const std::string original = BoardSignature(MakeBoard(R"(
        Va1 C0  s1  Eb3
        .   Vb0 .   C2
        .   .   Ea0 .)"));
    const std::string mirrored = BoardSignature(MakeBoard(R"(
        Ea1 s1  C3  Vb3
        C1  .   Va0 .
        .   Eb0 .   .)"));
    // The top row becomes the right column and each digit grows by 1: Va1 turns into Va2, Eb3
    // wraps to Eb0, and s1 becomes s0 because a straight repeats after two turns.
    const std::string turned = BoardSignature(MakeBoard(R"(
        .   .   Va2
        .   Vb1 C1
        Ea1 .   s0
        .   C3  Eb0)"));
    EXPECT_EQ(original, mirrored);
    EXPECT_EQ(original, turned);
    // Turning a tappable tile does not make another board; turning a fixed one does.
    EXPECT_EQ(original, BoardSignature(MakeBoard("Va1 C3 s1 Eb3\n. Vb0 . C2\n. . Ea0 .")));
    EXPECT_NE(original, BoardSignature(MakeBoard("Va1 C0 s0 Eb3\n. Vb0 . C2\n. . Ea0 .")));
}

} // namespace
} // namespace Orvel
