#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/levels/LevelDefiniton.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

/// Reads the level assets that ship under the asset folders: the level list of a mode and the stage texts that
/// its levels name.
class LevelDataAssets {
public:
    /// The levels of a list file, such as "GameData/JSONLevels/TimeChallenge/Levels.json", with every stage path
    /// made an asset path. A missing or broken list gives none and one error line.
    static std::vector<LevelData> LoadList(const Engine::AssetPaths& assets, std::string_view listPath);

    /// The text of one stage of a loaded level; nothing when the level has no such stage or its file is missing
    /// (which is logged).
    static std::optional<std::string> ReadStage(const Engine::AssetPaths& assets, const LevelData& level,
                                                int stageNumber);
};

} // namespace Orvel
