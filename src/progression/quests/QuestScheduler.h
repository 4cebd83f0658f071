#pragma once

#include <deque>
#include <memory>

#include "progression/quests/QuestsManager.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// Keeps up to three quests running: the registry's regular quests in order, completed ones again after their
/// cooldown, and random endless quests when the regular ones run short.
class QuestScheduler {
public:
    static constexpr int MAX_QUESTS_COUNT = 3;

    ZarnTools::Event<ZarnTools::Quest&> OnNewQuestScheduled;

    explicit QuestScheduler(QuestsManager& questManager) : m_QuestManager(questManager) {}
    ~QuestScheduler();
    QuestScheduler(const QuestScheduler&) = delete;
    QuestScheduler& operator=(const QuestScheduler&) = delete;

    void Initialize();
    void UnBindEvents();
    void Uninitialize() { UnBindEvents(); }
    void CleanAllSaveData();

    void ScheduleNewQuests();
    /// Starts the head of the queue; false when the pass ended (empty queue, or a refused start that refilled).
    bool ScheduleNextQuest();
    void ScheduleNextEndlessQuest();
    /// A copy of an endless definition whose id is not active, chosen at random; none when every one is.
    std::unique_ptr<QuestDefinition> GetNoDuplicationQuestDef() const;

    std::size_t QueuedCount() const { return m_AllQuestDefs.size(); }

private:
    /// A queued definition, a copy that the queue owns; entries are told apart by the object.
    struct QueuedQuest {
        const QuestDefinition* Definition = nullptr;
        std::shared_ptr<QuestDefinition> Owned;
    };

    void BindEvents();
    ZarnTools::Callback<> ScheduleCallback() { return {this, &QuestScheduler::ScheduleNewQuests}; }

    std::deque<QueuedQuest> m_AllQuestDefs;
    QuestsManager& m_QuestManager;
    bool m_Bound = false;
    int m_FillDepth = 0;
};

} // namespace Orvel
