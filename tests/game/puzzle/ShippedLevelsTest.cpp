/*
 * Runs LevelChecker over the repository's level folder and turns the faults it reports into test
 * failures, then feeds the same checker broken texts to show that it notices them. The second half
 * matters because a checker that found no faults would let the first half pass on its stage count
 * alone.
 */
#include <gtest/gtest.h>

#include "puzzle/solver/LevelChecker.h"

namespace Orvel {
namespace {

// The guard of the shipped levels: every stage of every mode keeps the level rules, proven by the solver.
TEST(ShippedLevels, EveryLevelKeepsTheRules) {
    // The path is joined by the preprocessor, so ORVEL_TEST_DATA must be a string literal.
    const FolderReport report = LevelChecker::CheckFolder(ORVEL_TEST_DATA "/../../assets/GameData/JSONLevels");
    for (const std::string& fault : report.faults) {
        ADD_FAILURE() << fault;
    }
    // ADD_FAILURE does not stop the test, so one run lists the faults of all stages.
    for (const StageReport& stage : report.stages) {
        for (const std::string& fault : stage.faults) {
            ADD_FAILURE() << stage.name << ": " << fault;
        }
    }
    // An empty report has no faults to list, so this count is what fails then. It is 347 in all
    // and must change whenever a level is added or removed.
    EXPECT_EQ(report.stages.size(), 130u + 130u + 39u + 48u);
}

TEST(ShippedLevels, TheCheckerFindsFaultsOfABrokenStage) {
    struct Case {
        const char* text;
        // A fragment of the expected message, not its whole text.
        const char* fault;
    };
    // One valve, one straight, one exit in a row; each text breaks one rule.
    const Case cases[] = {
        {R"({"LevelSolutions": [-2, 1, -2], "LevelOrvelInfo": []})", "entries"},
        {"{not json", "does not read"},
        {R"({"LevelSolutions": [-2,0,-2,-2,-2,-2,-2,-2, -2,-2,-2,-2,-2,-2,-2,-2, -2,-2,-2,-2,-2,-2,-2,-2,
             -2,-2,-2,-2,-2,-2,-2,-2, -2,-2,-2,-2,-2,-2,-2,-2, -2,-2,-2,-2,-2,-2,-2,-2, -2,-2,-2,-2,-2,-2,-2,-2,
             -2,-2,-2,-2,-2,-2,-2,-2, -2,-2,-2,-2,-2,-2,-2,-2, -2,-2,-2,-2,-2,-2,-2,-2, -2,-2,-2,-2,-2,-2,-2,-2,
             -2,-2,-2,-2,-2,-2,-2,-2],
            "LevelOrvelInfo": [
              {"PipeType": 0, "AcceptedFluid": 1, "PipeXPosition": 42, "PipeYPosition": 42, "PipeRotation": 270},
              {"PipeType": 1, "PipeXPosition": 126, "PipeYPosition": 42, "PipeRotation": 0},
              {"PipeType": 4, "AcceptedFluid": 1, "PipeXPosition": 210, "PipeYPosition": 42, "PipeRotation": 90},
              {"PipeType": 5, "PipeXPosition": 294, "PipeYPosition": 42, "ConnectedTPXPos": 6}
            ]})",
         "no partner"},
        {R"({"LevelSolutions": [], "LevelOrvelInfo": [{"PipeType": 21, "PipeXPosition": 42, "PipeYPosition": 42}]})",
         "no known kind"},
        {R"({"LevelSolutions": [], "LevelOrvelInfo": [{"PipeType": 1, "PipeXPosition": 900, "PipeYPosition": 42}]})",
         "off the board"},
    };
    for (const Case& c : cases) {
        const StageReport report = LevelChecker::CheckStage(c.text, "Broken.json");
        bool named = false;
        for (const std::string& fault : report.faults) {
            // One match is enough, because a text may earn other faults besides the one it is
            // meant to show.
            named = named || fault.find(c.fault) != std::string::npos;
        }
        EXPECT_TRUE(named) << c.fault;
    }
}

} // namespace
} // namespace Orvel
