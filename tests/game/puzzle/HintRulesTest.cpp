/*
 * Checks the arithmetic behind hints: how many quarter turns an angle stands for, how many turns a
 * cell still needs, and whether following those counts solves the shipped stages. The first two
 * tests use small hand-made connections. The last one loads the committed level lists, asks
 * HintBoard for the turns of each solution cell, applies them once as single hints and once as a
 * skip, and lets FlowModel judge the resulting board. The counts are also compared with
 * SolutionRules and with the moves stored in the levels.
 */
#include <gtest/gtest.h>

#include "engine/data/AssetPaths.h"
#include "puzzle/hints/HintRules.h"
#include "puzzle/levels/LevelDataAssets.h"
#include "puzzle/levels/OrvelJSONConverter.h"
#include "puzzle/levels/OrvelLevelLoader.h"
#include "puzzle/solver/BoardModel.h"
#include "puzzle/solver/FlowModel.h"
#include "puzzle/solver/SolutionRules.h"

namespace Orvel {
namespace {

using D = FlowDirEnum;

// Turns count against the angle, modulo four: 90 degrees is -1, which is 3, and 450 is -5, also 3.
// Angles are rounded to the nearest quarter first, with halves going up: 45 counts as 90 and gives
// 3, while -45 counts as 0.
TEST(HintRules, TurnCountsOfAngles) {
    const std::pair<float, int> cases[] = {{0, 0},  {90, 3},  {180, 2},   {270, 1},  {360, 0}, {-90, 1},
                                           {45, 3}, {-45, 0}, {89.6f, 3}, {-270, 3}, {450, 3}};
    for (const auto& [angle, turns] : cases) {
        EXPECT_EQ(HintRules::GetRotationsNum(angle), turns) << angle;
    }
}

// Turns go one way, so a curve one turn past its solution needs three more: 3 + 3 = 6, which is 2
// modulo 4. Connections are listed in both directions, so a straight after a half turn holds the
// same pairs in another order and must count as right.
TEST(HintRules, TurnsThatBringACellToItsSolution) {
    const std::vector<FlowConnection> straight{{D::NORTH, D::SOUTH}, {D::SOUTH, D::NORTH}};
    const std::vector<FlowConnection> curve{{D::NORTH, D::EAST}, {D::EAST, D::NORTH}};
    const struct {
        const char* name;
        std::vector<FlowConnection> unturned;
        int rootTurns;
        int solution;
        int expected; // 0: already right
    } cases[] = {
        {"straight at its solution", straight, 1, 1, 0},
        {"straight a half turn from it", straight, 3, 1, 0},
        {"straight a quarter turn from it", straight, 0, 1, 1},
        {"curve one turn short", curve, 2, 3, 1},
        {"curve one turn past", curve, 3, 2, 3},
        {"curve a half turn away", curve, 0, 2, 2},
    };
    for (const auto& c : cases) {
        std::vector<FlowConnection> live;
        for (const FlowConnection& connection : c.unturned) {
            live.push_back(HintRules::Turned(connection, c.rootTurns));
        }
        std::vector<FlowConnection> current;
        std::vector<FlowConnection> target;
        // The unturned connections are not passed in. The target has to be worked out from the
        // live ones, the turns already made and the solution's turns.
        HintRules::PrepareConnections(live, c.rootTurns, c.solution, current, target);
        const bool right = HintRules::CheckIfAllRotationsAreCorrect(current, target);
        EXPECT_EQ(right, c.expected == 0) << c.name;
        // The number of turns is asked for only after the check has failed, because the search
        // does not answer 0 for a cell that is already right.
        if (!right) {
            EXPECT_EQ(HintRules::FindNumOfRequiredRotations(current, target), c.expected) << c.name;
        }
    }
    std::vector<FlowConnection> none;
    // With no connections there is nothing to be wrong, so the check succeeds. The search still
    // answers 1, the first turn it tries, which is why callers must check first.
    EXPECT_TRUE(HintRules::CheckIfAllRotationsAreCorrect(none, straight));
    EXPECT_EQ(HintRules::FindNumOfRequiredRotations(none, straight), 1);
    std::vector<FlowConnection> crossing{{D::NORTH, D::EAST}};
    EXPECT_EQ(HintRules::FindNumOfRequiredRotations(crossing, straight), -1) << "no turn makes a curve straight";
}

/// The cells of one shipped stage as the hints see them: each pipe's live connections and its root's turns.
struct HintBoard {
    // Held by reference, so the board must outlive this object. Copies share the board but have
    // their own orientations, which lets two ways of solving start from the same state.
    const BoardModel& board;
    std::vector<int> orientations;

    // Puts the connections of all the cell's parts into one list, each turned by the cell's
    // current orientation. A kind with separate passages is thus compared as a whole.
    std::vector<FlowConnection> Live(int cell) const {
        std::vector<FlowConnection> live;
        for (const auto& part : PartConnections(board.cells[cell].kind)) {
            for (const FlowConnection& connection : part) {
                live.push_back(HintRules::Turned(connection, orientations[cell]));
            }
        }
        return live;
    }

