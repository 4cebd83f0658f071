/*
 * Builds the notices that the queue holds, from a finished quest or a reached achievement goal.
 * Both conversions localize the description first and then fill in the number, while the title
 * stays a key. The quest's QuestData must be set, as it is read unchecked.
 */
#include "progression/notices/Notification.h"

#include "engine/values/CompositeFormat.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestsGenerator.h"

namespace Orvel {

Notification Notification::ConvertQuestToNotification(ZarnTools::Quest& quest) {
    Notification notice;
    notice.Quest = &quest;
    const QuestDefinition& data = *quest.QuestData;
    // Only the first task is described; a quest without one gets a notice with empty content.
    if (!data.Tasks.empty() && data.Tasks.front()) {
        notice.ContentText = TaskText(*data.Tasks.front());
    }
    notice.TitleKey = data.TitleKey;
    notice.ColorBgc = data.Decoration().ForegroundColor;
    notice.SpriteScroll = data.Decoration().Icon;
    notice.Reward = data.RewardDefinition;
    return notice;
}

std::string Notification::TaskText(const TaskDefinition& task) {
    return Engine::FormatText(QuestsGenerator::Localized(task.DescriptionKey), task.GetTaskTarget());
}

Notification Notification::ConvertAchievementToNotification(const FinderAchievementReferences& achievement) {
    Notification notice;
    const AchievementProfileDiagram* diagram = achievement.AchievementProfileDiagram;
    // Without a diagram the notice comes back with its defaults, and the caller still queues it.
    if (diagram == nullptr) {
        return notice;
    }
    // A missing statistic makes the goal 0, so the text can still be formatted.
    const std::int64_t goal =
        achievement.PlayerStatisticProperties != nullptr ? achievement.PlayerStatisticProperties->Value : 0;
    notice.ContentText = Engine::FormatText(QuestsGenerator::Localized(diagram->DescritpionKey), goal);
    notice.TitleKey = diagram->TitleKey;
    notice.ColorBgc = diagram->achievementItemDecoration.ForegroundColor;
    notice.SpriteScroll = diagram->achievementItemDecoration.Icon;
    return notice;
}

} // namespace Orvel
