/*
 * Checks stored levels and collects what is wrong as lines of text. CheckFolder walks through the
 * level lists, compares each entry with the rules of its mode and sends every stage file it can
 * read through CheckStage. CheckStage builds the board, replays the stored solution with
 * FlowModel, and only when that shows no fault lets FewestTapSolver look for a shorter one. The
 * taps and run lengths of the stages then flow back into the level's sums and time limit, and the
 * signatures reveal boards that repeat across lists.
 */
#include "puzzle/solver/LevelChecker.h"

#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "puzzle/levels/OrvelJSONConverter.h"
#include "puzzle/solver/BoardSignature.h"
#include "puzzle/solver/ChallengeRules.h"
#include "puzzle/solver/FewestTapSolver.h"
#include "puzzle/solver/FlowModel.h"
#include "puzzle/solver/SolutionRules.h"

namespace Orvel {

namespace LevelCheckRules {

std::string At(int cell) {
    const Vec2Int at = CellOfIndex(cell);
    return fmt::format("({}, {})", at.x, at.y);
}

// Reads in binary mode, so the text is the file byte for byte, which the later comparison of
// shared files relies on. An empty file counts as read.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

/// A list of one mode: where it is, how many levels it must hold and how its assets are named.
struct ModeList {
    std::string folder;
    // A fmt pattern that takes the level id.
    const char* nameFormat;
    int count;
    // The flags select the rules: standard asks for exactly one stage and allows shared files,
    // time checks the time limit, and tap compares minMovesRequired with each stage instead of the
    // sum.
    bool standard;
    bool time;
    bool tap;
};

} // namespace LevelCheckRules

// Adds the faults of the lists and levels to those kept in the single stages.
int FolderReport::FaultCount() const {
    int count = static_cast<int>(faults.size());
    for (const StageReport& stage : stages) {
        count += static_cast<int>(stage.faults.size());
    }
    return count;
}

// Text that cannot be read gives a report without a signature, so CheckFolder leaves it out of the
// search for repeated boards.
StageReport LevelChecker::CheckStage(std::string_view json, std::string_view name, long long searchSteps) {
    const LevelDefiniton level = OrvelJSONConverter::ConvertToLevelDefinition(json, name);
    if (level.IsEmpty()) {
        StageReport report;
        report.name = std::string(name);
        report.faults.emplace_back("the text does not read as a level");
        return report;
    }
    return CheckStage(level, name, searchSteps);
}

StageReport LevelChecker::CheckStage(const LevelDefiniton& level, std::string_view name, long long searchSteps) {
    using LevelCheckRules::At;
    StageReport report;
    report.name = std::string(name);
    std::vector<std::string>& faults = report.faults;
    const BoardModel board = BoardModel::FromLevel(level, faults);
    // Everything below works on the built board, so faults in building it end the check here.
    if (!faults.empty()) {
        return report;
    }
    // Set before the remaining checks, so a stage that fails one of them still takes part in the
    // search for repeats.
    report.signature = BoardSignature(board);
    if (board.ValveCells().empty() || board.ExitCells().empty()) {
        faults.emplace_back("a level needs at least one valve and one exit");
        return report;
    }
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        const BoardCell& piece = board.cells[cell];
        const int facing = BoardModel::Neighbour(cell, piece.Opening());
        // They face each other when the cell beyond one opening holds a teleporter that opens
        // back, such as east (1) against west (3).
        if (piece.kind == EPipeType::Teleporter && facing >= 0 && board.cells[facing].kind == EPipeType::Teleporter &&
            board.cells[facing].Opening() == OppositeSide(piece.Opening())) {
            faults.push_back(fmt::format("teleporters at {} and {} face each other", At(cell), At(facing)));
        }
    }
    // Only filled exits count here, so a starting board is reported even if fluids also meet on
    // it.
    if (FlowModel::Run(board).AllExitsFilled()) {
        faults.emplace_back("the level is won before the first tap");
    }
    const std::vector<int> solved = SolutionRules::Apply(board, level.Solutions);
    const FlowResult flow = FlowModel::Run(board, solved);
    report.longestRun = flow.longestRun;
    if (!flow.AllExitsFilled()) {
        faults.push_back(fmt::format("the stored solution fills {} of {} exits", flow.filledExits, flow.exitCount));
    }
    for (int cell : flow.meetCells) {
        faults.push_back(fmt::format("in the stored solution two fluids meet at {}", At(cell)));
    }
    for (int cell : flow.unusedValves) {
        faults.push_back(fmt::format("the stored solution leaves the valve at {} unused", At(cell)));
    }
    const std::vector<int> encoded = SolutionRules::Encode(board, solved);
    for (int cell = 0; cell < BOARD_CELLS; ++cell) {
        // A stored -1 marks a free tile. Encoding the solved board anew has to give -1 there too;
        // any other value is reported.
        if (level.Solutions[cell] == -1 && encoded[cell] != -1) {
            faults.push_back(fmt::format("the free tile at {} could be turned into the fluid's way", At(cell)));
        }
    }
    report.storedTaps = SolutionRules::MovesRequired(board, level.Solutions);
    // The stored tap count serves as the bound of the search, so the search is run only for a
    // solution that passed all checks above.
    if (!faults.empty()) {
        return report;
    }
    // The bound is exclusive: with 12 stored taps only solutions of 11 or fewer are sought. A
    // complete search that finds none proves that 12 is the minimum.
    FewestTapResult fewest = FewestTapSolver(board).Solve({.upperBound = report.storedTaps, .nodeLimit = searchSteps});
    report.searchSteps = fewest.nodes;
    // Tested before found, because a search that gave up may hold a solution that is not the
    // cheapest.
    if (!fewest.complete) {
        faults.push_back(
            fmt::format("the search gave up after {} steps: the fewest taps are not proven", fewest.nodes));
    } else if (fewest.found) {
        faults.push_back(
            fmt::format("{} taps win it, but the stored solution needs {}", fewest.taps, report.storedTaps));
    }
    report.fewestTaps = fewest.found ? fewest.taps : report.storedTaps;
    return report;
}

