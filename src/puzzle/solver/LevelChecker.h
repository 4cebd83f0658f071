#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/levels/LevelDefiniton.h"
#include "puzzle/solver/BoardModel.h"

namespace Orvel {

/// What the check of one stage found.
struct StageReport {
    std::string name;
    std::vector<std::string> faults;
    int fewestTaps = -1;
    int storedTaps = -1;
    int longestRun = 0;
    std::string signature;
    long long searchSteps = 0;
};

struct FolderReport {
    std::vector<StageReport> stages;
    /// Faults of the level lists, counts, limits and duplicates, each naming its file.
    std::vector<std::string> faults;
    int FaultCount() const;
};

/// Checks level stages against the rules every shipped level keeps: it reads, is not won at the start, has a
/// solution in which no two fluids meet and every valve is used, and stores a solution with the fewest taps.
class LevelChecker {
public:
    static constexpr long long DEFAULT_SEARCH_STEPS = 20'000'000;

    static StageReport CheckStage(std::string_view json, std::string_view name,
                                  long long searchSteps = DEFAULT_SEARCH_STEPS);
    static StageReport CheckStage(const LevelDefiniton& level, std::string_view name,
                                  long long searchSteps = DEFAULT_SEARCH_STEPS);

    /// Checks a levels folder (Standard, Standard/SetB, TimeChallenge, TapChallenge, each with its Levels.json):
    /// every stage, the level counts, the time limits and fewest taps of the lists, and that no two levels are the
    /// same board, mirrored or turned (a level that both standard sets share at one number excepted).
    static FolderReport CheckFolder(const std::string& root, long long searchSteps = DEFAULT_SEARCH_STEPS);
};

} // namespace Orvel
