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
class TaskDefinition;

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
    /// What a task asks, in the player's language, with its target filled in.
    static std::string TaskText(const TaskDefinition& task);
    static Notification ConvertAchievementToNotification(const FinderAchievementReferences& achievement);
};

} // namespace Orvel
