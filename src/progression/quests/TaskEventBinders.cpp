/*
 * Turns play events into progress for gameplay tasks. `ForObjective` creates the binder for an
 * objective; once it is initialized with its task and bound, it listens to one event of the shared
 * `QuestEventSources`. When that event is raised, a `TaskCounts` function or a fixed count gives
 * the amount, and `Add` passes it to the task.
 */
#include "progression/quests/TaskEventBinders.h"

#include "progression/quests/QuestTasks.h"
#include "toolkit/core/Statics.h"

namespace Orvel {
namespace QuestEventSourcesState {

// Holding the pointer in a function-local static creates it on first call, so it does not depend
// on the initialization order of other files.
std::unique_ptr<QuestEventSources>& Slot() {
    static std::unique_ptr<QuestEventSources> sources;
    return sources;
}

void Reset() {
    Slot().reset();
}

} // namespace QuestEventSourcesState

QuestEventSources& QuestEventSources::Get() {
    auto& slot = QuestEventSourcesState::Slot();
    if (!slot) {
        // Registration goes with creation: after a reset has emptied the slot, the next `Get`
        // registers again and builds new sources without the earlier listeners.
        ZarnTools::RegisterStaticReset(&QuestEventSourcesState::Reset);
        slot = std::make_unique<QuestEventSources>();
    }
    return *slot;
}

void TaskEventBinder::Add(float amount) const {
    // A count of zero means the event is not for this objective, so the task is left untouched;
    // the null check covers a binder whose `Initialize` has not run.
    if (task != nullptr && amount != 0.0F) {
        task->AddProgress(amount);
    }
}

void ClaimDailyRewardsTaskBinder::BindPrerequisiteEvent() {
    // Unbinding first keeps a second call from adding a second listener, which would count one
    // gift twice.
    UnBindEvents();
    QuestEventSources::Get().OnDailyRewardCollected.AddListener(
        {this, &ClaimDailyRewardsTaskBinder::HandleDailyRewardCollected});
    m_Bound = true;
}

void ClaimDailyRewardsTaskBinder::UnBindEvents() {
    // The flag also spares the destructor from calling `Get`, and perhaps creating the sources,
    // for a binder that was not bound.
    if (m_Bound) {
        QuestEventSources::Get().OnDailyRewardCollected.RemoveListener(
            {this, &ClaimDailyRewardsTaskBinder::HandleDailyRewardCollected});
        m_Bound = false;
    }
}

namespace TaskCounts {

float Stars(const CompletedLevel& level) {
    return static_cast<float>(level.CollectedStars);
}
float TimedLevel(const CompletedLevel& level) {
    return level.Mode == EGameMode::TimeChallenge ? 1.0F : 0.0F;
}
float TapLevel(const CompletedLevel& level) {
    return level.Mode == EGameMode::TapChallenge ? 1.0F : 0.0F;
}
// Three stars give 3 in a tap challenge and 0 in another mode, which `Add` then drops.
float TapChallengeStars(const CompletedLevel& level) {
    return level.Mode == EGameMode::TapChallenge ? Stars(level) : 0.0F;
}
float TimeChallengeStars(const CompletedLevel& level) {
    return level.Mode == EGameMode::TimeChallenge ? Stars(level) : 0.0F;
}
float Exit(EPipeType type) {
    return type == EPipeType::Exit ? 1.0F : 0.0F;
}
float AnyFluid(FluidType /*fluid*/) {
    return 1.0F;
}
// `TYPE_A` is what counts as red and `TYPE_B` as green; `AnyFluid` counts both, along with the
// other types.
float RedFluid(FluidType fluid) {
    return fluid == FluidType::TYPE_A ? 1.0F : 0.0F;
}
float GreenFluid(FluidType fluid) {
    return fluid == FluidType::TYPE_B ? 1.0F : 0.0F;
}

} // namespace TaskCounts

namespace TaskEventBinders {

std::unique_ptr<TaskEventBinder> ForObjective(EGameplayObjective objective) {
    switch (objective) {
    case EGameplayObjective::COLLECT_STARS:
        return std::make_unique<CollectStarsTaskBinder>();
    case EGameplayObjective::FILL_PIPE_EXITS:
        return std::make_unique<FillPipeExitsTaskBinder>();
    case EGameplayObjective::TELEPORT_FLUID:
        return std::make_unique<TeleportFluidTaskBinder>();
    case EGameplayObjective::FINISH_TIMED_LEVEL:
        return std::make_unique<FinishTimedLevelTaskBinder>();
    case EGameplayObjective::CLAIM_DAILY_REWARD:
        return std::make_unique<ClaimDailyRewardsTaskBinder>();
    case EGameplayObjective::TELEPORT_RED_FLUID:
        return std::make_unique<TeleportRedFluidTaskBinder>();
    case EGameplayObjective::TELEPORT_GREEN_FLUID:
        return std::make_unique<TeleportGreenFluidTaskBinder>();
    case EGameplayObjective::PLAY_TAP_CHALLENGE:
        return std::make_unique<FinishTapChallTaskBinder>();
    case EGameplayObjective::COLLECT_STARS_TAP_CHALL:
        return std::make_unique<CollectStarsTapChallTaskBinder>();
    case EGameplayObjective::COLLECT_STARS_TIME_CHALL:
        return std::make_unique<CollectStarsTimeChallTaskBinder>();
    // Callers must expect null here: an objective without a binder gets no events and so makes no
    // progress through this route.
    default:
        return nullptr;
    }
}

} // namespace TaskEventBinders
} // namespace Orvel
