/*
 * Stops and restarts the quest manager over one key-value store and clock, and checks that counts,
 * start times and shares of progress come back as they were. The first two tests go through the
 * fixture: Start reads the quests_data text, Tick moves tasks and expiry on, and Restart saves and
 * reads again. The third leaves the manager out and drives single tasks by hand through
 * CreateTask, Tick and OnPreSave before a round trip through the JSON document. Stored text has to
 * be set before Start and after a Stop, because Stop saves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/progression/QuestTesting.h"
#include "progression/quests/QuestTasks.h"
#include "progression/quests/QuestUtils.h"
#include "progression/quests/TaskEventBinders.h"

namespace Orvel {
namespace {

using ProgressionTesting::QuestTest;

/// Each kind of task, stopped halfway and restarted: the count shown after the restart is the one before it, and
/// the rest of the target completes the quest. Quest 1 earns gold, 2 completes levels, 3 collects stars and fills
/// exits.
TEST_F(QuestTest, ProgressSurvivesARestartInTheMiddleOfEachKindOfTask) {
    struct Case {
        const char* kind;
        int quest;
        std::function<void(int)> advance;
        int half;
        int rest;
    };
    const auto gold = [this](int amount) {
        statistics[EPlayerStatisticType::GoldEarned] += amount;
    };
    const auto levels = [this](int count) {
        statistics[EPlayerStatisticType::LevelCompleted] += count;
    };
    // One call gives the stars of one level and fills one exit, so the two calls of a case, 3 + 3
    // stars, also make the two exits that quest 3 needs.
    const auto stars = [](int count) {
        QuestEventSources::Get().OnLevelCompleted.Invoke({EGameMode::Level, count});
        QuestEventSources::Get().OnPipeFilled.Invoke(EPipeType::Exit);
    };
    for (const Case& c :
         {Case{"currency", 1, gold, 240, 260}, Case{"statistics", 2, levels, 2, 1}, Case{"gameplay", 3, stars, 3, 3}}) {
        SCOPED_TRACE(c.kind);
        // The Stop that ended the case before has saved its quests, so the text is removed before
        // Start and each case begins from the registry.
        store.DeleteKey("quests_data");
        statistics.clear();
        // Gold earned before the quest began must not count: with these 1000 counted, quest 1's
        // target of 500 would be met at once and the check below 1 would fail.
        statistics[EPlayerStatisticType::GoldEarned] = 1000;
        Start();
        manager->Tick();
        c.advance(c.half);
        manager->Tick();
        // The shares are 240/500 = 0.48, 2/3 and 3/6 = 0.5; for quest 3 the first task is the one
        // for stars.
        const float before = Active(c.quest)->QuestData->Tasks[0]->Progress;
        ASSERT_GT(before, 0.0F);
        ASSERT_LT(before, 1.0F);
        Restart();
        manager->Tick();
        EXPECT_FLOAT_EQ(Active(c.quest)->QuestData->Tasks[0]->Progress, before);
        EXPECT_EQ(QuestUtils::GetTaskCurrentProgress(Active(c.quest)->QuestData->Tasks[0].get()), c.half);
        EXPECT_FALSE(Active(c.quest)->QuestData->IsDone);
        c.advance(c.rest);
        manager->Tick();
        EXPECT_TRUE(Active(c.quest)->QuestData->IsDone);
        Stop();
    }
}

/// A time-limited quest keeps its start across restarts: restored an hour and a half into its two hours, it runs
/// on for the half hour left, not a moment more; a record without a start (an older build's) runs again from its
/// restoration.
TEST_F(QuestTest, TimeLimitedQuestKeepsItsStartAcrossARestart) {
    // Without a stored version, Start would take these quests for an older build's and drop them.
    store.SetString("quest_version", "1");
    At(2026, 3, 10, 12, 0, 0);
    const std::string started = R"({"quests":[{"id":102,"done":false,"tasks":[{"Progress":0,"Type":2,)"
                                R"("CurrentStatisticsItems":"0","StatisticType":4}],"timeLimited":true,"duration":2,)"
                                R"("startDate":"2026-03-10T10:30:00.0000000Z"}]})";
    store.SetString("quests_data", started);
    Start();
    manager->Tick();
    ASSERT_NE(Active(102), nullptr) << "not expired at its first tick";
    EXPECT_EQ(Active(102)->QuestStartTime, Engine::DateTime::FromParts(2026, 3, 10, 10, 30, 0));
    Restart();
    // Two hours from 10:30 end at 12:30. The clock goes from 12:00 to 12:24, still inside, and
    // then to 12:36, past the end.
    AdvanceHours(0.4);
    manager->Tick();
    ASSERT_NE(Active(102), nullptr);
    AdvanceHours(0.2);
    manager->Tick();
    EXPECT_EQ(Active(102), nullptr) << "its two hours are over";

    // Stop comes before the new text is set, or its save would overwrite that text. The clock
    // stands at 12:36, so the restored quest may run to 14:36, and 1.9 hours later it is 14:30.
    Stop();
    store.SetString("quests_data", R"({"quests":[{"id":102,"done":false,"tasks":[{"Progress":0,"Type":2}],)"
                                   R"("timeLimited":true,"duration":2}]})");
    Start();
    AdvanceHours(1.9);
    manager->Tick();
    EXPECT_NE(Active(102), nullptr);
}

/// Progress is a share between 0 and 1 whatever the task's numbers are, and the stored document always reads back:
/// targets of 0 or no number for each kind, a statistic that went down, and stored shares out of range.
TEST_F(QuestTest, ProgressStaysWithinZeroAndOneAndTheDocumentReadsBack) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TaskDefinition>()> make;
        std::int64_t lifetimeAtStart;
        std::int64_t lifetimeLater;
    };
    // The returned maker keeps just the pointer, which stays valid because the targets passed in
    // are string literals.
    const auto currency = [](const char* target) {
        return [target] {
            auto record = std::make_unique<CollectCurrencyTaskDefinition>();
            record->TargetCurrencyAmount = target;
            return std::unique_ptr<TaskDefinition>(std::move(record));
        };
    };
    const auto statistic = [](const char* target) {
        return [target] {
            auto record = std::make_unique<PlayerStatisticsTaskDefinition>();
            record->StatisticType = EPlayerStatisticType::GoldEarned;
            record->StatisticItemsToClaim = target;
            return std::unique_ptr<TaskDefinition>(std::move(record));
        };
    };
    const auto gameplay = [](const char* target, const char* current) {
        return [target, current] {
            auto record = std::make_unique<GameplayTaskDefinition>();
            record->Objective = EGameplayObjective::SPIN_WHEEL;
            record->TargetAmount = target;
            record->CurrentAmount = current;
            return std::unique_ptr<TaskDefinition>(std::move(record));
        };
    };
    // Plain division would leave the range here: 3/0 is infinite, a fall from 40 to 5 against a
    // target of 10 gives -3.5, and 5/1e-40 is 5e40, above the largest float of about 3.4e38.
    const std::vector<Case> cases = {
        {"currency target 0", currency("0"), 0, 50},
        {"currency target no number", currency("x"), 0, 50},
        {"statistic target 0", statistic("0"), 0, 50},
        {"statistic went down", statistic("10"), 40, 5},
        {"gameplay target 0", gameplay("0", "3"), 0, 0},
        {"gameplay target no number", gameplay("?", "0"), 0, 0},
        {"gameplay tiny target", gameplay("1e-40", "5"), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestTaskContext context;
        std::int64_t lifetime = c.lifetimeAtStart;
        // Captured by reference, so the second Tick sees the later value without a new context.
        context.Statistic = [&lifetime](EPlayerStatisticType) {
            return Engine::BigInt(lifetime);
        };
        std::unique_ptr<TaskDefinition> record = c.make();
        std::unique_ptr<BaseQuestTask> task = QuestUtils::CreateTask(*record, context);
        ASSERT_NE(task, nullptr);
        task->Tick();
        lifetime = c.lifetimeLater;
        task->Tick();
        task->OnPreSave();
        EXPECT_FALSE(std::isnan(record->Progress));
        EXPECT_GE(record->Progress, 0.0F);
        EXPECT_LE(record->Progress, 1.0F);

        QuestsProgressDefinition document;
        auto quest = std::make_unique<QuestDefinition>();
        // The move changes the owner, not the record's address, so the task can go on using it.
        // The document is destroyed before the task at the end of the loop body, which is why
        // UnInitialize is called while both still exist.
        quest->Tasks.push_back(std::move(record));
        document.Quests.push_back(std::move(quest));
        const std::optional<QuestsProgressDefinition> back = QuestsProgressDefinition::Deserialize(document.ToJson());
        ASSERT_TRUE(back.has_value());
        const float stored = back->Quests.at(0)->Tasks.at(0)->Progress;
        EXPECT_GE(stored, 0.0F);
        EXPECT_LE(stored, 1.0F);
        task->UnInitialize();
    }
    // 1e300 fits a double but not a float. Such numbers are brought into range and the document
    // still reads, whereas a share given as text makes it unreadable.
    for (const char* share : {"-3", "7.5", "1e300"}) {
        SCOPED_TRACE(share);
        const std::string text = std::string(R"({"quests":[{"id":1,"tasks":[{"Type":1,"Progress":)") + share + "}]}]}";
        const std::optional<QuestsProgressDefinition> read = QuestsProgressDefinition::Deserialize(text);
        ASSERT_TRUE(read.has_value());
        const float progress = read->Quests.at(0)->Tasks.at(0)->Progress;
        EXPECT_GE(progress, 0.0F);
        EXPECT_LE(progress, 1.0F);
    }
}

} // namespace
} // namespace Orvel
