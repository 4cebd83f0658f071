#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/data/AssetPaths.h"
#include "game/progression/ProgressionTesting.h"
#include "progression/quests/QuestScheduler.h"
#include "progression/quests/QuestsManager.h"

namespace Orvel::ProgressionTesting {

/// The quests as the gameplay core runs them, over the test registry: regular 1 (earn 500 gold, 10 h cooldown),
/// 2 (3 levels), 3 (6 stars and 2 exits, 1 h cooldown), 4 (10 taps); endless 101 (one red teleport) and 102
/// (one level within 2 hours). Statistics are a plain table, and paid rewards are listed.
class QuestTest : public StoreTest {
protected:
    QuestTest() { assets.AddRoot(ORVEL_TEST_DATA); }
    ~QuestTest() override { Stop(); }

    void Start() {
        manager = std::make_unique<QuestsManager>(&assets, &clock);
        manager->SetStatisticSource([this](EPlayerStatisticType type) { return statistics[type]; });
        manager->SetRewardPayer([this](const RewardDefinition& reward) {
            paid.push_back(reward.Currency ? reward.Currency->Amount().ToInt32Saturated() : -1);
        });
        scheduler = std::make_unique<QuestScheduler>(*manager);
        manager->Initialize();
        scheduler->Initialize();
    }
    /// The process ends without saving.
    void Kill() {
        scheduler.reset();
        manager.reset();
    }
    /// The gameplay core's shutdown, which saves.
    void Stop() {
        if (manager) {
            manager->UnInitialize();
            scheduler->UnBindEvents();
        }
        Kill();
    }
    void Restart() {
        Stop();
        Start();
    }

    std::vector<int> ActiveIds() const {
        std::vector<int> ids;
        for (const ZarnTools::Quest* quest : manager->GetAllActiveQuests()) {
            ids.push_back(quest->QuestID());
        }
        return ids;
    }
    std::vector<int> CompletedIds() const {
        std::vector<int> ids;
        for (const ZarnTools::Quest* quest : manager->GetCompletedQuests()) {
            ids.push_back(quest->QuestID());
        }
        return ids;
    }
    ZarnTools::Quest* Active(int id) const {
        for (ZarnTools::Quest* quest : manager->GetAllActiveQuests()) {
            if (quest->QuestID() == id) {
                return quest;
            }
        }
        return nullptr;
    }

    Engine::AssetPaths assets;
    std::map<EPlayerStatisticType, Engine::BigInt> statistics;
    std::vector<int> paid;
    std::unique_ptr<QuestsManager> manager;
    std::unique_ptr<QuestScheduler> scheduler;
};

} // namespace Orvel::ProgressionTesting
