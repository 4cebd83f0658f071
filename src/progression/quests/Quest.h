#pragma once

#include <memory>
#include <vector>

#include "engine/values/DateTime.h"
#include "progression/quests/BaseQuestTask.h"
#include "progression/quests/QuestDefinition.h"
#include "toolkit/events/Event.h"

namespace ZarnTools {

/// One running quest: its own copy of its definition and one task object per task record.
class Quest {
public:
    explicit Quest(const Orvel::QuestTaskContext& context) : m_Context(context) {}
    virtual ~Quest();
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    /// Offered to listeners; never raised.
    Event<Quest&> OnQuestCompleted;
    Event<Quest&> OnQuestExpired;
    std::unique_ptr<Orvel::QuestDefinition> QuestData;
    std::vector<std::unique_ptr<Orvel::BaseQuestTask>> m_Tasks;
    bool IsExpired = false;
    bool NotificationSent = false;
    /// Never set.
    bool IsCompleted = false;
    Engine::DateTime QuestStartTime;
    Engine::DateTime QuestCompletionDate;
    Engine::DateTime ExpirationDate;
    Engine::DateTime AvailableDate;

    /// Works on a copy of `data`; a finished quest gets no task objects.
    void Initialize(const Orvel::QuestDefinition& data);
    void UnInitialize();
    virtual void BindEvents();
    virtual void UnBindEvents();
    virtual void Tick();
    virtual bool RequireTick() const { return true; }
    void OnPreSave();
    void CheckExpiration(const Orvel::QuestDefinition& data);
    void HandleTaskCompleted(Orvel::BaseQuestTask& task);
    /// The dates of a completed quest read back from its stored record.
    void LoadTimeQuest();
    void SetNotificationSent(bool sent) { NotificationSent = sent; }

    int QuestID() const { return QuestData ? QuestData->QuestID : 0; }

private:
    Orvel::QuestTaskContext m_Context;
    bool m_Bound = false;
};

} // namespace ZarnTools
