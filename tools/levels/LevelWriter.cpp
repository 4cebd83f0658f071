/*
 * Builds the level files in one pass over a shared Run. WriteAllLevels first solves the hand-made
 * boards and records their signatures, then the standard sets and challenges ask Make for the
 * other stages, write each one as JSON and finish with a list of their files. Signatures gather in
 * one set during the run, so the order of the lists affects which boards are still free. A failure
 * clears the run's ok flag but does not stop the work.
 */
#include "LevelWriter.h"

#include <chrono>
#include <set>

#include <fmt/format.h>

#include "LevelFiles.h"
#include "LevelGenerator.h"
#include "LevelPlan.h"
#include "Random.h"
#include "puzzle/levels/OrvelJSONConverter.h"
#include "puzzle/solver/BoardSignature.h"
#include "puzzle/solver/BoardText.h"
#include "puzzle/solver/ChallengeRules.h"
#include "puzzle/solver/FlowModel.h"
#include "puzzle/solver/SolutionRules.h"

namespace Orvel {

namespace LevelWriting {

// Counts the retries after the first try, so Make calls the generator up to seven times for a
// stage.
constexpr int RELAXATIONS = 6;

// The numbers are mixed into the seeds, so changing one changes the boards of that list. Sets A
// and B use the same plans and get different seeds through their tags.
enum class ListTag : std::uint64_t { SetA = 1, SetB = 2, Time = 3, Tap = 4 };

std::string StageText(const GeneratedStage& stage) {
    return OrvelJSONConverter::ConvertToJSON(stage.board.ToLevel(SolutionRules::Encode(stage.board, stage.solved)));
}

std::optional<GeneratedStage> Handmade(int level) {
    const std::string text = LevelPlan::HandmadeStandard(level);
    std::vector<std::string> faults;
    // Find the board's size to put it in the middle of the board.
    const BoardModel probe = BoardText::Parse(text, {0, 0}, faults);
    int width = 0, height = 0;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (!probe.cells[i].IsEmpty()) {
            width = std::max(width, CellOfIndex(i).x + 1);
            height = std::max(height, CellOfIndex(i).y + 1);
        }
    }
    // Only faults from the second parse may decide whether the board is used.
    faults.clear();
    const BoardModel board = BoardText::Parse(text, {(BOARD_COLUMNS - width) / 2, (BOARD_ROWS - height) / 2}, faults);
    for (const std::string& fault : faults) {
        fmt::print(stderr, "hand-made level {}: {}\n", level, fault);
    }
    return faults.empty() ? LevelGenerator::SolveHandmade(board) : std::nullopt;
}

// Holds what the lists share. Once ok is false it stays so, and it becomes the result of
// WriteAllLevels.
struct Run {
    std::uint64_t seed;
    std::string out;
    std::set<std::string> taken;
    bool ok = true;

    std::optional<GeneratedStage> Make(const LevelSpec& plan, ListTag tag, int level, int stage, const char* what) {
        const auto started = std::chrono::steady_clock::now();
        // When nothing fits, ask a little less: a wider window of taps, then a larger box.
        std::optional<GeneratedStage> made;
        LevelSpec asked = plan;
        // Each try changes the request for the next one. From 13 to 15 taps on 6 by 8, the second
        // try asks for 12 to 17 on 6 by 9, the third for 11 to 19 on 7 by 9 with one more exit.
        for (int relax = 0; relax <= RELAXATIONS && !made; ++relax) {
            made = LevelGenerator::Generate(
                asked,
                Random::Mix({seed, static_cast<std::uint64_t>(tag), static_cast<std::uint64_t>(level),
                             static_cast<std::uint64_t>(stage), static_cast<std::uint64_t>(relax)}),
                taken);
            // Tap levels keep their exact count, because Challenges stores TapTarget as the moves
            // of the level whatever Make returns.
            if (plan.tapsMin != plan.tapsMax) {
                asked.tapsMax += 2;
                // A plan that starts at 50 taps or more never drops below 50, which keeps the
                // floor of the last standard levels.
                asked.tapsMin = std::max(plan.tapsMin >= 50 ? 50 : 1, asked.tapsMin - 1);
            }
            asked.width = std::min(BOARD_COLUMNS, asked.width + relax % 2);
            asked.height = std::min(BOARD_ROWS, asked.height + (relax + 1) % 2);
            asked.extraExits += relax == 1 ? 1 : 0;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!made) {
            fmt::print(stderr, "{} {} stage {}: nothing fits after {} attempts\n", what, level, stage + 1,
                       LevelGenerator::MAX_ATTEMPTS);
            ok = false;
            return std::nullopt;
        }
        fmt::print("{} {:3} stage {}: {:2} taps, {}x{}, {} fluids, {} attempts, {:.1f} s\n", what, level, stage + 1,
                   made->taps, plan.width, plan.height, plan.fluids, made->attempts, seconds);
        // Shows the line at once even when the output goes to a pipe, since a stage can take long.
        std::fflush(stdout);
        return made;
    }

    void Write(const std::string& path, const std::string& text) {
        if (!WriteTextFile(out + "/" + path, text)) {
            fmt::print(stderr, "cannot write {}\n", path);
            ok = false;
        }
    }

