#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "monkey/KillRun.h"

namespace Orvel {
namespace {

// The driver program, killed at seeded random moments while it plays levels: each start after a kill must come up
// and must still hold every level that the killed run had read back as won. The tool runs the long form
// (orvel-monkey --kills 200).
TEST(KillTest, WonLevelsSurviveKillsAtRandomMoments) {
    MonkeyTools::KillOptions options;
    options.seed = 7;
    options.moments = 12;
    options.driver = ORVEL_DRIVE_PROGRAM;
    options.profile = std::filesystem::path(::testing::TempDir()) / ("kill_" + std::to_string(getpid()));
    std::filesystem::remove_all(options.profile);
    const MonkeyTools::KillReport report = MonkeyTools::RunKills(options);
    std::filesystem::remove_all(options.profile);
    EXPECT_EQ(report.kills, options.moments);
    for (const std::string& fault : report.faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_GT(report.levelsWon, 0) << "the runs never won a level, so the kills showed nothing";
}

TEST(KillTest, ReadsWonLevelsFromStoredProgress) {
    const auto won = MonkeyTools::WonLevelsIn(
        R"({"uprogress":[{"gameid":1,"level_progress":[{"level":1,"stars":3},{"level":2,"stars":0},)"
        R"({"level":3,"stars":1}]},{"gameid":4,"level_progress":[{"level":1,"stars":2}]}],"last_gameid":1})");
    ASSERT_TRUE(won.has_value());
    EXPECT_EQ(*won, (std::vector<int>{1001, 1003, 4001}));
    EXPECT_EQ(MonkeyTools::WonLevelsIn(""), std::vector<int>{});
    EXPECT_FALSE(MonkeyTools::WonLevelsIn("{\"uprogress\":[{\"gameid\":1,").has_value());
}

} // namespace
} // namespace Orvel
