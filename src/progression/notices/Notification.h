#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"
#include "progression/inventory/RewardDefinition.h"

namespace ZarnTools {
class Quest;
}

namespace Orvel {

struct FinderAchievementReferences;

/// The content of one queued notice: a finished quest or a reached achievement goal.
struct Notification {
    std::string TitleKey;
    /// Already localized and formatted.
    std::string ContentText;
    Engine::Color ColorBgc;
    /// Sprite name of the icon.
    std::string SpriteScroll;
    /// None for achievements.
    std::optional<RewardDefinition> Reward;
    /// None for achievements, and cleared when the quest has left the active list before its notice shows.
    ZarnTools::Quest* Quest = nullptr;

    static Notification ConvertQuestToNotification(ZarnTools::Quest& quest);
    static Notification ConvertAchievementToNotification(const FinderAchievementReferences& achievement);
};

} // namespace Orvel
