/*
 * Chooses the class for a stored task from its "Type" number, so that the kind's own fields have a
 * place when the record is filled afterwards.
 */
#include "progression/quests/TaskDefinitionConverter.h"

#include "progression/records/RecordJson.h"

namespace Orvel {

std::unique_ptr<TaskDefinition> TaskDefinitionConverter::Create(const nlohmann::ordered_json& jObject) {
    if (Network::RecordJson::Member(jObject, "Type") == nullptr) {
        throw Network::RecordJson::WrongKind("Type");
    }
    switch (static_cast<ETaskType>(Network::RecordJson::ReadInt(jObject, "Type"))) {
    case ETaskType::GameplayTask:
        return std::make_unique<GameplayTaskDefinition>();
    case ETaskType::PlayerStatistics:
        return std::make_unique<PlayerStatisticsTaskDefinition>();
    case ETaskType::CollectCurrency:
        return std::make_unique<CollectCurrencyTaskDefinition>();
    default: {
        auto task = std::make_unique<TaskDefinition>();
        // The base constructor leaves `Type` at None, so the number read is put in here;
        // PlayFewLevelsOnGameMode takes this path too.
        task->Type = static_cast<ETaskType>(Network::RecordJson::ReadInt(jObject, "Type"));
        return task;
    }
    }
}

} // namespace Orvel
