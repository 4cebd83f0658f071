/*
 * Moves data between task records in two ways: `ApplySerializedData` lays saved progress over a
 * record whose target stays as it was, and `CopyTo` writes a record's fields into another one. The
 * overrides run the base step first and then reach the kind's own fields through a `dynamic_cast`.
 * The derived `CreateCopy` methods build on `CopyTo`, while the gameplay kind also turns its
 * objective into an event binder.
 */
#include "progression/quests/TaskDefinitions.h"

#include "progression/quests/TaskEventBinders.h"

namespace Orvel {

// The description key and the kind stay those of this record; the saved one supplies progress
// alone.
void TaskDefinition::ApplySerializedData(const TaskDefinition& saved) {
    Progress = saved.Progress;
}

// `Type` is written whatever the class of `copy` is, so a plain record can end up with the number
// of a kind whose fields it lacks.
void TaskDefinition::CopyTo(TaskDefinition& copy) const {
    copy.DescriptionKey = DescriptionKey;
    copy.Progress = Progress;
    copy.Type = Type;
}

// Gives a default record with `Type` None and no progress, whereas the overrides below return
// filled ones; a caller that holds a plain record needs `CopyTo` as well to carry its values.
std::unique_ptr<TaskDefinition> TaskDefinition::CreateCopy() const {
    return std::make_unique<TaskDefinition>();
}

// A kind's own fields travel only between records of that kind; a saved record of another kind gives its progress.
void CollectCurrencyTaskDefinition::ApplySerializedData(const TaskDefinition& saved) {
    TaskDefinition::ApplySerializedData(saved);
    if (const auto* record = dynamic_cast<const CollectCurrencyTaskDefinition*>(&saved)) {
        // The target is left alone: a record with target "500" that receives a saved "120" stands
        // at "120" of "500", even if the save held another target.
        CurrentCurrencyAmount = record->CurrentCurrencyAmount;
    }
}

void CollectCurrencyTaskDefinition::CopyTo(TaskDefinition& copy) const {
    TaskDefinition::CopyTo(copy);
    if (auto* record = dynamic_cast<CollectCurrencyTaskDefinition*>(&copy)) {
        record->TargetCurrencyAmount = TargetCurrencyAmount;
        record->CurrentCurrencyAmount = CurrentCurrencyAmount;
        record->CurrencyType = CurrencyType;
    }
}

std::unique_ptr<TaskDefinition> CollectCurrencyTaskDefinition::CreateCopy() const {
    auto copy = std::make_unique<CollectCurrencyTaskDefinition>();
    // The new record is of this very class, so the cast inside `CopyTo` succeeds and the amounts
    // travel with the base fields.
    CopyTo(*copy);
    return copy;
}

void PlayerStatisticsTaskDefinition::ApplySerializedData(const TaskDefinition& saved) {
    TaskDefinition::ApplySerializedData(saved);
    if (const auto* record = dynamic_cast<const PlayerStatisticsTaskDefinition*>(&saved)) {
        CurrentStatisticsItems = record->CurrentStatisticsItems;
    }
}

void PlayerStatisticsTaskDefinition::CopyTo(TaskDefinition& copy) const {
    TaskDefinition::CopyTo(copy);
    if (auto* record = dynamic_cast<PlayerStatisticsTaskDefinition*>(&copy)) {
        record->StatisticItemsToClaim = StatisticItemsToClaim;
        record->CurrentStatisticsItems = CurrentStatisticsItems;
        record->StatisticType = StatisticType;
    }
}

std::unique_ptr<TaskDefinition> PlayerStatisticsTaskDefinition::CreateCopy() const {
    auto copy = std::make_unique<PlayerStatisticsTaskDefinition>();
    CopyTo(*copy);
    return copy;
}

void PlayFewLevelsTaskDefinition::ApplySerializedData(const TaskDefinition& saved) {
    TaskDefinition::ApplySerializedData(saved);
    if (const auto* record = dynamic_cast<const PlayFewLevelsTaskDefinition*>(&saved)) {
        CurrentLevelsPlayed = record->CurrentLevelsPlayed;
    }
}

void PlayFewLevelsTaskDefinition::CopyTo(TaskDefinition& copy) const {
    TaskDefinition::CopyTo(copy);
    if (auto* record = dynamic_cast<PlayFewLevelsTaskDefinition*>(&copy)) {
        record->TargetLevelsToPlay = TargetLevelsToPlay;
        record->CurrentLevelsPlayed = CurrentLevelsPlayed;
        record->GameMode = GameMode;
    }
}

std::unique_ptr<TaskDefinition> PlayFewLevelsTaskDefinition::CreateCopy() const {
    auto copy = std::make_unique<PlayFewLevelsTaskDefinition>();
    CopyTo(*copy);
    return copy;
}

void GameplayTaskDefinition::ApplySerializedData(const TaskDefinition& saved) {
    TaskDefinition::ApplySerializedData(saved);
    if (const auto* record = dynamic_cast<const GameplayTaskDefinition*>(&saved)) {
        CurrentAmount = record->CurrentAmount;
        // Here the save also decides what is counted, unlike in the other kinds, so
        // `GetProperEventBinder` answers for the saved objective once this has run.
        Objective = record->Objective;
    }
}

void GameplayTaskDefinition::CopyTo(TaskDefinition& copy) const {
    TaskDefinition::CopyTo(copy);
    if (auto* record = dynamic_cast<GameplayTaskDefinition*>(&copy)) {
        record->TargetAmount = TargetAmount;
        record->CurrentAmount = CurrentAmount;
        record->Objective = Objective;
    }
}

std::unique_ptr<TaskDefinition> GameplayTaskDefinition::CreateCopy() const {
    auto copy = std::make_unique<GameplayTaskDefinition>();
    CopyTo(*copy);
    return copy;
}

// The caller owns the binder and has to check for null before using it.
std::unique_ptr<TaskEventBinder> GameplayTaskDefinition::GetProperEventBinder() const {
    return TaskEventBinders::ForObjective(Objective);
}

} // namespace Orvel
