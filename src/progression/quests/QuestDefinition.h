#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/values/DateTime.h"
#include "progression/currency/ECurrencyType.h"
#include "progression/inventory/RewardDefinition.h"
#include "progression/quests/TaskDefinitions.h"
#include "progression/records/RecordDate.h"

namespace Orvel {

/// How a quest looks in the quest views and in its notice.
struct QuestItemDecoration {
    Engine::Color BackgroundColor;
    Engine::Color ForegroundColor;
    /// Sprite names.
    std::string Icon;
    std::string Seal;
    std::string BackgroundSprite;
};

/// One quest: designer data in the registry, and the stored state of a running or completed quest.
class QuestDefinition {
public:
    QuestDefinition() : CompletedDate(RecordDate::MinValue()), StartDate(RecordDate::MinValue()) {}
    virtual ~QuestDefinition() = default;
    QuestDefinition(const QuestDefinition&) = delete;
    QuestDefinition& operator=(const QuestDefinition&) = delete;

    QuestItemDecoration questItemDecoration;
    int QuestID = 0;
    std::string TitleKey;
    std::string DescriptionKey;
    bool IsDone = false;
    Orvel::RewardDefinition RewardDefinition;
    std::string RewardAmount;
    ECurrencyType RewardCurrencyType = ECurrencyType::Gold;
    bool IsRewardCollected = false;
    std::vector<std::unique_ptr<TaskDefinition>> Tasks;
    bool IsTimeLimited = false;
    float DurationHours = 0.0F;
    float CooldownHours = 0.0F;
    /// When the collection of the reward was processed; the earliest moment until then.
    Engine::DateTime CompletedDate;
    /// When the quest was started, so that a time limit keeps running across restarts; the earliest moment for
    /// a record written before it was kept.
    Engine::DateTime StartDate;

    const QuestItemDecoration& Decoration() const { return questItemDecoration; }

    /// A copy of every field; the tasks are copied by their own kind.
    std::unique_ptr<QuestDefinition> Clone() const;
    /// Takes the stored progress: the done flag and, when the task lists match, each task's own.
    virtual void ApplySerializedData(const QuestDefinition& saved);
};

/// The stored quests: the running ones and the completed regular ones, in list order. Null entries stand for
/// records that the document leaves empty.
struct QuestsProgressDefinition {
    std::vector<std::unique_ptr<QuestDefinition>> Quests;
    std::vector<std::unique_ptr<QuestDefinition>> CompletedQuests;

    std::string ToJson() const;
    /// Nothing for the empty text, for text that is not such a document and for a task record without "Type".
    static std::optional<QuestsProgressDefinition> Deserialize(std::string_view text);
};

} // namespace Orvel