    /// The turns the cell still needs (0 when right, -1 when none fits).
    int Required(int cell, int solution) const {
        // Both lists are filled by PrepareConnections. The check comes before the search, so a
        // cell that is right gives 0 and not a turn count.
        std::vector<FlowConnection> current;
        std::vector<FlowConnection> target;
        HintRules::PrepareConnections(Live(cell), orientations[cell], solution, current, target);
        return HintRules::CheckIfAllRotationsAreCorrect(current, target)
                   ? 0
                   : HintRules::FindNumOfRequiredRotations(current, target);
    }
};

// On every committed stage the hints count the stored fewest taps, one hint after another fixes one cell each
// until the board is won, and a skip (every solution cell in turn) wins it too.
TEST(HintRules, HintsAndSkipsWinEveryShippedStage) {
    Engine::AssetPaths assets;
    assets.AddRoot(ORVEL_TEST_DATA "/../../assets");
    const char* lists[] = {"GameData/JSONLevels/Standard/Levels.json", "GameData/JSONLevels/Standard/SetB/Levels.json",
                           OrvelLevelLoader::TIME_CHALLENGE_LEVELS_LIST.data(),
                           OrvelLevelLoader::TAP_CHALLENGE_LEVELS_LIST.data()};
    int stages = 0;
    for (const char* list : lists) {
        // This compares pointers, not text: the tap list is recognised by its place as the fourth
        // entry, so the order of the array matters.
        const bool tapList = list == lists[3];
        for (const LevelData& level : LevelDataAssets::LoadList(assets, list)) {
            int levelMoves = 0;
            for (int stage = 0; stage < static_cast<int>(level.jsonLevelData.size()); ++stage) {
                ++stages;
                const std::string name = level.jsonLevelData[static_cast<size_t>(stage)];
                const LevelDefiniton record = OrvelLevelLoader::GetLevelDefinition(assets, &level, 0, stage);
                std::vector<std::string> faults;
                const BoardModel board = BoardModel::FromLevel(record, faults);
                ASSERT_TRUE(faults.empty()) << name;
                const std::vector<int>& solutions = record.Solutions;
                HintBoard hints{board, board.Orientations()};
                int required = 0;
                for (size_t cell = 0; cell < solutions.size(); ++cell) {
                    // A negative solution marks a cell that the solution leaves out. Cells that
                    // are not pipes have nothing to turn, so both are passed over here and in the
                    // loops below.
                    if (solutions[cell] >= 0 && board.cells[cell].IsPipe()) {
                        required += hints.Required(static_cast<int>(cell), solutions[cell]);
                    }
                }
                // The hints and the solver's rules count the same taps by separate routes, so a
                // difference points to one of them.
                EXPECT_EQ(required, SolutionRules::MovesRequired(board, solutions)) << name;
                levelMoves += required;
                if (tapList) {
                    EXPECT_EQ(required, level.minMovesRequired) << name << ": every stage of a tap level needs it";
                }

                // Copied before the hints start turning cells, so that the skip begins from the
                // stage's own orientations too.
                HintBoard skip = hints;
                int hintsUsed = 0;
                // Each pass plays one hint: it turns the first wrong cell fully into place and
                // stops looking. The pass that finds nothing ends the loop but is counted as well,
                // so three wrong cells give hintsUsed 4.
                for (bool turned = true; turned; ++hintsUsed) {
                    turned = false;
                    for (size_t cell = 0; cell < solutions.size() && !turned; ++cell) {
                        const int turns = solutions[cell] >= 0 && board.cells[cell].IsPipe()
                                              ? hints.Required(static_cast<int>(cell), solutions[cell])
                                              : 0;
                        // -1 means that no turn brings the cell to its solution; the stage could
                        // then not be won by hints.
                        ASSERT_NE(turns, -1) << name << " cell " << cell;
                        if (turns > 0) {
                            // Orientations stay in 0 to 3: a cell at 3 that needs 2 turns ends at
                            // 1.
                            hints.orientations[cell] = (hints.orientations[cell] + turns) % 4;
                            turned = true;
                        }
                    }
                }
                // The win is judged by running the fluid, with the cells outside the solution left
                // as the stage had them.
                EXPECT_TRUE(FlowModel::Run(board, hints.orientations).IsCleanWin()) << name << " by hints";
                // Less one for the last, empty pass. A hint saves at least one tap and may save
                // three, so there can be fewer hints than taps but not more.
                EXPECT_LE(hintsUsed - 1, required) << name;
                for (size_t cell = 0; cell < solutions.size(); ++cell) {
                    if (solutions[cell] >= 0 && board.cells[cell].IsPipe()) {
                        // One pass is enough, since a cell's need depends on its own orientation
                        // and not on its neighbours. A result of -1 would leave the cell unturned.
                        const int turns = skip.Required(static_cast<int>(cell), solutions[cell]);
                        skip.orientations[cell] = (skip.orientations[cell] + std::max(turns, 0)) % 4;
                    }
                }
                EXPECT_TRUE(FlowModel::Run(board, skip.orientations).IsCleanWin()) << name << " by a skip";
            }
            if (!tapList) {
                // Outside the tap list the stored number covers the whole level, so the stages are
                // summed: stages of 4 and 6 taps would need a stored 10.
                EXPECT_EQ(levelMoves, level.minMovesRequired) << level.name;
            }
        }
    }
    // One term for each list, in the order of the array. Without this total, a list that loaded
    // empty would pass unnoticed, because its loops would check nothing.
    EXPECT_EQ(stages, 130 + 130 + 39 + 48);
}

} // namespace
} // namespace Orvel
