/*
 * Measures the progress of the three kinds of quest task and writes it into their records. The
 * currency and statistic tasks compare a lifetime total with its value at Initialize and add the
 * amount stored earlier, while the gameplay task sums what its binder reports through AddProgress.
 * Initialize must come first, since it reads the target and the stored amount from the record;
 * CalculateProgress then sets the share, and OnPreSave writes the count back as text for the next
 * start.
 */
#include "progression/quests/QuestTasks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "progression/quests/TaskEventBinders.h"

namespace Orvel {
namespace QuestTaskNumbers {

// Text that is no whole number counts as 0, so an empty stored amount simply means that nothing
// was counted yet.
Engine::BigInt Whole(const std::string& text) {
    return Engine::BigInt::TryParse(text).value_or(Engine::BigInt(0));
}

/// A decimal number; text that is not one, or that is not finite, counts as 0.
float Number(const std::string& text) {
    float value = 0.0F;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12abc" gives 0 and not 12. The finite check is needed
    // because from_chars also accepts "inf" and "nan".
    return error == std::errc() && stop == end && std::isfinite(value) ? value : 0.0F;
}

/// Progress is a share: never below 0 (a statistic that went down), never above 1, and 0 for what is no number.
float Capped(float progress) {
    // NaN is handled first because std::clamp would hand it back unchanged.
    return std::isnan(progress) ? 0.0F : std::clamp(progress, 0.0F, 1.0F);
}

} // namespace QuestTaskNumbers

void CollectCurrencyTask::Initialize(Orvel::TaskDefinition& definition) {
    BaseQuestTask::Initialize(definition);
    const auto* record = dynamic_cast<const CollectCurrencyTaskDefinition*>(&definition);
    savedCurrency = record != nullptr ? QuestTaskNumbers::Whole(record->CurrentCurrencyAmount) : Engine::BigInt(0);
    targetCurrencyValue = record != nullptr ? QuestTaskNumbers::Whole(record->TargetCurrencyAmount) : Engine::BigInt(0);
    startCurrencyValue = Context().Lifetime(EPlayerStatisticType::GoldEarned);
    currentCurrencyValue = 0;
}

void CollectCurrencyTask::CalculateProgress() {
    currentCurrencyValue = Context().Lifetime(EPlayerStatisticType::GoldEarned);
    if (currentCurrencyValue.Sign() > 0) {
        // With a start value of 1000, 200 saved and a lifetime total of 1300, the count is 500;
        // against a target of 2000 the progress is 0.25. The record gets the full count, but
        // savedCurrency stays as it was, so repeated calls do not add the saved part twice.
        const Engine::BigInt counted = Counted();
        auto* record = dynamic_cast<CollectCurrencyTaskDefinition*>(TaskDefinition);
        if (record != nullptr) {
            record->CurrentCurrencyAmount = counted.ToString();
        }
        const float progress = targetCurrencyValue.Sign() > 0
                                   ? static_cast<float>(counted.ToDouble() / targetCurrencyValue.ToDouble())
                                   : 0.0F;
        Progress = QuestTaskNumbers::Capped(progress);
        TaskDefinition->Progress = Progress;
    }
    if (!Context().Enabled()) {
        startCurrencyValue = currentCurrencyValue + savedCurrency;
    }
}

void CollectCurrencyTask::OnPreSave() {
    BaseQuestTask::OnPreSave();
    if (auto* record = dynamic_cast<CollectCurrencyTaskDefinition*>(TaskDefinition)) {
        record->CurrentCurrencyAmount = Counted().ToString();
    }
}

void PlayerStatisticsTask::Initialize(Orvel::TaskDefinition& definition) {
    BaseQuestTask::Initialize(definition);
    const auto* record = dynamic_cast<const PlayerStatisticsTaskDefinition*>(&definition);
    if (record != nullptr) {
        statisticsItemsToClaim = QuestTaskNumbers::Whole(record->StatisticItemsToClaim);
        statisticType = record->StatisticType;
        savedStatistics = QuestTaskNumbers::Whole(record->CurrentStatisticsItems);
    }
    // Follows the reading of the record, which sets statisticType. Both values start equal, so the
    // count is at first just the saved part: with 40 saved and a lifetime value of 500 it is 40,
    // and 52 once the statistic reaches 512.
    startCounter = Context().Lifetime(statisticType);
    currentStatistics = startCounter;
}

void PlayerStatisticsTask::CalculateProgress() {
    currentStatistics = Context().Lifetime(statisticType);
    const Engine::BigInt counted = Counted();
    if (auto* record = dynamic_cast<PlayerStatisticsTaskDefinition*>(TaskDefinition)) {
        record->CurrentStatisticsItems = counted.ToString();
    }
    if (currentStatistics.Sign() > 0) {
        constexpr int PERCENT = 100;
        if (statisticsItemsToClaim.Sign() > 0) {
            // Multiplied before the whole-number division, which would otherwise give 0 for any
            // count below the target. The share is cut to whole percents: 7 of 30 gives 700 / 30 =
            // 23, so 0.23.
            const Engine::BigInt percent = counted * PERCENT / statisticsItemsToClaim;
            Progress = static_cast<float>(percent.ToDouble()) / PERCENT;
        }
        Progress = QuestTaskNumbers::Capped(Progress);
        TaskDefinition->Progress = Progress;
    }
}

bool PlayerStatisticsTask::CheckForTaskCompletition() {
    TaskDefinition->Progress = Progress;
    return Counted().ToInt32Saturated() >= statisticsItemsToClaim;
}

void PlayerStatisticsTask::OnPreSave() {
    BaseQuestTask::OnPreSave();
    if (auto* record = dynamic_cast<PlayerStatisticsTaskDefinition*>(TaskDefinition)) {
        record->CurrentStatisticsItems = Counted().ToString();
    }
}

// Defined here, like the destructor, because the header only declares TaskEventBinder and its
// unique_ptr needs the complete type to delete it.
GameplayTask::GameplayTask(const QuestTaskContext& context) : BaseQuestTask(context) {
}

GameplayTask::~GameplayTask() = default;

void GameplayTask::Initialize(Orvel::TaskDefinition& definition) {
    BaseQuestTask::Initialize(definition);
    GameplayTaskDefinition = dynamic_cast<Orvel::GameplayTaskDefinition*>(&definition);
    // A record of another class leaves the task without a binder and with a target of 0; the other
    // methods test both pointers for that reason.
    if (GameplayTaskDefinition == nullptr) {
        return;
    }
    taskBinder = GameplayTaskDefinition->GetProperEventBinder();
    if (taskBinder) {
        taskBinder->Initialize(*this);
        taskBinder->BindPrerequisiteEvent();
    }
    savedProgress = QuestTaskNumbers::Number(GameplayTaskDefinition->CurrentAmount);
    targetProgress = QuestTaskNumbers::Number(GameplayTaskDefinition->TargetAmount);
    currentProgress = savedProgress;
}

void GameplayTask::UnBindEvents() {
    if (taskBinder) {
        taskBinder->UnBindEvents();
    }
}

void GameplayTask::CalculateProgress() {
    // A target of 0 completes the task at its first count, as a division by zero would.
    const float progress = targetProgress > 0.0F    ? currentProgress / targetProgress
                           : currentProgress > 0.0F ? 1.0F
                                                    : 0.0F;
    Progress = QuestTaskNumbers::Capped(progress);
    TaskDefinition->Progress = Progress;
}

void GameplayTask::OnPreSave() {
    BaseQuestTask::OnPreSave();
    if (GameplayTaskDefinition != nullptr) {
        // Rounded to the nearest whole number, so a count of 2.4 is stored as "2" and goes on from
        // 2 after a restart. A count past the target is stored uncapped.
        GameplayTaskDefinition->CurrentAmount = std::to_string(static_cast<long long>(std::llround(currentProgress)));
    }
}

} // namespace Orvel
