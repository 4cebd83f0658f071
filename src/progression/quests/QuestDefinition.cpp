/*
 * Copies a quest definition together with its tasks, and puts stored progress back onto a
 * definition.
 */
#include "progression/quests/QuestDefinition.h"

#include "platform/log/Log.h"
#include "progression/records/RecordDate.h"

namespace Orvel {

std::unique_ptr<QuestDefinition> QuestDefinition::Clone() const {
    // The copy constructor is deleted, so fields are copied by hand; a new field must be added
    // here or copies carry its default.
    auto copy = std::make_unique<QuestDefinition>();
    copy->questItemDecoration = questItemDecoration;
    copy->QuestID = QuestID;
    copy->TitleKey = TitleKey;
    copy->DescriptionKey = DescriptionKey;
    copy->IsDone = IsDone;
    copy->RewardDefinition = RewardDefinition;
    copy->RewardAmount = RewardAmount;
    copy->RewardCurrencyType = RewardCurrencyType;
    copy->IsRewardCollected = IsRewardCollected;
    copy->IsTimeLimited = IsTimeLimited;
    copy->DurationHours = DurationHours;
    copy->CooldownHours = CooldownHours;
    copy->CompletedDate = CompletedDate;
    copy->StartDate = StartDate;
    for (const auto& task : Tasks) {
        // A null task stays null, which keeps the positions that ApplySerializedData pairs by
        // index.
        copy->Tasks.push_back(task ? task->CreateCopy() : nullptr);
    }
    return copy;
}

void QuestDefinition::ApplySerializedData(const QuestDefinition& saved) {
    IsDone = saved.IsDone;
    bool matches = !Tasks.empty() && Tasks.size() == saved.Tasks.size();
    // All pairs are checked before any task changes, so two tasks against one stored leave the
    // task progress untouched, though IsDone is already taken.
    for (std::size_t i = 0; matches && i < Tasks.size(); ++i) {
        matches = Tasks[i] != nullptr && saved.Tasks[i] != nullptr;
    }
    if (!matches) {
        Log::Error("Quest Task is null or data missmatch !");
        return;
    }
    for (std::size_t i = 0; i < Tasks.size(); ++i) {
        Tasks[i]->ApplySerializedData(*saved.Tasks[i]);
    }
}

} // namespace Orvel
