#pragma once

#include <memory>

#include "engine/values/BigInt.h"
#include "engine/values/DateTime.h"
#include "progression/quests/BaseQuestTask.h"
#include "progression/quests/QuestDefinition.h"

namespace ZarnTools {
class Quest;
}

namespace Orvel {

/// Building quests and tasks from their records, and reading a task record's goal and count.
class QuestUtils {
public:
    /// Builds the reward from the amount text when it is a whole number, then a quest working on a copy.
    static std::unique_ptr<ZarnTools::Quest> CreateQuest(QuestDefinition& def, const QuestTaskContext& context);
    /// The task object of the record's kind, initialized; none for a kind without one.
    static std::unique_ptr<BaseQuestTask> CreateTask(TaskDefinition& def, const QuestTaskContext& context);
    static Engine::BigInt GetTaskGoal(const TaskDefinition* task);
    /// The record's count; its goal once its progress is full.
    static Engine::BigInt GetTaskCurrentProgress(const TaskDefinition* task);
    /// A moment some hours later, kept within the dates a record can hold whatever the hours are.
    static Engine::DateTime AddHours(Engine::DateTime moment, double hours);
};

} // namespace Orvel
