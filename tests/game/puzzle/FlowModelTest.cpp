#include <gtest/gtest.h>

#include "game/puzzle/PuzzleBoards.h"
#include "puzzle/solver/FlowModel.h"

namespace Orvel {
namespace {

/// Runs fluid from a valve into a single tile through `entry` and asks whether it leaves through `exit`.
bool Passes(const std::string& tile, int entry, int exit) {
    BoardModel board = MakeBoard("");
    std::vector<std::string> faults;
    const BoardModel single = BoardText::Parse(tile, {2, 2}, faults);
    board.cells[CellIndex({2, 2})] = single.cells[CellIndex({2, 2})];
    const Vec2Int at{2, 2};
    const Vec2Int valveAt = at + StepOf(entry);
    const Vec2Int exitAt = at + StepOf(exit);
    board.cells[CellIndex(valveAt)] = {EPipeType::Valve, FluidType::TYPE_A, OppositeSide(entry), -1};
    board.cells[CellIndex(exitAt)] = {EPipeType::Exit, FluidType::TYPE_A, OppositeSide(exit), -1};
    return FlowModel::Run(board).IsCleanWin();
}

TEST(FlowModel, EachKindPassesFluidBetweenTheSidesItJoins) {
    constexpr int N = 0, E = 1, S = 2, W = 3;
    struct Case {
        const char* tile;
        int entry;
        int exit;
        bool passes;
    };
    const Case cases[] = {
        {"S0", N, S, true}, {"S0", W, E, false}, {"S1", W, E, true},  {"s3", E, W, true},  {"S2", N, E, false},
        {"C0", N, E, true}, {"C0", E, N, true},  {"C0", S, W, false}, {"C1", E, S, true},  {"C2", S, W, true},
        {"C3", W, N, true}, {"c3", N, W, true},  {"C3", W, E, false}, {"T0", W, E, true},  {"T0", W, N, true},
        {"T0", N, E, true}, {"T0", S, N, false}, {"T1", N, S, true},  {"T1", W, E, false}, {"t2", S, W, true},
        {"D0", N, E, true}, {"D0", S, W, true},  {"D0", N, S, false}, {"D0", E, S, false}, {"D1", E, S, true},
        {"d1", W, N, true}, {"X0", N, S, true},  {"X0", W, E, true},  {"X1", W, E, true},  {"X0", N, E, false},
        {"x1", S, N, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Passes(c.tile, c.entry, c.exit), c.passes) << c.tile << " from " << c.entry << " to " << c.exit;
    }
}

TEST(FlowModel, CrossingsAndDoubleCurvesKeepTwoFluidsApart) {
    const FlowResult crossing = FlowModel::Run(MakeBoard(R"(
        .   Eb2 .
        Va1 X0  Ea3
        .   Vb0 .)"));
    EXPECT_TRUE(crossing.IsCleanWin());
    EXPECT_EQ(crossing.exitCount, 2);

    const FlowResult doubleCurve = FlowModel::Run(MakeBoard(R"(
        .   Ea2 .
        Va1 D1  Vb3
        .   Eb0 .)"));
    EXPECT_TRUE(doubleCurve.IsCleanWin());
}

TEST(FlowModel, FluidsThatShareAPassageMeet) {
    // A T joins its three sides: two fluids entering it meet, and neither exit counts as clean.
    const FlowResult junction = FlowModel::Run(MakeBoard(R"(
        .   Ea2 .
        Va1 T0  Vb3)"));
    EXPECT_FALSE(junction.meetCells.empty());
    EXPECT_FALSE(junction.IsCleanWin());

    // An exit that a fluid of another colour reaches stays empty, and that counts as a meeting too.
    const FlowResult wrongExit = FlowModel::Run(MakeBoard("Va1 S1 Eb3"));
    EXPECT_FALSE(wrongExit.AllExitsFilled());
    EXPECT_EQ(wrongExit.meetCells.size(), 1u);
    EXPECT_EQ(wrongExit.unusedValves.size(), 1u);
}

TEST(FlowModel, TeleportersPassFluidToTheirPartnerBothWays) {
    const char* pair = R"(
        Va1 S1  P13 .   .   P11 S1  Ea3
        .   .   .   .   .   .   .   .
        Eb1 S1  P23 .   .   P21 S1  Vb3)";
    const FlowResult flow = FlowModel::Run(MakeBoard(pair));
    EXPECT_TRUE(flow.IsCleanWin());
    // Valve, tile, the pass through the pair, tile: three steps to the exit.
    EXPECT_EQ(flow.longestRun, 3);

    // A teleporter whose opening faces away takes nothing.
    const FlowResult closed = FlowModel::Run(MakeBoard("Va1 S1 P11 . P11 S1 Ea3"));
    EXPECT_FALSE(closed.AllExitsFilled());
}

TEST(FlowModel, RotationsTurnEveryPassageClockwise) {
    const BoardModel board = MakeBoard(R"(
        .   Ea2
        Va1 C0)");
    std::vector<int> orientations = board.Orientations();
    const int tile = CellIndex({1, 0});
    const bool expected[] = {false, false, false, true};
    for (int turns = 0; turns < 4; ++turns) {
        orientations[tile] = turns;
        EXPECT_EQ(FlowModel::Run(board, orientations).IsCleanWin(), expected[turns]) << turns;
    }
}

} // namespace
} // namespace Orvel
