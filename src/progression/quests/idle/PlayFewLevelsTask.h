#pragma once

#include "progression/quests/BaseQuestTask.h"
#include "progression/quests/TaskEventBinders.h"

namespace Orvel {

class OrvelGameController;

/// Levels played in one mode. No quest of the game holds one and nothing reports a started level to it.
class PlayFewLevelsTask final : public BaseQuestTask {
public:
    using BaseQuestTask::BaseQuestTask;

    void Initialize(Orvel::TaskDefinition& definition) override;
    void CalculateProgress() override;
    bool CheckForTaskCompletition() override { return Progress >= 1.0F; }
    void OnPreSave() override;
    /// Counts one level when the controller plays the task's mode.
    void OnGameplayStarted(const OrvelGameController& controller);

private:
    int currentLevelsPlayed = 0;
    int targetLevelsToPlay = 0;
    int savedLevelsPlayed = 0;
    EGameMode gameMode = EGameMode::Level;
};

/// The wheel objective's binder: spins are reported to no task, so it listens to nothing.
class SpinFortuneWheelTaskBinder final : public TaskEventBinder {
public:
    void BindEvents() override {}
    void UnBindEvents() override {}
    void BindPrerequisiteEvent() override {}
};

} // namespace Orvel
