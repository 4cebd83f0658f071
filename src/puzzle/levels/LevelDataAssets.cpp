/*
 * Loads level lists and stage texts through the asset paths. LoadList turns the stage names of a
 * list into full asset paths, and ReadStage depends on that, because it gives the stored path to
 * the reader unchanged.
 */
#include "puzzle/levels/LevelDataAssets.h"

#include "engine/data/AssetPaths.h"
#include "platform/log/Log.h"
#include "puzzle/levels/OrvelJSONConverter.h"

namespace Orvel {

std::vector<LevelData> LevelDataAssets::LoadList(const Engine::AssetPaths& assets, std::string_view listPath) {
    const std::optional<std::string> text = assets.ReadText(listPath);
    if (!text) {
        Log::Error("The level list {} is missing", listPath);
        return {};
    }
    std::vector<LevelData> levels = OrvelJSONConverter::ConvertToLevelDataList(*text, listPath);
    // A list names its stage files relative to its own folder.
    const std::string_view::size_type slash = listPath.rfind('/');
    // The slash stays part of the folder: "GameData/JSONLevels/TimeChallenge/Levels.json" gives
    // "GameData/JSONLevels/TimeChallenge/". A path without a slash gives an empty prefix, which
    // leaves the stage names as they are.
    const std::string folder(slash == std::string_view::npos ? std::string_view() : listPath.substr(0, slash + 1));
    for (LevelData& level : levels) {
        for (std::string& stage : level.jsonLevelData) {
            stage.insert(0, folder);
        }
    }
    return levels;
}

std::optional<std::string> LevelDataAssets::ReadStage(const Engine::AssetPaths& assets, const LevelData& level,
                                                      int stageNumber) {
    if (stageNumber < 0 || stageNumber >= static_cast<int>(level.jsonLevelData.size())) {
        return std::nullopt;
    }
    const std::string& path = level.jsonLevelData[static_cast<size_t>(stageNumber)];
    std::optional<std::string> text = assets.ReadText(path);
    if (!text) {
        Log::Error("Stage {} of level {} ({}) is missing", stageNumber, level.levelId, path);
    }
    return text;
}

} // namespace Orvel
