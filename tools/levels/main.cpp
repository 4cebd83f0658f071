// orvel-levels: solves, checks and generates the game's levels.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "LevelFiles.h"
#include "LevelWriter.h"
#include "platform/log/Log.h"
#include "puzzle/levels/OrvelJSONConverter.h"
#include "puzzle/solver/BoardText.h"
#include "puzzle/solver/FewestTapSolver.h"
#include "puzzle/solver/LevelChecker.h"
#include "puzzle/solver/SolutionRules.h"

namespace Orvel {
namespace LevelTool {

// Returns 2 when the file cannot be read, 1 when the level is unusable, unsolved or has faults,
// and 0 otherwise, so scripts can tell an unreadable file from a bad level.
int Solve(const std::string& path, long long steps) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        fmt::print(stderr, "{}: cannot read\n", path);
        return 2;
    }
    const LevelDefiniton level = OrvelJSONConverter::ConvertToLevelDefinition(text, path);
    std::vector<std::string> faults;
    const BoardModel board = BoardModel::FromLevel(level, faults);
    if (level.IsEmpty() || !faults.empty()) {
        for (const std::string& fault : faults) {
            fmt::print(stderr, "{}: {}\n", path, fault);
        }
        fmt::print(stderr, "{}: not a usable level\n", path);
        return 1;
    }
    const FewestTapResult result = FewestTapSolver(board).Solve({.nodeLimit = steps});
    fmt::print("{}\nstart:\n{}", path, BoardText::Write(board, board.Orientations()));
    if (!result.found) {
        // An incomplete search has not ruled a solution out, so the message says that it gave up.
        fmt::print("no solution{}\n", result.complete ? "" : " found before the search gave up");
        return 1;
    }
    // Without a complete search the count is only an upper bound, hence "or fewer".
    fmt::print("solved:\n{}fewest taps: {}{} ({} search steps)\n", BoardText::Write(board, result.orientations),
               result.taps, result.complete ? "" : " or fewer", result.nodes);
    // The search above works on the board alone; this checks the level with the solution stored in
    // the file.
    const StageReport report = LevelChecker::CheckStage(level, path, steps);
    fmt::print("stored solution: {} taps\n", report.storedTaps);
    for (const std::string& fault : report.faults) {
        fmt::print("fault: {}\n", fault);
    }
    return report.faults.empty() ? 0 : 1;
}

// Prints folder faults before those of single stages, and returns 1 if there is at least one of
// either.
int Check(const std::string& root, long long steps) {
    const FolderReport report = LevelChecker::CheckFolder(root, steps);
    for (const std::string& fault : report.faults) {
        fmt::print("{}\n", fault);
    }
    long long searched = 0;
    for (const StageReport& stage : report.stages) {
        searched += stage.searchSteps;
        for (const std::string& fault : stage.faults) {
            fmt::print("{}: {}\n", stage.name, fault);
        }
    }
    fmt::print("{} stages checked, {} search steps, {} faults\n", report.stages.size(), searched, report.FaultCount());
    return report.FaultCount() == 0 ? 0 : 1;
}

} // namespace LevelTool
} // namespace Orvel

int main(int argc, char** argv) {
    using namespace Orvel;
    CLI::App app{"Solves, checks and generates Orvel's levels"};
    app.require_subcommand(1);
    long long steps = LevelChecker::DEFAULT_SEARCH_STEPS;
    // The option belongs to the program, so it goes before the subcommand, as in "--steps 1000
    // solve FILE". The generate command does not use it.
    app.add_option("--steps", steps, "search steps before a proof gives up");

    std::string file;
    CLI::App* solve = app.add_subcommand("solve", "print the fewest-tap solution of a stage file and check it");
    solve->add_option("FILE", file)->required();

    std::string folder;
    CLI::App* check = app.add_subcommand("check", "check every level under a JSONLevels folder");
    check->add_option("DIR", folder)->required();

    unsigned long long seed = 0;
    std::string out;
    std::string part = "all";
    CLI::App* generate = app.add_subcommand("generate", "make every level from a seed");
    generate->add_option("--seed", seed, "the seed that decides every generated level")->required();
    generate->add_option("--out", out, "the JSONLevels folder to write")->required();
    // WriteAllLevels would match an unknown part with no list and write no levels, so the name is
    // checked here.
    generate->add_option("--part", part, "all, a, b, time or tap")
        ->check(CLI::IsMember({"all", "a", "b", "time", "tap"}));

    // On bad arguments or a request for help this macro returns from main, so the code below can
    // count on the required values being set.
    CLI11_PARSE(app, argc, argv);
    Log::SetMinimumLevel(Log::Level::Warning);
    if (solve->parsed()) {
        return LevelTool::Solve(file, steps);
    }
    if (check->parsed()) {
        return LevelTool::Check(folder, steps);
    }
    // Exactly one subcommand is required, so only generate is left here. A result of 1 can still
    // leave many levels written, because the run carries on after a failed stage.
    return WriteAllLevels(seed, out, part) ? 0 : 1;
}
