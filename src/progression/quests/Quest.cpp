/*
 * Runs one quest on its own copy of the definition. Initialize clones the definition and builds
 * tasks on the clone's records, so what OnPreSave writes lands in `QuestData`. Tick drives the
 * tasks, and their completion events lead to HandleTaskCompleted, which closes the quest once all
 * of them are done.
 */
#include "progression/quests/Quest.h"

#include "engine/values/TimeSpan.h"
#include "progression/quests/QuestUtils.h"

namespace ZarnTools {

Quest::~Quest() {
    UnBindEvents();
}

void Quest::Initialize(const Orvel::QuestDefinition& data) {
    // The clone must exist before the tasks are created, since they work on its records and not on
    // those of `data`.
    QuestData = data.Clone();
    if (data.IsDone) {
        return;
    }
    for (const auto& record : QuestData->Tasks) {
        if (record) {
            if (std::unique_ptr<Orvel::BaseQuestTask> task = Orvel::QuestUtils::CreateTask(*record, m_Context)) {
                m_Tasks.push_back(std::move(task));
            }
        }
    }
    NotificationSent = false;
    BindEvents();
}

void Quest::UnInitialize() {
    UnBindEvents();
    for (const auto& task : m_Tasks) {
        task->UnInitialize();
    }
}

void Quest::BindEvents() {
    // Removing the listeners first keeps a second call from registering them twice.
    UnBindEvents();
    for (const auto& task : m_Tasks) {
        task->OnTaskCompleted.AddListener({this, &Quest::HandleTaskCompleted});
    }
    m_Bound = true;
}

void Quest::UnBindEvents() {
    if (!m_Bound) {
        return;
    }
    for (const auto& task : m_Tasks) {
        task->OnTaskCompleted.RemoveListener({this, &Quest::HandleTaskCompleted});
    }
    m_Bound = false;
}

void Quest::Tick() {
    for (const auto& task : m_Tasks) {
        task->Tick();
    }
}

void Quest::OnPreSave() {
    for (const auto& task : m_Tasks) {
        task->OnPreSave();
    }
}

void Quest::CheckExpiration(const Orvel::QuestDefinition& data) {
    if (!data.IsTimeLimited) {
        return;
    }
    // Only the time limit flag comes from `data`; the date is the quest's own. A quest whose date
    // equals the current time has not expired yet.
    if (ExpirationDate < m_Context.Clock.UtcNow()) {
        IsExpired = true;
        OnQuestExpired.Invoke(*this);
    } else {
        IsExpired = false;
    }
}

void Quest::HandleTaskCompleted(Orvel::BaseQuestTask& /*task*/) {
    if (m_Tasks.empty()) {
        return;
    }
    // The task that raised the event set its `IsCompleted` beforehand, so it counts here too. With
    // two of three tasks done, the loop returns at the third.
    for (const auto& task : m_Tasks) {
        if (!task->IsCompleted) {
            return;
        }
    }
    QuestCompletionDate = m_Context.Clock.UtcNow();
    QuestData->IsDone = true;
    AvailableDate = Orvel::QuestUtils::AddHours(QuestCompletionDate, QuestData->CooldownHours);
}

void Quest::LoadTimeQuest() {
    QuestCompletionDate = QuestData->CompletedDate;
    AvailableDate = Orvel::QuestUtils::AddHours(QuestData->CompletedDate, QuestData->CooldownHours);
}

} // namespace ZarnTools