    void StandardSet(ListTag tag, const std::string& folder, const std::vector<std::optional<GeneratedStage>>& shared) {
        std::vector<LevelData> list;
        for (int level = 1; level <= LevelPlan::STANDARD_LEVELS; ++level) {
            // The list is indexed by level number, so it needs one entry more than there are
            // levels and entry 0 stays unused. An empty entry, also that of a hand-made board that
            // could not be solved, leads to a generated stage.
            std::optional<GeneratedStage> stage = shared[static_cast<size_t>(level)];
            if (!stage) {
                stage = Make(LevelPlan::Standard(level), tag, level, 0, tag == ListTag::SetA ? "A" : "B");
            }
            if (!stage) {
                // Make has already reported the failure; the level gets neither a file nor a list
                // entry.
                continue;
            }
            const std::string file = fmt::format("Level_{}.json", level);
            Write(fmt::format("{}/{}", folder, file), StageText(*stage));
            list.push_back({level, fmt::format("Standard_Level_{}", level), -1.0f, stage->taps, {file}});
        }
        Write(folder + "/Levels.json", OrvelJSONConverter::ConvertLevelDataListToJSON(list));
    }

    void Challenges(bool time) {
        const int count = time ? LevelPlan::TIME_LEVELS : LevelPlan::TAP_LEVELS;
        const std::string folder = time ? "TimeChallenge" : "TapChallenge";
        std::vector<LevelData> list;
        for (int level = 1; level <= count; ++level) {
            const int stages = time ? LevelPlan::TimeStages(level) : LevelPlan::TapStages(level);
            LevelData data;
            data.levelId = level;
            data.name = fmt::format(fmt::runtime(time ? "Challenge_Level_{}" : "LimitedMoves_Level_{}"), level);
            // Changing stages takes time too: three stages have two changes between them, and one
            // stage has none.
            float ideal = ChallengeRules::STAGE_CHANGE_SECONDS * static_cast<float>(stages - 1);
            int taps = 0;
            for (int stage = 0; stage < stages; ++stage) {
                const LevelSpec plan = time ? LevelPlan::Time(level, stage) : LevelPlan::Tap(level, stage);
                const auto made = Make(plan, time ? ListTag::Time : ListTag::Tap, level, stage, time ? "time" : "tap");
                if (!made) {
                    continue;
                }
                const std::string file = fmt::format("{}_Stage_{}.json", data.name, stage + 1);
                Write(fmt::format("{}/{}", folder, file), StageText(*made));
                data.jsonLevelData.push_back(file);
                taps += made->taps;
                ideal += ChallengeRules::StageSeconds(made->taps, FlowModel::Run(made->board, made->solved).longestRun);
            }
            // A time level stores the sum over its stages, a tap level the count for each stage:
            // level 12 stores 13, although it has two stages of 13 taps.
            data.minMovesRequired = time ? taps : LevelPlan::TapTarget(level);
            data.challengeModeMaxTime = time ? ChallengeRules::ChooseLimit(ideal) : -1.0f;
            list.push_back(data);
        }
        Write(folder + "/Levels.json", OrvelJSONConverter::ConvertLevelDataListToJSON(list));
    }
};

// These paths must match the folders given to StandardSet, and they count on the output folder
// being named JSONLevels.
constexpr const char* REGISTRY = R"({
  "LevelsSets": [
    {"LevelsSet": 0, "Levels": "JSONLevels/Standard/Levels.json"},
    {"LevelsSet": 1, "Levels": "JSONLevels/Standard/SetB/Levels.json"}
  ]
}
)";

} // namespace LevelWriting

bool WriteAllLevels(std::uint64_t seed, const std::string& out, const std::string& part) {
    using namespace LevelWriting;
    Run run{seed, out, {}};
    std::vector<std::optional<GeneratedStage>> shared(LevelPlan::STANDARD_LEVELS + 1);
    for (int level = 1; level <= LevelPlan::STANDARD_LEVELS; ++level) {
        if (LevelPlan::HandmadeStandard(level).empty()) {
            continue;
        }
        shared[static_cast<size_t>(level)] = Handmade(level);
        if (!shared[static_cast<size_t>(level)]) {
            fmt::print(stderr, "hand-made level {} has no proven solution\n", level);
            run.ok = false;
            continue;
        }
        // Recorded before any list is made and whatever the part, so that no generated stage
        // repeats a hand-made board.
        run.taken.insert(BoardSignature(shared[static_cast<size_t>(level)]->board));
        fmt::print("hand-made {:3}: {:2} taps\n", level, shared[static_cast<size_t>(level)]->taps);
    }
    if (part == "all" || part == "a") {
        run.StandardSet(ListTag::SetA, "Standard", shared);
    }
    if (part == "all" || part == "b") {
        run.StandardSet(ListTag::SetB, "Standard/SetB", shared);
    }
    if (part == "all" || part == "time") {
        run.Challenges(true);
    }
    if (part == "all" || part == "tap") {
        run.Challenges(false);
    }
    if (part == "all") {
        // The registry names both standard sets, so it is written only by a run that makes both.
        run.Write("../LevelSetsRegistry.json", REGISTRY);
    }
    return run.ok;
}

} // namespace Orvel
