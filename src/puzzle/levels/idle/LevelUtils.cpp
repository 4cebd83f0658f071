/*
 * Gathers the stage texts of all asset roots into records and can solve each of them anew.
 * GetAllLevelData lists, sorts and converts the texts; RegenerateAllLevelsData takes its result
 * and replaces the solutions in memory. Paths are kept relative to their root, which lets one path
 * stand for the same stage in several roots and be passed to ReadText.
 */
#include "puzzle/levels/idle/LevelUtils.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/data/AssetPaths.h"
#include "platform/log/Log.h"
#include "puzzle/levels/OrvelJSONConverter.h"
#include "puzzle/solver/BoardModel.h"
#include "puzzle/solver/LevelTester.h"

namespace Orvel {

bool LevelUtils::ExtractLevelNumberFromName(std::string_view path, std::string_view extention, int& level) {
    std::string name(path);
    const std::string suffix = "." + std::string(extention);
    // Every occurrence of the suffix goes, not just the one at the end. The suffix holds at least
    // the ".", so each pass shortens the name and the loop ends.
    for (std::string::size_type at = name.find(suffix); at != std::string::npos; at = name.find(suffix)) {
        name.erase(at, suffix.size());
    }
    const std::string::size_type underscore = name.rfind('_');
    // Without an underscore the whole name is parsed, so "7.json" gives 7.
    const std::string_view last =
        underscore == std::string::npos ? std::string_view(name) : std::string_view(name).substr(underscore + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), value);
    // Parsing must use up the whole piece: "12b" stops early and fails, as does a number too large
    // for int.
    if (last.empty() || error != std::errc() || end != last.data() + last.size()) {
        level = -1;
        return false;
    }
    level = value;
    return true;
}

std::vector<LevelUtilsStage> LevelUtils::GetAllLevelData(const Engine::AssetPaths& assets) {
    std::vector<std::string> paths;
    for (const std::filesystem::path& root : assets.Roots()) {
        std::error_code error;
        const std::filesystem::path folder = root / LEVELS_PATH;
        // With the error code, a root that lacks the folder yields no entries instead of throwing,
        // and the loop goes on to the next root.
        for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (it->is_regular_file() && it->path().extension() == ".json") {
                const std::string relative = std::filesystem::relative(it->path(), root).generic_string();
                // A stage present under several roots is listed once; which copy is read is left
                // to ReadText.
                if (std::ranges::find(paths, relative) == paths.end()) {
                    paths.push_back(relative);
                }
            }
        }
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable. The order is
    // by text: "Level_10.json" comes before "Level_2.json".
    std::ranges::sort(paths);
    std::vector<LevelUtilsStage> stages;
    for (const std::string& path : paths) {
        const std::optional<std::string> text = assets.ReadText(path);
        if (!text) {
            continue;
        }
        LevelDefiniton level = OrvelJSONConverter::ConvertToLevelDefinition(*text, path);
        if (!level.IsEmpty()) {
            stages.push_back({path, std::move(level)});
        }
    }
    return stages;
}

std::vector<LevelUtilsStage> LevelUtils::RegenerateAllLevelsData(const Engine::AssetPaths& assets) {
    std::vector<LevelUtilsStage> stages = GetAllLevelData(assets);
    for (LevelUtilsStage& stage : stages) {
        int levelNumber = 0;
        if (!ExtractLevelNumberFromName(std::filesystem::path(stage.path).filename().string(), "json", levelNumber)) {
            // The number serves only the progress message, so a name without one is logged as 0
            // and its stage is still solved.
            levelNumber = 0;
        }
        std::vector<std::string> faults;
        const BoardModel board = BoardModel::FromLevel(stage.level, faults);
        // The solver runs only on a board built without faults. Otherwise the solutions read from
        // the text are cleared, so that none remain for a board that could not be built, and just
        // the first fault is logged.
        if (faults.empty()) {
            LevelTester tester(board);
            stage.level.Solutions = tester.InitializeAndSolve().solution;
        } else {
            Log::Error("{}: {}", stage.path, faults.front());
            stage.level.Solutions.clear();
        }
        Log::Warning("Processing... {}", levelNumber);
    }
    return stages;
}

} // namespace Orvel
