#pragma once

#include "progression/player/EPlayerStatisticType.h"
#include "progression/quests/ETaskType.h"
#include "ui/icons/IconRegistry.h"

namespace Orvel {

class TaskIconsDefinition;

/// Quest task icons by task type and the statistic the task follows.
class TaskIconsRegistry : public IconRegistry<TaskIconsDefinition> {
public:
    using TaskIconsDefinition = Orvel::TaskIconsDefinition;

    const Engine::SpriteName* GetIcon(ETaskType taskType, EPlayerStatisticType statistic) const;
};

/// The icon of a task type and statistic.
class TaskIconsDefinition : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override {
        fields.Required("TaskType", TaskType);
        fields.Required("Icon", Icon);
        fields.Optional("StatisticsType", StatisticsType);
    }

    ETaskType TaskType = ETaskType::None;
    Engine::SpriteName Icon;
    EPlayerStatisticType StatisticsType = EPlayerStatisticType::None;
};

inline const Engine::SpriteName* TaskIconsRegistry::GetIcon(ETaskType taskType, EPlayerStatisticType statistic) const {
    return Find([&](const TaskIconsDefinition& d) { return d.TaskType == taskType && d.StatisticsType == statistic; });
}

} // namespace Orvel
