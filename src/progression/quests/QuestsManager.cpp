/*
 * Owns the active and completed quests, takes each from its start to the collection of its reward,
 * and stores both lists as one document. Initialize restores the lists and joins the time update;
 * each tick then advances the active quests and afterwards checks them for expiry, completion and
 * collection. A claim marks the reward as collected, saves and pays, but the quest leaves the
 * active list only in a later check. Quest pointers handed out are borrowed and last no longer
 * than the quest's stay in the manager.
 */
#include "progression/quests/QuestsManager.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "progression/quests/QuestUtils.h"
#include "progression/records/RecordDate.h"
#include "progression/records/StoredDocument.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/save/SaveManager.h"
#include "toolkit/time/TimeManagement.h"

namespace Orvel {

QuestsManager::QuestsManager(const Engine::AssetPaths* assets, const Platform::Clock* clock) : m_Assets(assets) {
    m_Context.Clock = GameClock(clock);
    // The flag is read at each call, so SetQuestsEnabled takes effect without the context being
    // rebuilt. The callback holds this, which is why the manager must stay at one address; its
    // copy operations are deleted.
    m_Context.QuestsEnabled = [this] {
        return m_QuestsEnabled;
    };
}

QuestsManager::~QuestsManager() {
    // Covers a manager destroyed without UnInitialize, whose callback would otherwise point at a
    // dead object. Nothing is saved on this path.
    if (m_Ticking) {
        TimeManagement::Get().TimeDependantUpdate.RemoveListener(TickCallback());
    }
}

void QuestsManager::Initialize() {
    // Loading comes before the listener is added, so the first tick already finds the restored
    // quests.
    LoadLocal();
    TimeManagement::Get().TimeDependantUpdate.AddListener(TickCallback());
    m_Ticking = true;
}

void QuestsManager::UnInitialize() {
    SaveLocal();
    if (m_Ticking) {
        TimeManagement::Get().TimeDependantUpdate.RemoveListener(TickCallback());
        // Cleared so that the destructor does not remove the listener a second time.
        m_Ticking = false;
    }
}

void QuestsManager::ValidateVersion() {
    ZarnTools::SaveManager& save = ZarnTools::SaveManager::Get();
    // Only an empty version text resets the stored quests. A stored version that differs from
    // QuestVersion changes nothing here.
    if (save.LoadString(QuestVersionKey).empty()) {
        save.SaveString(QuestSaveKey, "");
        save.SaveString(QuestVersionKey, QuestVersion);
    }
}

void QuestsManager::LoadQuestDatabase() {
    const Engine::AssetPaths* assets = m_Assets;
    if (assets == nullptr) {
        const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::FindCurrent();
        assets = services != nullptr ? services->Paths : nullptr;
    }
    if (assets == nullptr) {
        Log::Error("The quest registry cannot be read: no asset folders were given");
        // Drops a registry left from an earlier load, so that LoadLocal and StartQuest see there
        // is none.
        m_QuestDatabase.reset();
        return;
    }
    m_QuestDatabase = QuestDatabase::Load(*assets, QuestsDatabasePath);
}

// Restored quests are appended, so both lists have to be empty before the call, as ClearSavedData
// makes them.
void QuestsManager::LoadLocal() {
    ValidateVersion();
    LoadQuestDatabase();
    // Without a registry no quest can run; the stored quests stay in the store for a build that has one.
    if (!m_QuestDatabase) {
        return;
    }
    m_QuestDatabase->ValidateQuestData();
    const std::optional<QuestsProgressDefinition> document = StoredDocument::Load<QuestsProgressDefinition>(
        QuestSaveKey, [](std::string_view text) { return QuestsProgressDefinition::Deserialize(text); });
    if (!document) {
        return;
    }
    // Completed quests are rebuilt from the stored record alone; only the active ones below take
    // their definition from the registry.
    for (const auto& record : document->CompletedQuests) {
        if (!record) {
            continue;
        }
        std::unique_ptr<Quest> quest = QuestUtils::CreateQuest(*record, m_Context);
        quest->LoadTimeQuest();
        m_CompletedQuests.push_back(std::move(quest));
    }
    // Read once, so that restored quests without a stored start share the same moment.
    const Engine::DateTime now = m_Context.Clock.UtcNow();
    for (const auto& record : document->Quests) {
        if (!record) {
            continue;
        }
        // The registry gives the definition and the stored record is laid over it. A stored quest
        // whose id the registry no longer has is skipped, and the next save then drops it from the
        // store.
        std::unique_ptr<QuestDefinition> copy = m_QuestDatabase->GetAllQuestDefinition(record->QuestID);
        if (!copy) {
            continue;
        }
        copy->ApplySerializedData(*record);
        // A reward stored as collected stays collected: the quest leaves at its first tick, unannounced and unpaid.
        copy->IsRewardCollected = record->IsDone && record->IsRewardCollected;
        std::unique_ptr<Quest> quest = QuestUtils::CreateQuest(*copy, m_Context);
        quest->NotificationSent = copy->IsRewardCollected;
        // A record of an older build keeps no start; its time limit runs again from the moment it is restored.
        quest->QuestStartTime = record->StartDate == RecordDate::MinValue() ? now : record->StartDate;
        // QuestData is what SaveLocal clones, so the start has to be written there as well as on
        // the quest.
        quest->QuestData->StartDate = quest->QuestStartTime;
        quest->ExpirationDate = QuestUtils::AddHours(quest->QuestStartTime, quest->QuestData->DurationHours);
        m_ActiveQuests.push_back(std::move(quest));
    }
}

void QuestsManager::SaveLocal() {
    QuestsProgressDefinition document;
    for (const auto& quest : m_CompletedQuests) {
        // OnPreSave comes before the clone, so the stored copy includes whatever it changes in
        // QuestData.
        quest->OnPreSave();
        document.CompletedQuests.push_back(quest->QuestData->Clone());
    }
    for (const auto& quest : m_ActiveQuests) {
        quest->OnPreSave();
        document.Quests.push_back(quest->QuestData->Clone());
    }
    ZarnTools::SaveManager::Get().SaveString(QuestSaveKey, document.ToJson());
}

void QuestsManager::Tick() {
    // Tasks advance first, so a quest they bring to completion is noticed in the same tick.
    TickActiveQuests();
    CheckForQuestCompletition();
}

void QuestsManager::TickActiveQuests() {
    // A listener may start quests while tasks tick; those wait for the next tick.
    const std::size_t count = m_ActiveQuests.size();
    // The second test covers a list that a listener has shortened during the loop.
    for (std::size_t i = 0; i < count && i < m_ActiveQuests.size(); ++i) {
        Quest* quest = m_ActiveQuests[i].get();
        if (quest->RequireTick()) {
            quest->Tick();
        }
    }
}

void QuestsManager::CheckForQuestCompletition() {
    // Walking backwards keeps the lower indexes valid after an erase. The test comes before the
    // decrement, so the unsigned index stops at zero: three quests are visited as 2, 1, 0.
    for (std::size_t i = m_ActiveQuests.size(); i-- > 0;) {
        // Listeners invoked further down may have shortened the list since the last round.
        if (i >= m_ActiveQuests.size()) {
            continue;
        }
        Quest* quest = m_ActiveQuests[i].get();
        quest->CheckExpiration(*quest->QuestData);
        // An expired quest leaves with no event raised and no entry in the completed list.
        if (quest->IsExpired) {
            quest->UnInitialize();
            m_ActiveQuests.erase(m_ActiveQuests.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!quest->QuestData->IsDone) {
            continue;
        }
        // The announcement precedes the collection test, so a quest whose reward is claimed by a
        // listener of OnQuestCompleted is collected in this same pass.
        if (!quest->NotificationSent) {
            OnQuestCompleted.Invoke(*quest);
            OnQuestsStateChanged.Invoke();
        }
        if (quest->QuestData->IsRewardCollected) {
            quest->UnInitialize();
            // Ownership is taken out before the erase, because the raw pointer is still used
            // below. A quest that is not moved into the completed list is destroyed when this
            // block ends.
            std::unique_ptr<Quest> owned = std::move(m_ActiveQuests[i]);
            m_ActiveQuests.erase(m_ActiveQuests.begin() + static_cast<std::ptrdiff_t>(i));
            const bool held = std::any_of(m_CompletedQuests.begin(), m_CompletedQuests.end(),
                                          [quest](const std::unique_ptr<Quest>& kept) { return kept.get() == quest; });
            // An endless quest is not kept as completed, so its collection leaves no entry or
            // completion date behind.
            const bool endless = m_QuestDatabase && m_QuestDatabase->GetEndlessQuest(quest->QuestID()) != nullptr;
            quest->NotificationSent = true;
            if (!held && !endless) {
                quest->QuestData->CompletedDate = m_Context.Clock.UtcNow();
                // A quest restored as done has no tasks to have dated it, so its cooldown starts here too.
                quest->LoadTimeQuest();
                m_CompletedQuests.push_back(std::move(owned));
            }
            // Raised after the lists have changed, so a listener finds the quest already gone from
            // the active one.
            OnQuestRewardCollected.Invoke();
            OnQuestsStateChanged.Invoke();
            continue;
        }
        quest->NotificationSent = true;
    }
}

QuestsManager::Quest* QuestsManager::StartQuest(int questID) {
    // Only the active list is searched. A completed quest with the same id does not prevent a
    // start, so any cooldown has to be checked by the caller.
    const bool active =
        std::any_of(m_ActiveQuests.begin(), m_ActiveQuests.end(),
                    [questID](const std::unique_ptr<Quest>& quest) { return quest->QuestID() == questID; });
    if (active || !m_QuestDatabase) {
        return nullptr;
    }
    std::unique_ptr<QuestDefinition> copy = m_QuestDatabase->GetAllQuestDefinition(questID);
    if (!copy) {
        return nullptr;
    }
    std::unique_ptr<Quest> owned = QuestUtils::CreateQuest(*copy, m_Context);
    // Moving the unique_ptr does not move the quest itself, so this pointer stays good after the
    // push.
    Quest* quest = owned.get();
    m_ActiveQuests.push_back(std::move(owned));
    quest->NotificationSent = false;
    quest->QuestStartTime = m_Context.Clock.UtcNow();
    quest->QuestData->StartDate = quest->QuestStartTime;
    quest->ExpirationDate = QuestUtils::AddHours(quest->QuestStartTime, quest->QuestData->DurationHours);
    // Raised last, so listeners receive a quest that is already active and has its dates set.
    OnQuestStarted.Invoke(*quest);
    return quest;
}

void QuestsManager::SetQuestRewardClaimed(Quest* quest) {
    if (quest == nullptr || quest->QuestData->IsRewardCollected) {
        return;
    }
    quest->QuestData->IsRewardCollected = true;
    OnQuestRewardClaimed.Invoke(*quest);
}

bool QuestsManager::IsActive(const Quest* quest) const {
    return quest != nullptr && std::any_of(m_ActiveQuests.begin(), m_ActiveQuests.end(),
                                           [quest](const std::unique_ptr<Quest>& held) { return held.get() == quest; });
}

bool QuestsManager::IsClaimable(const Quest* quest) const {
    return IsActive(quest) && quest->QuestData->IsDone && !quest->QuestData->IsRewardCollected;
}

bool QuestsManager::ClaimQuestReward(Quest* quest, const RewardPayer& pay) {
    if (!IsClaimable(quest)) {
        return false;
    }
    // The mark is set before the event is raised, so a listener that claims the same quest again
    // is turned away by IsClaimable.
    SetQuestRewardClaimed(quest);
    SaveLocal();
    if (pay) {
        pay(quest->QuestData->RewardDefinition);
    }
    return true;
}

void QuestsManager::ClearSavedData() {
    // The store is overwritten before the reload, since LoadLocal would otherwise bring the old
    // quests back. Clearing the lists destroys the quests, so pointers obtained earlier must not
    // be used afterwards.
    ZarnTools::SaveManager::Get().SaveString(QuestSaveKey, "");
    m_ActiveQuests.clear();
    m_CompletedQuests.clear();
    LoadLocal();
}

void QuestsManager::CreateMockActiveQuests() {
    if (!m_QuestDatabase) {
        return;
    }
    for (const auto& definition : m_QuestDatabase->GetAllQuests()) {
        if (definition) {
            // CreateQuest writes the reward into the record it is given, so it works on a clone
            // and leaves the registry's definition as it was.
            std::unique_ptr<QuestDefinition> copy = definition->Clone();
            m_ActiveQuests.push_back(QuestUtils::CreateQuest(*copy, m_Context));
        }
    }
}

// The result is a snapshot: later changes to the list do not show in it, and a pointer in it dies
// with its quest.
std::vector<QuestsManager::Quest*> QuestsManager::View(const std::vector<std::unique_ptr<Quest>>& list) {
    std::vector<Quest*> view;
    view.reserve(list.size());
    for (const auto& quest : list) {
        view.push_back(quest.get());
    }
    return view;
}

} // namespace Orvel
