#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/values/BigInt.h"
#include "progression/inventory/RewardDefinition.h"
#include "progression/quests/QuestDefinition.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

/// Quest rewards and the texts of tasks for the quest views.
class QuestsGenerator {
public:
    static RewardDefinition GetRewardWithParameters(const Engine::BigInt& amount, ECurrencyType currencyType);
    static std::string GetTaskDescriptionKey(const TaskDefinition* def);
    /// The task's description in the current language; nothing for a null record or a kind without a text.
    static std::optional<std::string> GetTaskDescription(const TaskDefinition* task);
    /// The localized text of a key, or the missing-key form "[key]".
    static std::string Localized(const std::string& key);

    // Making quests by chance: nothing in the game calls it.
    static std::unique_ptr<QuestDefinition> GenerateQuest(const Engine::AssetPaths& assets);
    static RewardDefinition GetRandomReward();
    static std::unique_ptr<TaskDefinition> GenerateTaskData(const QuestDefinition& quest, const TaskDefinition* task);
    static std::optional<std::string> GetTaskAim(int questId, const TaskDefinition& record);
};

} // namespace Orvel
