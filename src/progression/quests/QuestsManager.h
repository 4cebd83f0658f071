#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "progression/quests/Quest.h"
#include "progression/quests/QuestDatabase.h"
#include "toolkit/events/Event.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

/// The running quests: starts, ticks, completes and collects them, and saves them under "quests_data" at the app's
/// save points and when uninitialised.
class QuestsManager {
public:
    static constexpr std::string_view QuestsDatabasePath = "GameData/QuestsRegistry";
    static constexpr std::string_view QuestSaveKey = "quests_data";
    static constexpr std::string_view QuestVersionKey = "quest_version";
    static constexpr std::string_view QuestVersion = "1";

    using Quest = ZarnTools::Quest;
    using RewardPayer = std::function<void(const RewardDefinition&)>;

    ZarnTools::Event<Quest&> OnQuestStarted;
    /// Once per quest object, when its tasks are all complete.
    ZarnTools::Event<Quest&> OnQuestCompleted;
    ZarnTools::Event<Quest&> OnQuestRewardClaimed;
    ZarnTools::Event<> OnQuestsStateChanged;
    /// A collected quest has left the active list.
    ZarnTools::Event<> OnQuestRewardCollected;

    /// The registry is read from `assets` (the running engine's asset folders when none are given).
    explicit QuestsManager(const Engine::AssetPaths* assets = nullptr, const Platform::Clock* clock = nullptr);
    ~QuestsManager();
    QuestsManager(const QuestsManager&) = delete;
    QuestsManager& operator=(const QuestsManager&) = delete;

    /// Where the tasks read the player's lifetime statistics; set before `Initialize`.
    void SetStatisticSource(LifetimeStatistic statistic) { m_Context.Statistic = std::move(statistic); }

    void Initialize();
    void UnInitialize();
    void LoadLocal();
    void SaveLocal();
    void Tick();
    void TickActiveQuests();
    void CheckForQuestCompletition();

    /// Null when a quest with that id is active or the registry has none.
    Quest* StartQuest(int questID);
    Quest* StartQuest(const Quest* quest) { return quest != nullptr ? StartQuest(quest->QuestID()) : nullptr; }
    /// Marks the reward collected and raises `OnQuestRewardClaimed`; a quest already collected is left alone.
    void SetQuestRewardClaimed(Quest* quest);
    /// The one way to pay a quest's reward: only a done quest whose reward is not yet collected is paid. The quests
    /// are stored as collected before the reward is paid, so no restart can offer the same reward again.
    bool ClaimQuestReward(Quest* quest) { return ClaimQuestReward(quest, m_RewardPayer); }
    /// The same, with `pay` paying in place of the app's payer (the quest reward panel, which grants what it shows).
    bool ClaimQuestReward(Quest* quest, const RewardPayer& pay);
    /// Whether a claim would pay: the quest is active, done and its reward not yet collected. Only the address is
    /// looked at until the quest is found active, so a quest that has already left may be asked about.
    bool IsClaimable(const Quest* quest) const;
    bool IsActive(const Quest* quest) const;
    /// Pays a reward to the player; the app gives it before `Initialize`.
    void SetRewardPayer(RewardPayer payer) { m_RewardPayer = std::move(payer); }
    /// Pays through the app's payer.
    void PayReward(const RewardDefinition& reward) const {
        if (m_RewardPayer) {
            m_RewardPayer(reward);
        }
    }

    Quest* GetMainActiveQuest() const { return m_ActiveQuests.empty() ? nullptr : m_ActiveQuests.front().get(); }
    std::vector<Quest*> GetAllActiveQuests() const { return View(m_ActiveQuests); }
    std::vector<Quest*> GetCompletedQuests() const { return View(m_CompletedQuests); }
    std::vector<Quest*> GetNotFinishedQuests() const { return View(m_NotFinishedQuests); }
    /// The completed list itself, which the scheduler shares.
    std::vector<std::unique_ptr<Quest>>& CompletedQuests() { return m_CompletedQuests; }
    const QuestDatabase* GetQuestDatabase() const { return m_QuestDatabase.get(); }
    const QuestTaskContext& TaskContext() const { return m_Context; }

    void ValidateVersion();
    void ClearSavedData();
    bool QuestsEnabled() const { return m_QuestsEnabled; }
    void SetQuestsEnabled(bool enabled) { m_QuestsEnabled = enabled; }
    /// A quest for every regular definition; nothing in the game calls it.
    void CreateMockActiveQuests();

private:
    static std::vector<Quest*> View(const std::vector<std::unique_ptr<Quest>>& list);
    void LoadQuestDatabase();
    ZarnTools::Callback<> TickCallback() { return {this, &QuestsManager::Tick}; }

    const Engine::AssetPaths* m_Assets = nullptr;
    QuestTaskContext m_Context;
    std::unique_ptr<QuestDatabase> m_QuestDatabase;
    std::vector<std::unique_ptr<Quest>> m_NotFinishedQuests;
    std::vector<std::unique_ptr<Quest>> m_CompletedQuests;
    std::vector<std::unique_ptr<Quest>> m_ActiveQuests;
    std::vector<CurrencyRewardDefinition> m_Rewards;
    RewardPayer m_RewardPayer;
    bool m_QuestsEnabled = true;
    bool m_Ticking = false;
};

} // namespace Orvel
