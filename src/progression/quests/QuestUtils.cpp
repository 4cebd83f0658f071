/*
 * Turns quest and task records into live objects, and reads a task's goal and count back as big
 * integers. A new quest or task receives the shared context when it is constructed and the record
 * through Initialize, and only then goes to the caller, who owns it. The two readers choose the
 * field by the record's concrete class and parse its text, so text that is no number counts as
 * zero. AddHours is separate date arithmetic that stops at the limits of RecordDate.
 */
#include "progression/quests/QuestUtils.h"

#include <charconv>
#include <cmath>

#include "engine/values/TimeSpan.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestTasks.h"
#include "progression/quests/QuestsGenerator.h"
#include "progression/records/RecordDate.h"

namespace Orvel {
namespace QuestUtilsNumbers {

Engine::BigInt ParseBig(const std::string& text) {
    return Engine::BigInt::TryParse(text).value_or(Engine::BigInt(0));
}

// The whole text has to be a number that fits an int: "12" gives 12, while "12a", an empty text
// and a number too large for an int give 0.
Engine::BigInt ParseInt32(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? Engine::BigInt(value) : Engine::BigInt(0);
}

} // namespace QuestUtilsNumbers

std::unique_ptr<ZarnTools::Quest> QuestUtils::CreateQuest(QuestDefinition& def, const QuestTaskContext& context) {
    // The reward is written into the caller's own record before the quest is initialized from it.
    // Amount text that does not parse leaves the record's present reward in place.
    if (const std::optional<Engine::BigInt> amount = Engine::BigInt::TryParse(def.RewardAmount)) {
        def.RewardDefinition = QuestsGenerator::GetRewardWithParameters(*amount, def.RewardCurrencyType);
    }
    auto quest = std::make_unique<ZarnTools::Quest>(context);
    quest->Initialize(def);
    return quest;
}

std::unique_ptr<BaseQuestTask> QuestUtils::CreateTask(TaskDefinition& def, const QuestTaskContext& context) {
    std::unique_ptr<BaseQuestTask> task;
    switch (def.Type) {
    case ETaskType::GameplayTask:
        task = std::make_unique<GameplayTask>(context);
        break;
    case ETaskType::PlayerStatistics:
        task = std::make_unique<PlayerStatisticsTask>(context);
        break;
    case ETaskType::CollectCurrency:
        task = std::make_unique<CollectCurrencyTask>(context);
        break;
    default:
        return nullptr;
    }
    task->Initialize(def);
    return task;
}

Engine::BigInt QuestUtils::GetTaskGoal(const TaskDefinition* task) {
    if (const auto* currency = dynamic_cast<const CollectCurrencyTaskDefinition*>(task)) {
        return QuestUtilsNumbers::ParseBig(currency->TargetCurrencyAmount);
    }
    if (const auto* statistic = dynamic_cast<const PlayerStatisticsTaskDefinition*>(task)) {
        return QuestUtilsNumbers::ParseBig(statistic->StatisticItemsToClaim);
    }
    if (const auto* gameplay = dynamic_cast<const GameplayTaskDefinition*>(task)) {
        return QuestUtilsNumbers::ParseInt32(gameplay->TargetAmount);
    }
    return 0;
}

Engine::BigInt QuestUtils::GetTaskCurrentProgress(const TaskDefinition* task) {
    // Done is tested first, so a finished task shows a full count even when its stored count is
    // behind the goal.
    if (task != nullptr && task->IsDone()) {
        return GetTaskGoal(task);
    }
    if (const auto* currency = dynamic_cast<const CollectCurrencyTaskDefinition*>(task)) {
        return QuestUtilsNumbers::ParseBig(currency->CurrentCurrencyAmount);
    }
    if (const auto* statistic = dynamic_cast<const PlayerStatisticsTaskDefinition*>(task)) {
        return QuestUtilsNumbers::ParseBig(statistic->CurrentStatisticsItems);
    }
    if (const auto* gameplay = dynamic_cast<const GameplayTaskDefinition*>(task)) {
        return QuestUtilsNumbers::ParseInt32(gameplay->CurrentAmount);
    }
    return 0;
}

Engine::DateTime QuestUtils::AddHours(Engine::DateTime moment, double hours) {
    // The limits are expressed as hours from the moment, so an infinite or huge value is caught by
    // comparison and never reaches the addition below.
    const double lowest = (RecordDate::MinValue() - moment).TotalHours();
    const double highest = (RecordDate::MaxValue() - moment).TotalHours();
    // A comparison with NaN is false, so NaN needs its own test; it leaves the moment unchanged.
    if (std::isnan(hours) || hours <= lowest) {
        return std::isnan(hours) ? moment : RecordDate::MinValue();
    }
    if (hours >= highest) {
        return RecordDate::MaxValue();
    }
    return moment + Engine::TimeSpan::FromHours(hours);
}

} // namespace Orvel
