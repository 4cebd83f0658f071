/*
 * Defines quest tasks as data records: a base with a text key, a progress fraction and a kind, and
 * derived kinds that add a target, a current amount and a choice of what is counted. Each derived
 * constructor sets its own `Type`, which is the number `TaskDefinitionConverter` uses to pick the
 * class again on reading. Code that holds a base pointer goes through the virtual methods to
 * restore, copy or read the target. The records do no counting themselves.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "progression/currency/ECurrencyType.h"
#include "progression/player/EPlayerStatisticType.h"
#include "progression/quests/ETaskType.h"
#include "puzzle/levels/EGameMode.h"

namespace Orvel {

/// What a gameplay task counts.
enum class EGameplayObjective : std::int32_t {
    // `TaskEventBinders::ForObjective` and the name table at the end both list these values by
    // hand, so a new objective needs an entry in each; without them it gets a null binder and has
    // no name.
    COLLECT_STARS = 0,
    FILL_PIPE_EXITS = 1,
    SPIN_WHEEL = 2,
    PASS_LEVEL_WITH_NO_HINT = 3,
    TELEPORT_FLUID = 4,
    FINISH_TIMED_LEVEL = 5,
    CLAIM_DAILY_REWARD = 6,
    TELEPORT_RED_FLUID = 7,
    TELEPORT_GREEN_FLUID = 8,
    PLAY_TAP_CHALLENGE = 9,
    COLLECT_STARS_TAP_CHALL = 10,
    COLLECT_STARS_TIME_CHALL = 11,
};

// A forward declaration is enough here, but code that destroys the pointer from
// `GetProperEventBinder` needs the full class from TaskEventBinders.h, which itself includes this
// header.
class TaskEventBinder;

/// One task of a quest, as the registry describes it and as its progress is stored.
class TaskDefinition {
public:
    explicit TaskDefinition(ETaskType type = ETaskType::None) : Type(type) {}
    // Records are owned as `unique_ptr<TaskDefinition>`, so a virtual destructor is needed to free
    // the strings of the derived kinds.
    virtual ~TaskDefinition() = default;

    std::string DescriptionKey;
    // A fraction of the target: 0.75 is three quarters of the way, 1.0 is done.
    float Progress = 0.0F;
    ETaskType Type = ETaskType::None;

    // Compares with >= so that a value above 1.0 also counts as done.
    bool IsDone() const { return Progress >= 1.0F; }

    virtual void ApplySerializedData(const TaskDefinition& saved);
    virtual void CopyTo(TaskDefinition& copy) const;
    /// A blank record of the same kind; the base copies nothing.
    virtual std::unique_ptr<TaskDefinition> CreateCopy() const;
    // The base has no target and answers with an empty string; the derived kinds return theirs as
    // stored text, not as a number.
    virtual std::string GetTaskTarget() const { return {}; }
};

/// Gold earned while the quest runs.
class CollectCurrencyTaskDefinition final : public TaskDefinition {
public:
    CollectCurrencyTaskDefinition() : TaskDefinition(ETaskType::CollectCurrency) {}

    // Amounts are kept as text, so a figure too large for an int or too long for a float keeps all
    // its digits in the record.
    std::string TargetCurrencyAmount;
    std::string CurrentCurrencyAmount;
    ECurrencyType CurrencyType = ECurrencyType::Gold;

    void ApplySerializedData(const TaskDefinition& saved) override;
    void CopyTo(TaskDefinition& copy) const override;
    std::unique_ptr<TaskDefinition> CreateCopy() const override;
    std::string GetTaskTarget() const override { return TargetCurrencyAmount; }
};

/// One player statistic counted while the quest runs.
class PlayerStatisticsTaskDefinition final : public TaskDefinition {
public:
    PlayerStatisticsTaskDefinition() : TaskDefinition(ETaskType::PlayerStatistics) {}

    std::string StatisticItemsToClaim;
    std::string CurrentStatisticsItems;
    EPlayerStatisticType StatisticType = EPlayerStatisticType::None;

    void ApplySerializedData(const TaskDefinition& saved) override;
    void CopyTo(TaskDefinition& copy) const override;
    std::unique_ptr<TaskDefinition> CreateCopy() const override;
    std::string GetTaskTarget() const override { return StatisticItemsToClaim; }
};

/// Levels played in one mode; kept as a record, no quest of the game holds one.
class PlayFewLevelsTaskDefinition final : public TaskDefinition {
public:
    PlayFewLevelsTaskDefinition() : TaskDefinition(ETaskType::PlayFewLevelsOnGameMode) {}

    std::string TargetLevelsToPlay;
    // `PlayFewLevelsTask` reads this at `Initialize` and writes it back in `OnPreSave`; between
    // the two, the running count lives in the task and this text lags behind.
    std::string CurrentLevelsPlayed;
    EGameMode GameMode = EGameMode::Level;

    void ApplySerializedData(const TaskDefinition& saved) override;
    void CopyTo(TaskDefinition& copy) const override;
    std::unique_ptr<TaskDefinition> CreateCopy() const override;
    std::string GetTaskTarget() const override { return TargetLevelsToPlay; }
};

/// Events of play counted by an event binder.
class GameplayTaskDefinition final : public TaskDefinition {
public:
    static constexpr std::string_view TASK_BINDER_PATH = "GameData/GameplayTaskEventBinders/";

    GameplayTaskDefinition() : TaskDefinition(ETaskType::GameplayTask) {}

    std::string TargetAmount;
    std::string CurrentAmount;
    // Decides which binder `GetProperEventBinder` creates; changing it later does not alter a
    // binder already handed out.
    EGameplayObjective Objective = EGameplayObjective::COLLECT_STARS;

    void ApplySerializedData(const TaskDefinition& saved) override;
    void CopyTo(TaskDefinition& copy) const override;
    std::unique_ptr<TaskDefinition> CreateCopy() const override;
    std::string GetTaskTarget() const override { return TargetAmount; }

    /// A new binder for the objective; none for the objectives that nothing in play reports.
    std::unique_ptr<TaskEventBinder> GetProperEventBinder() const;
};

} // namespace Orvel

// Stands outside `Orvel` because a specialization has to be declared in a namespace that encloses
// the template's own, here the global one around `Engine`.
template <> struct Engine::EnumNames<Orvel::EGameplayObjective> {
    using Type = Orvel::EGameplayObjective;
    // The size is written by hand. A thirteenth pair without raising it does not compile, while a
    // size above the number of pairs leaves blank entries that tie an empty name to value 0,
    // `COLLECT_STARS`.
    static constexpr std::array<std::pair<std::string_view, Type>, 12> Names{{
        {"COLLECT_STARS", Type::COLLECT_STARS},
        {"FILL_PIPE_EXITS", Type::FILL_PIPE_EXITS},
        {"SPIN_WHEEL", Type::SPIN_WHEEL},
        {"PASS_LEVEL_WITH_NO_HINT", Type::PASS_LEVEL_WITH_NO_HINT},
        {"TELEPORT_FLUID", Type::TELEPORT_FLUID},
        {"FINISH_TIMED_LEVEL", Type::FINISH_TIMED_LEVEL},
        {"CLAIM_DAILY_REWARD", Type::CLAIM_DAILY_REWARD},
        {"TELEPORT_RED_FLUID", Type::TELEPORT_RED_FLUID},
        {"TELEPORT_GREEN_FLUID", Type::TELEPORT_GREEN_FLUID},
        {"PLAY_TAP_CHALLENGE", Type::PLAY_TAP_CHALLENGE},
        {"COLLECT_STARS_TAP_CHALL", Type::COLLECT_STARS_TAP_CHALL},
        {"COLLECT_STARS_TIME_CHALL", Type::COLLECT_STARS_TIME_CHALL},
    }};
};
