#pragma once

#include <memory>

#include "engine/values/BigInt.h"
#include "progression/quests/BaseQuestTask.h"

namespace Orvel {

class TaskEventBinder;

/// Gold earned since the task started, always on the lifetime gold statistic, plus what was counted before a restart.
class CollectCurrencyTask final : public BaseQuestTask {
public:
    using BaseQuestTask::BaseQuestTask;

    void Initialize(Orvel::TaskDefinition& definition) override;
    void CalculateProgress() override;
    bool CheckForTaskCompletition() override { return Progress >= 1.0F; }
    void OnPreSave() override;

private:
    Engine::BigInt Counted() const { return currentCurrencyValue + savedCurrency - startCurrencyValue; }

    Engine::BigInt currentCurrencyValue;
    Engine::BigInt targetCurrencyValue;
    Engine::BigInt startCurrencyValue;
    Engine::BigInt savedCurrency;
};

/// One player statistic counted since the task started, plus what was counted before a restart.
class PlayerStatisticsTask final : public BaseQuestTask {
public:
    using BaseQuestTask::BaseQuestTask;

    void Initialize(Orvel::TaskDefinition& definition) override;
    void CalculateProgress() override;
    bool CheckForTaskCompletition() override;
    void OnPreSave() override;

private:
    Engine::BigInt Counted() const { return currentStatistics + savedStatistics - startCounter; }

    Engine::BigInt statisticsItemsToClaim;
    Engine::BigInt currentStatistics;
    Engine::BigInt startCounter;
    Engine::BigInt savedStatistics;
    EPlayerStatisticType statisticType = EPlayerStatisticType::None;
};

/// Events of play, counted by the binder of the record's objective.
class GameplayTask final : public BaseQuestTask {
public:
    explicit GameplayTask(const QuestTaskContext& context);
    ~GameplayTask() override;

    void Initialize(Orvel::TaskDefinition& definition) override;
    void UnBindEvents() override;
    void CalculateProgress() override;
    bool CheckForTaskCompletition() override { return Progress >= 1.0F; }
    void OnPreSave() override;

    /// Called by the binder for each counted event; the count goes on past the target.
    void AddProgress(float amount) { currentProgress += amount; }
    float CurrentProgress() const { return currentProgress; }
    TaskEventBinder* Binder() const { return taskBinder.get(); }

private:
    float currentProgress = 0.0F;
    float targetProgress = 0.0F;
    float savedProgress = 0.0F;
    Orvel::GameplayTaskDefinition* GameplayTaskDefinition = nullptr;
    std::unique_ptr<TaskEventBinder> taskBinder;
};

} // namespace Orvel
