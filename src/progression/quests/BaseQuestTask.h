#pragma once

#include <functional>

#include "progression/achievements/StatisticSource.h"
#include "progression/quests/TaskDefinitions.h"
#include "progression/time/GameClock.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// What running quests and tasks read of the world: lifetime statistics, whether quests count at all, the clock.
struct QuestTaskContext {
    LifetimeStatistic Statistic;
    std::function<bool()> QuestsEnabled;
    GameClock Clock;

    Engine::BigInt Lifetime(EPlayerStatisticType type) const { return Statistic ? Statistic(type) : Engine::BigInt(0); }
    bool Enabled() const { return !QuestsEnabled || QuestsEnabled(); }
};

/// The running counter of one task; it works on the task record inside its quest's own definition.
class BaseQuestTask {
public:
    explicit BaseQuestTask(const QuestTaskContext& context) : m_Context(context) {}
    virtual ~BaseQuestTask() = default;
    BaseQuestTask(const BaseQuestTask&) = delete;
    BaseQuestTask& operator=(const BaseQuestTask&) = delete;

    ZarnTools::Event<BaseQuestTask&> OnTaskCompleted;
    bool IsCompleted = false;
    Orvel::TaskDefinition* TaskDefinition = nullptr;
    float Progress = 0.0F;

    virtual void Initialize(Orvel::TaskDefinition& definition);
    virtual void UnInitialize() { UnBindEvents(); }
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}
    virtual void Tick();
    virtual void CalculateProgress() {}
    virtual bool CheckForTaskCompletition() { return false; }
    /// Raised on every tick at which the task is complete, not only the first.
    virtual void SetTaskCompleted();
    virtual void OnPreSave();

protected:
    const QuestTaskContext& Context() const { return m_Context; }

private:
    QuestTaskContext m_Context;
};

} // namespace Orvel
