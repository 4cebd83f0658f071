#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/levels/LevelDefiniton.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

/// One shipped level stage: where its text lies, and the record read from it.
struct LevelUtilsStage {
    std::string path;
    LevelDefiniton level;
};

/// Level tooling over the shipped stage texts; the levels themselves are made and checked by the level tool.
class LevelUtils {
public:
    /// The folder, below the asset roots, that holds the stage texts of every mode.
    static constexpr std::string_view LEVELS_PATH = "GameData/JSONLevels";

    /// The number after the last "_" of a file name without its "." + extension ("Level_12.json" gives 12);
    /// false, with -1, when that piece is not a number.
    static bool ExtractLevelNumberFromName(std::string_view path, std::string_view extention, int& level);

    /// Every stage text under the levels folder of each asset root, in path order; a broken text is skipped.
    static std::vector<LevelUtilsStage> GetAllLevelData(const Engine::AssetPaths& assets);
    /// Solves every stage again and puts the fewest-tap solution found into its record (none when the stage has
    /// no solution). The texts on disk stay as they are: the records are for the level tool to write.
    static std::vector<LevelUtilsStage> RegenerateAllLevelsData(const Engine::AssetPaths& assets);
};

} // namespace Orvel
