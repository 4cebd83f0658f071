/*
 * Fills the free quest slots from a queue of copied definitions. Initialize queues the regular
 * quests that are not completed, listens for collected rewards and runs the first pass; each
 * collected reward then runs ScheduleNewQuests again. A pass requeues completed quests whose
 * cooldown is over, adds endless ones when the queue is short, and starts entries from the front
 * until the slots are full or the queue is empty.
 */
#include "progression/quests/QuestScheduler.h"

#include <algorithm>
#include <random>

namespace Orvel {

QuestScheduler::~QuestScheduler() {
    // The listener points to this object, so it must be gone before the object is.
    UnBindEvents();
}

void QuestScheduler::BindEvents() {
    // Initialize can run more than once; unbinding first keeps a single listener, so one reward
    // starts one pass.
    UnBindEvents();
    m_QuestManager.OnQuestRewardCollected.AddListener(ScheduleCallback());
    m_Bound = true;
}

void QuestScheduler::UnBindEvents() {
    if (m_Bound) {
        m_QuestManager.OnQuestRewardCollected.RemoveListener(ScheduleCallback());
        m_Bound = false;
    }
}

void QuestScheduler::Initialize() {
    m_AllQuestDefs.clear();
    if (const QuestDatabase* database = m_QuestManager.GetQuestDatabase()) {
        const auto& completed = m_QuestManager.CompletedQuests();
        for (const auto& definition : database->GetAllQuests()) {
            const bool done = std::any_of(completed.begin(), completed.end(),
                                          [&](const auto& quest) { return quest->QuestID() == definition->QuestID; });
            // Queued as copies, so that a registry read again leaves no entry pointing into the old one.
            if (!done) {
                std::shared_ptr<QuestDefinition> copy = definition->Clone();
                m_AllQuestDefs.push_back({copy.get(), copy});
            }
        }
    }
    BindEvents();
    ScheduleNewQuests();
}

void QuestScheduler::CleanAllSaveData() {
    UnBindEvents();
    // Must come before Initialize, which leaves completed quests out of the queue.
    m_QuestManager.CompletedQuests().clear();
    m_AllQuestDefs.clear();
    Initialize();
}

void QuestScheduler::ScheduleNewQuests() {
    // A refused start refills from the top; each round drops one queued entry, so the depth stays bounded.
    ++m_FillDepth;
    const Engine::DateTime now = m_QuestManager.TaskContext().Clock.UtcNow();
    auto& completed = m_QuestManager.CompletedQuests();
    for (auto it = completed.begin(); it != completed.end();) {
        // The comparison is strict: a quest available exactly now waits for a later pass.
        // Requeuing also removes it from the completed list, so it is queued once.
        if ((*it)->AvailableDate < now) {
            std::shared_ptr<QuestDefinition> copy = (*it)->QuestData->Clone();
            m_AllQuestDefs.push_back({copy.get(), copy});
            it = completed.erase(it);
        } else {
            ++it;
        }
    }
    const int free = MAX_QUESTS_COUNT - static_cast<int>(m_QuestManager.GetAllActiveQuests().size());
    if (free > 0) {
        // With one quest active, two slots are free; a queue of one then gets two endless quests,
        // and the one left over waits for a later pass.
        if (static_cast<int>(m_AllQuestDefs.size()) < free) {
            for (int i = 0; i < free; ++i) {
                ScheduleNextEndlessQuest();
            }
        }
        while (static_cast<int>(m_QuestManager.GetAllActiveQuests().size()) < MAX_QUESTS_COUNT &&
               !m_AllQuestDefs.empty()) {
            if (!ScheduleNextQuest()) {
                break;
            }
        }
    }
    --m_FillDepth;
}

bool QuestScheduler::ScheduleNextQuest() {
    // Taken by value, because the entry is removed below while its pointer is still compared, and
    // the shared owner keeps the definition alive.
    const QueuedQuest head = m_AllQuestDefs.front();
    if (head.Definition != nullptr) {
        if (ZarnTools::Quest* quest = m_QuestManager.StartQuest(head.Definition->QuestID)) {
            m_AllQuestDefs.pop_front();
            OnNewQuestScheduled.Invoke(*quest);
            return true;
        }
    }
    std::erase_if(m_AllQuestDefs, [&head](const QueuedQuest& entry) { return entry.Definition == head.Definition; });
    constexpr int MOST_REFILLS = 64;
    // The nested pass does the filling, so the false returned afterwards ends the caller's loop.
    if (m_FillDepth < MOST_REFILLS) {
        ScheduleNewQuests();
    }
    return false;
}

void QuestScheduler::ScheduleNextEndlessQuest() {
    if (std::unique_ptr<QuestDefinition> definition = GetNoDuplicationQuestDef()) {
        std::shared_ptr<QuestDefinition> owned = std::move(definition);
        m_AllQuestDefs.push_back({owned.get(), owned});
    }
}

std::unique_ptr<QuestDefinition> QuestScheduler::GetNoDuplicationQuestDef() const {
    const QuestDatabase* database = m_QuestManager.GetQuestDatabase();
    if (database == nullptr) {
        return nullptr;
    }
    const std::vector<ZarnTools::Quest*> active = m_QuestManager.GetAllActiveQuests();
    std::vector<const QuestDefinition*> free;
    for (const auto& definition : database->GetEndlessQuest()) {
        const bool running = std::any_of(active.begin(), active.end(), [&](const ZarnTools::Quest* quest) {
            return definition && quest->QuestID() == definition->QuestID;
        });
        if (definition && !running) {
            free.push_back(definition.get());
        }
    }
    // Also protects the range below: size() - 1 would wrap round for an empty list.
    if (free.empty()) {
        return nullptr;
    }
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    return free[pick(generator)]->Clone();
}

} // namespace Orvel
