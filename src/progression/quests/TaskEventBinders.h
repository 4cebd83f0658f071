#pragma once

#include <memory>

#include "progression/quests/TaskDefinitions.h"
#include "puzzle/board/PuzzleTypes.h"
#include "puzzle/levels/EGameMode.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class GameplayTask;

/// What a completed level tells the tasks that count it: the controller's mode and its collected stars.
struct CompletedLevel {
    EGameMode Mode = EGameMode::Level;
    int CollectedStars = 0;
};

/// The ends of the binders' chains: the running game's completed levels, the level manager's pipe and teleport
/// events, and the calendar's collected gifts. Whoever follows the game, its controller, its level manager and the
/// calendar panel raises them here, so that a binder listens to one place for the life of its task.
class QuestEventSources {
public:
    static QuestEventSources& Get();

    ZarnTools::Event<const CompletedLevel&> OnLevelCompleted;
    ZarnTools::Event<EPipeType> OnPipeFilled;
    ZarnTools::Event<FluidType> OnFluidTeleported;
    ZarnTools::Event<> OnDailyRewardCollected;
};

/// Feeds one gameplay task with the events of its objective.
class TaskEventBinder {
public:
    virtual ~TaskEventBinder() = default;

    virtual void Initialize(GameplayTask& gameplayTask) { task = &gameplayTask; }
    virtual void BindEvents() {}
    /// Removes every listener the binder has added; harmless when there is none.
    virtual void UnBindEvents() = 0;
    virtual void BindPrerequisiteEvent() = 0;

protected:
    void Add(float amount) const;

    GameplayTask* task = nullptr;
};

/// The game-controller chain: counts what `Count` makes of each completed level.
template <float (*Count)(const CompletedLevel&)> class LevelCompletedBinder : public TaskEventBinder {
public:
    ~LevelCompletedBinder() override { LevelCompletedBinder::UnBindEvents(); }
    void BindPrerequisiteEvent() override {
        UnBindEvents();
        QuestEventSources::Get().OnLevelCompleted.AddListener({this, &LevelCompletedBinder::HandleLevelCompleted});
        m_Bound = true;
    }
    void UnBindEvents() override {
        if (m_Bound) {
            QuestEventSources::Get().OnLevelCompleted.RemoveListener(
                {this, &LevelCompletedBinder::HandleLevelCompleted});
            m_Bound = false;
        }
    }
    void HandleLevelCompleted(const CompletedLevel& level) { Add(Count(level)); }

private:
    bool m_Bound = false;
};

/// The level-manager chain on its fill event: counts what `Count` makes of each filled pipe.
template <float (*Count)(EPipeType)> class PipeFilledBinder : public TaskEventBinder {
public:
    ~PipeFilledBinder() override { PipeFilledBinder::UnBindEvents(); }
    void BindPrerequisiteEvent() override {
        UnBindEvents();
        QuestEventSources::Get().OnPipeFilled.AddListener({this, &PipeFilledBinder::HandlePipeFilled});
        m_Bound = true;
    }
    void UnBindEvents() override {
        if (m_Bound) {
            QuestEventSources::Get().OnPipeFilled.RemoveListener({this, &PipeFilledBinder::HandlePipeFilled});
            m_Bound = false;
        }
    }
    void HandlePipeFilled(EPipeType type) { Add(Count(type)); }

private:
    bool m_Bound = false;
};

/// The level-manager chain on its teleport event: counts what `Count` makes of each teleported fluid.
template <float (*Count)(FluidType)> class FluidTeleportedBinder : public TaskEventBinder {
public:
    ~FluidTeleportedBinder() override { FluidTeleportedBinder::UnBindEvents(); }
    void BindPrerequisiteEvent() override {
        UnBindEvents();
        QuestEventSources::Get().OnFluidTeleported.AddListener({this, &FluidTeleportedBinder::HandleFluidTeleported});
        m_Bound = true;
    }
    void UnBindEvents() override {
        if (m_Bound) {
            QuestEventSources::Get().OnFluidTeleported.RemoveListener(
                {this, &FluidTeleportedBinder::HandleFluidTeleported});
            m_Bound = false;
        }
    }
    void HandleFluidTeleported(FluidType fluid) { Add(Count(fluid)); }

private:
    bool m_Bound = false;
};

/// The calendar chain: one count for each collected daily gift.
class ClaimDailyRewardsTaskBinder final : public TaskEventBinder {
public:
    ~ClaimDailyRewardsTaskBinder() override { ClaimDailyRewardsTaskBinder::UnBindEvents(); }
    void BindPrerequisiteEvent() override;
    void UnBindEvents() override;
    void HandleDailyRewardCollected() { Add(1.0F); }

private:
    bool m_Bound = false;
};

/// What each objective counts.
namespace TaskCounts {
float Stars(const CompletedLevel& level);
float TimedLevel(const CompletedLevel& level);
float TapLevel(const CompletedLevel& level);
float TapChallengeStars(const CompletedLevel& level);
float TimeChallengeStars(const CompletedLevel& level);
float Exit(EPipeType type);
float AnyFluid(FluidType fluid);
float RedFluid(FluidType fluid);
float GreenFluid(FluidType fluid);
} // namespace TaskCounts

class CollectStarsTaskBinder final : public LevelCompletedBinder<&TaskCounts::Stars> {};
class FinishTimedLevelTaskBinder final : public LevelCompletedBinder<&TaskCounts::TimedLevel> {};
class FinishTapChallTaskBinder final : public LevelCompletedBinder<&TaskCounts::TapLevel> {};
class CollectStarsTapChallTaskBinder final : public LevelCompletedBinder<&TaskCounts::TapChallengeStars> {};
class CollectStarsTimeChallTaskBinder final : public LevelCompletedBinder<&TaskCounts::TimeChallengeStars> {};
class FillPipeExitsTaskBinder final : public PipeFilledBinder<&TaskCounts::Exit> {};
class TeleportFluidTaskBinder final : public FluidTeleportedBinder<&TaskCounts::AnyFluid> {};
class TeleportRedFluidTaskBinder final : public FluidTeleportedBinder<&TaskCounts::RedFluid> {};
class TeleportGreenFluidTaskBinder final : public FluidTeleportedBinder<&TaskCounts::GreenFluid> {};

namespace TaskEventBinders {
/// A new binder for the objective; none for `SPIN_WHEEL`, `PASS_LEVEL_WITH_NO_HINT` and unknown values.
std::unique_ptr<TaskEventBinder> ForObjective(EGameplayObjective objective);
} // namespace TaskEventBinders

} // namespace Orvel