FolderReport LevelChecker::CheckFolder(const std::string& root, long long searchSteps) {
    using namespace LevelCheckRules;
    // Standard has to come before Standard/SetB: the test for shared files expects the first
    // sighting of a board to lie directly under /Standard/.
    const ModeList lists[] = {
        {"Standard", "Standard_Level_{}", 130, true, false, false},
        {"Standard/SetB", "Standard_Level_{}", 130, true, false, false},
        {"TimeChallenge", "Challenge_Level_{}", 20, false, true, false},
        {"TapChallenge", "LimitedMoves_Level_{}", 24, false, false, true},
    };
    FolderReport report;
    // Signature -> the first stage with it, and its text (shared levels are allowed to repeat exactly).
    std::map<std::string, std::pair<std::string, std::string>> seen;
    for (const ModeList& list : lists) {
        const std::string listPath = root + "/" + list.folder + "/Levels.json";
        std::string listText;
        if (!ReadFile(listPath, listText)) {
            report.faults.push_back(fmt::format("{}: missing", listPath));
            continue;
        }
        const std::vector<LevelData> levels = OrvelJSONConverter::ConvertToLevelDataList(listText, listPath);
        // A wrong count is only reported; the levels that are there are still checked.
        if (static_cast<int>(levels.size()) != list.count) {
            report.faults.push_back(fmt::format("{}: {} levels, not {}", listPath, levels.size(), list.count));
        }
        for (size_t i = 0; i < levels.size(); ++i) {
            const LevelData& data = levels[i];
            const int expectedId = static_cast<int>(i) + 1;
            const auto fault = [&](const std::string& text) {
                report.faults.push_back(fmt::format("{}: level {}: {}", listPath, data.levelId, text));
            };
            if (data.levelId != expectedId) {
                fault(fmt::format("expected level id {}", expectedId));
            }
            // The name is built from the level's own id, so a wrong id does not also show up as a
            // wrong name. The pattern is known only at run time, hence fmt::runtime.
            if (data.name != fmt::format(fmt::runtime(list.nameFormat), data.levelId)) {
                fault(fmt::format("asset name \"{}\"", data.name));
            }
            if (data.jsonLevelData.empty() || (list.standard && data.jsonLevelData.size() != 1)) {
                fault(fmt::format("{} stages", data.jsonLevelData.size()));
            }
            // Stage changes lie between stages, so three stages start with 2 * 0.9 = 1.8 seconds.
            float idealSeconds =
                ChallengeRules::STAGE_CHANGE_SECONDS * static_cast<float>(data.jsonLevelData.size() - 1);
            int tapSum = 0;
            bool allStagesKnown = true;
            for (const std::string& stageFile : data.jsonLevelData) {
                const std::string stagePath = fmt::format("{}/{}/{}", root, list.folder, stageFile);
                std::string stageText;
                if (!ReadFile(stagePath, stageText)) {
                    fault(fmt::format("stage file {} is missing", stageFile));
                    allStagesKnown = false;
                    continue;
                }
                StageReport stage = CheckStage(stageText, stagePath, searchSteps);
                // Taken before the tap and repeat checks below add their faults. Those do not make
                // the stage's taps or run unreliable, so the level's sums are still checked after
                // them.
                allStagesKnown = allStagesKnown && stage.faults.empty();
                tapSum += stage.fewestTaps;
                // A stage with 10 taps and a run of 20 adds 5 + 0.25 + 5 = 10.25 seconds.
                idealSeconds += ChallengeRules::StageSeconds(stage.fewestTaps, stage.longestRun);
                // Each stage on its own must need exactly the level's number, so all stages of
                // such a level need equally many taps.
                if (list.tap && stage.faults.empty() && stage.fewestTaps != data.minMovesRequired) {
                    stage.faults.push_back(fmt::format("needs {} taps, but the level's minMovesRequired is {}",
                                                       stage.fewestTaps, data.minMovesRequired));
                }
                if (!stage.signature.empty()) {
                    // Only the first stage with a signature is kept, and every later one is
                    // compared with that.
                    const auto found = seen.find(stage.signature);
                    if (found == seen.end()) {
                        seen[stage.signature] = {stagePath, stageText};
                    } else {
                        // The two standard sets share their hand-made levels at the same number, file for file.
                        const bool shared = list.standard && found->second.second == stageText &&
                                            found->second.first.find("/Standard/" + stageFile) != std::string::npos;
                        if (!shared) {
                            stage.faults.push_back(fmt::format("the same board as {}", found->second.first));
                        }
                    }
                }
                // The report is moved away here, so all faults of the stage must be added before
                // this line.
                report.stages.push_back(std::move(stage));
            }
            // With a missing or faulty stage the sums below would mean nothing, so they are
            // skipped.
            if (!allStagesKnown) {
                continue;
            }
            if (list.time) {
                // For an ideal time of 19 seconds the limit must lie between about 100 and 200,
                // since 0.19 of it has to be at least 19 and less than 38.
                if (!ChallengeRules::LimitFits(data.challengeModeMaxTime, idealSeconds)) {
                    fault(fmt::format("a time limit of {} s does not fit an ideal time of {:.2f} s",
                                      data.challengeModeMaxTime, idealSeconds));
                }
            } else if (data.challengeModeMaxTime != -1.0f) {
                // The value -1 stands for no limit.
                fault("only time-challenge levels have a time limit");
            }
            // Outside the tap lists minMovesRequired covers the whole level: stages of 4 and 7
            // taps need 11.
            if (!list.tap && data.minMovesRequired != tapSum) {
                fault(
                    fmt::format("minMovesRequired is {}, but its stages need {} taps", data.minMovesRequired, tapSum));
            }
        }
    }
    return report;
}

} // namespace Orvel
