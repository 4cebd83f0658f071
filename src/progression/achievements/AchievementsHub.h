#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "progression/achievements/EAchivement.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

/// How an achievement looks on the profile's achievement tab and in its notice.
struct AchievementItemDecoration {
    Engine::Color InActiveColor;
    Engine::Color ActiveColor;
    Engine::Color BackgroundColor;
    Engine::Color ForegroundColor;
    /// Sprite names.
    std::string Icon;
    std::string Seal;
};

/// One goal of the hub: reached when the counter of `Type` reaches `Value`.
struct PlayerStatisticProperties {
    int Progress = 0;
    EAchivement Type = EAchivement::Undefined;
    std::int64_t Value = 0;
    std::int64_t LifetimeValue = 0;
};

/// One achievement of the hub with its texts, its look and its goals.
struct AchievementProfileDiagram {
    static constexpr std::string_view ID_MEMBER = "id";
    static constexpr std::string_view DONE_MEMBER = "done";
    static constexpr std::string_view STATS_MEMBER = "stats";

    AchievementItemDecoration achievementItemDecoration;
    int AchievementID = 0;
    std::string TitleKey;
    std::string DescritpionKey;
    /// Set and cleared while the game runs; never stored.
    bool IsDone = false;
    /// Absent when the data leaves it out.
    std::optional<std::vector<Orvel::PlayerStatisticProperties>> PlayerStatisticProperties;
};

/// The goals of the counted achievements, a data asset shipped with the game.
class AchievementsHub {
public:
    static constexpr std::string_view PATH_PROFILE_DIAGRAM = "Prefabs/Achievements";
    static constexpr std::string_view PATH_PROFILE_ACHIEVEMENTS_HUB =
        "Prefabs/Achievements/AchievementsHUB/achievement_HUB";
    static constexpr std::string_view FILE_EXTENSION = ".json";

    /// The diagrams in data order; an entry the data leaves empty (null) is null here.
    std::vector<std::unique_ptr<AchievementProfileDiagram>> AchievementProfileDiagrams;

    /// The hub from the asset folders; null, with an error naming the file, when it is missing or faulty.
    static std::unique_ptr<AchievementsHub> Load(const Engine::AssetPaths& assets);
    /// Reads a hub file's text; null, with errors naming `fileName`, when anything in it is faulty.
    static std::unique_ptr<AchievementsHub> Parse(std::string_view text, std::string_view fileName);
};

} // namespace Orvel
