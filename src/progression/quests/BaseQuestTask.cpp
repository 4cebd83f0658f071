/*
 * Drives one quest task: Initialize ties it to its record, Tick updates the progress before
 * testing for completion, and OnPreSave copies the running progress back into that record.
 */
#include "progression/quests/BaseQuestTask.h"

namespace Orvel {

void BaseQuestTask::Initialize(Orvel::TaskDefinition& definition) {
    // Only the address is kept, so the record must outlive the task.
    TaskDefinition = &definition;
    BindEvents();
}

void BaseQuestTask::Tick() {
    CalculateProgress();
    if (CheckForTaskCompletition()) {
        SetTaskCompleted();
    }
}

void BaseQuestTask::SetTaskCompleted() {
    IsCompleted = true;
    OnTaskCompleted.Invoke(*this);
}

void BaseQuestTask::OnPreSave() {
    if (TaskDefinition != nullptr) {
        TaskDefinition->Progress = Progress;
    }
}

} // namespace Orvel
