/*
 * Plays quests from start to reward and checks what the player, the store and the listeners get to
 * see. The tests change the statistics table or invoke the shared QuestEventSources, call Tick so
 * that the manager notices, and then look at the active and completed lists, the paid amounts or
 * the stored text. Kill and Restart differ on purpose: the first drops the manager without a save,
 * the second saves on the way out. Tests that store their own quests also set quest_version first,
 * since quests without it are dropped at Start.
 */
#include <gtest/gtest.h>

#include "game/progression/QuestTesting.h"
#include "platform/log/Log.h"
#include "progression/quests/QuestTasks.h"
#include "progression/quests/QuestUtils.h"
#include "progression/quests/TaskEventBinders.h"

namespace Orvel {
namespace {

using ProgressionTesting::QuestTest;

constexpr auto LEVELS = EPlayerStatisticType::LevelCompleted;
constexpr auto GOLD = EPlayerStatisticType::GoldEarned;

// No quest_version is stored, which marks the text as an older build's. Quest 4 would be among the
// active ones if the text were used; instead the registry's first three fill the slots and the
// version is written.
TEST_F(QuestTest, FirstStartOfThisBuildDropsQuestsOfAnOlderOne) {
    store.SetString("quests_data", R"({"quests":[{"id":4,"done":true,"tasks":[{"Progress":1,"Type":2}]}]})");
    Start();
    EXPECT_EQ(Stored("quest_version"), "1");
    EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Active(1)->QuestData->IsDone, false);
}

/// A reward is paid once: a second claim, a claim of an unfinished quest and a restart right after the claim
/// (before any tick moved the quest on) all pay nothing more, and the claimed quest is not announced again.
TEST_F(QuestTest, RewardIsPaidExactlyOnce) {
    std::vector<int> announced;
    // Listeners belong to one manager object and go with it, so this has to be called again after
    // the Kill and Start below.
    const auto listen = [this, &announced] {
        manager->OnQuestCompleted.AddListener(ZarnTools::Callback<ZarnTools::Quest&>::Lambda(
            this, [&announced](ZarnTools::Quest& quest) { announced.push_back(quest.QuestID()); }));
    };
    Start();
    listen();
    EXPECT_FALSE(manager->ClaimQuestReward(Active(1)));
    statistics[GOLD] = 500;
    // The first tick finds the quest done and announces it; the second shows that a quest left
    // unclaimed is not announced at each tick.
    manager->Tick();
    manager->Tick();
    EXPECT_EQ(announced, (std::vector<int>{1}));

    ASSERT_TRUE(manager->ClaimQuestReward(Active(1)));
    EXPECT_FALSE(manager->ClaimQuestReward(Active(1)));
    EXPECT_EQ(paid, (std::vector<int>{150}));

    // Nothing is saved on this way out, so the next Start knows of the payment only if the claim
    // itself had stored it.
    Kill();
    Start();
    listen();
    EXPECT_FALSE(manager->ClaimQuestReward(Active(1)));
    // This tick moves the collected quest to the completed list. A second announcement would make
    // the list of ids {1, 1}.
    manager->Tick();
    EXPECT_EQ(announced, (std::vector<int>{1}));
    ASSERT_EQ(CompletedIds(), (std::vector<int>{1}));
    // Its cooldown runs from the collection, also for a quest restored as done.
    EXPECT_EQ(manager->GetCompletedQuests()[0]->AvailableDate, Now() + Engine::TimeSpan::FromHours(10));
    Restart();
    manager->Tick();
    EXPECT_EQ(paid, (std::vector<int>{150}));
    EXPECT_EQ(CompletedIds(), (std::vector<int>{1}));
}

// Five levels exceed quest 2's target of three, and the announcement at the first tick has no
// listener yet. After the restart the quest comes back as done with no running tasks, so a claim
// has to rest on the stored done flag and not on task progress.
TEST_F(QuestTest, DoneButUnclaimedQuestIsAnnouncedAgainAfterRestartAndStaysClaimable) {
    Start();
    statistics[LEVELS] = 5;
    manager->Tick();
    Restart();
    int announced = 0;
    // Added after Restart, which makes a new manager, and before Tick, which does the announcing.
    manager->OnQuestCompleted.AddListener(
        ZarnTools::Callback<ZarnTools::Quest&>::Lambda(this, [&announced](ZarnTools::Quest&) { ++announced; }));
    manager->Tick();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(Active(2)->m_Tasks.empty());
    EXPECT_TRUE(manager->ClaimQuestReward(Active(2)));
    EXPECT_EQ(paid, (std::vector<int>{200}));
}

/// The document as stored: members, kinds and order, for each kind of task record.
TEST_F(QuestTest, StoredDocumentLayout) {
    // A fixed clock makes the dates in the expected text exact: quests 1, 2 and 3 start at 12:00.
    At(2026, 3, 10, 12);
    Start();
    // 120 of 500 gold is 0.24 and 2 of 6 stars is a third. Both are held as floats and written
    // with a double's digits, hence 0.23999999463558197 and 0.3333333432674408.
    statistics[GOLD] = 120;
    statistics[LEVELS] = 3;
    QuestEventSources::Get().OnLevelCompleted.Invoke({EGameMode::Level, 2});
    manager->Tick();
    ASSERT_TRUE(manager->ClaimQuestReward(Active(2)));
    // The claim was made at 12:00, but the tick an hour later is what moves quest 2 to the
    // completed list and starts quest 4, so completedDate and the new startDate both read 13:00.
    AdvanceHours(1);
    manager->Tick();
    manager->SaveLocal();
    // The text is compared as a whole, so a renamed, added or reordered member fails here.
    // Players' saved quests are in this layout, and a change to it has to keep them readable. A
    // quest that was not completed carries the date of year 1.
    EXPECT_EQ(
        Stored("quests_data"),
        R"({"quests":[)"
        R"({"id":1,"done":false,"collected":false,"tasks":[{"Progress":0.23999999463558197,"Type":1,)"
        R"("CurrentCurrencyAmount":"120"}],)"
        R"("timeLimited":false,"duration":0.0,"questCooldown":10.0,"completedDate":"0001-01-01T00:00:00Z",)"
        R"("startDate":"2026-03-10T12:00:00Z"},)"
        R"({"id":3,"done":false,"collected":false,"tasks":[)"
        R"({"Progress":0.3333333432674408,"Type":4,"CurrentAmount":"2","Objective":0},)"
        R"({"Progress":0.0,"Type":4,"CurrentAmount":"0","Objective":1}],)"
        R"("timeLimited":false,"duration":0.0,"questCooldown":1.0,"completedDate":"0001-01-01T00:00:00Z",)"
        R"("startDate":"2026-03-10T12:00:00Z"},)"
        R"({"id":4,"done":false,"collected":false,"tasks":[{"Progress":0.0,"Type":2,"CurrentStatisticsItems":"0",)"
        R"("StatisticType":6}],"timeLimited":false,"duration":0.0,"questCooldown":0.0,)"
        R"("completedDate":"0001-01-01T00:00:00Z","startDate":"2026-03-10T13:00:00Z"}],)"
        R"("completed_quest":[{"id":2,"done":true,"collected":true,"tasks":[{"Progress":1.0,"Type":2,)"
        R"("CurrentStatisticsItems":"3","StatisticType":4}],"timeLimited":false,"duration":0.0,)"
        R"("questCooldown":0.0,"completedDate":"2026-03-10T13:00:00Z","startDate":"2026-03-10T12:00:00Z"}]})");
}

/// Damaged stored quests never reach the game: the text is set aside and the quests start from the registry.
TEST_F(QuestTest, DamagedStoredQuestsStartFresh) {
    // The texts range from broken JSON to sound JSON with one value that cannot be used. For
    // example, 1e300 is a valid number, but no time span can hold that many hours.
    const std::vector<ProgressionTesting::DamagedText> cases = {
        {"not json", "{\"quests\":[{"},
        {"top is a list", "[1,2]"},
        {"quests not a list", R"({"quests":7})"},
        {"task without a kind", R"({"quests":[{"id":1,"tasks":[{"Progress":0.5}]}]})"},
        {"progress is text", R"({"quests":[{"id":1,"tasks":[{"Progress":"half","Type":1}]}]})"},
        {"date is no date", R"({"completed_quest":[{"id":2,"done":true,"completedDate":"soon"}]})"},
        {"huge cooldown", R"({"completed_quest":[{"id":2,"done":true,"questCooldown":1e300}]})"},
        {"deep", ProgressionTesting::DeeplyNested()},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        // With the version in place the text is really read, so the fresh start below comes from
        // the damage and not from the version check.
        store.SetString("quest_version", "1");
        store.SetString("quests_data", damaged.text);
        Log::Capture log;
        Start();
        // Two of the texts list quest 2 as done. Had a part of them been kept, 2 would be missing
        // from the active quests.
        EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 2, 3}));
        // The text set aside has to equal the damaged one exactly, so nothing of it is lost when
        // new quests are saved over the key.
        EXPECT_EQ(SetAside("quests_data"), damaged.text);
        manager->Tick();
        Stop();
    }
}

/// Stored records that read but do not fit the registry keep what they can.
TEST_F(QuestTest, StoredRecordsThatDoNotFitTheRegistry) {
    store.SetString("quest_version", "1");
    // Null entries and the unknown id 77 are skipped. Quest 3 has one stored task where the
    // registry has two, which causes the logged mismatch.
    store.SetString("quests_data",
                    R"({"quests":[null,{"id":77,"tasks":[]},)"
                    R"({"id":3,"done":false,"tasks":[{"Progress":0.5,"Type":4,"CurrentAmount":"3","Objective":0}]},)"
                    R"({"id":4,"tasks":[{"Progress":0.2,"Type":2,"CurrentStatisticsItems":"2","StatisticType":6}]}],)"
                    R"("completed_quest":[null,{"id":2,"done":true,"questCooldown":5,)"
                    R"("completedDate":"2026-03-10T10:00:00Z"}]})");
    // Set before Start, which compares the cooldown with the clock: 10:00 plus the stored 5 hours
    // is 15:00, so quest 2 is still waiting at noon.
    At(2026, 3, 10, 12);
    Log::Capture log;
    Start();
    EXPECT_TRUE(log.Contains("Quest Task is null or data missmatch !"));
    // 3 kept the registry's two tasks; 4 took its stored count; 2 waits for its cooldown, so 1 fills the slot.
    EXPECT_EQ(ActiveIds(), (std::vector<int>{3, 4, 1}));
    EXPECT_EQ(Active(4)->QuestData->Tasks[0]->Progress, 0.2F);
    EXPECT_EQ(QuestUtils::GetTaskCurrentProgress(Active(4)->QuestData->Tasks[0].get()), 2);
    ASSERT_EQ(CompletedIds(), (std::vector<int>{2}));
    EXPECT_EQ(manager->GetCompletedQuests()[0]->AvailableDate, Engine::DateTime::FromParts(2026, 3, 10, 15));
}

/// Gold counts from the quest's start, and a restart goes on from the stored count.
TEST_F(QuestTest, CurrencyTaskCountsFromItsStartAndAcrossRestarts) {
    // The starting amount is far above the target of 500, so counting lifetime gold would finish
    // the quest at once.
    statistics[GOLD] = 10000;
    Start();
    manager->Tick();
    EXPECT_EQ(QuestUtils::GetTaskCurrentProgress(Active(1)->QuestData->Tasks[0].get()), 0);
    statistics[GOLD] = 10200;
    manager->Tick();
    Restart();
    // 200 were counted before the restart and 250 come after it, which makes 450. A count that
    // began again at the restart would show 250.
    statistics[GOLD] = 10450;
    manager->Tick();
    EXPECT_EQ(QuestUtils::GetTaskCurrentProgress(Active(1)->QuestData->Tasks[0].get()), 450);
    EXPECT_FALSE(Active(1)->QuestData->IsDone);
    statistics[GOLD] = 10500;
    manager->Tick();
    EXPECT_TRUE(Active(1)->QuestData->IsDone);
    EXPECT_EQ(QuestUtils::GetTaskGoal(Active(1)->QuestData->Tasks[0].get()), 500);
}

/// Each binder counts its own objective's events; a quest started mid-level is counted from then on.
TEST_F(QuestTest, BindersCountTheirObjectives) {
    struct Case {
        EGameplayObjective objective;
        float expected;
    };
    // Expected counts follow from the events below. Stars add up over the three modes, while the
    // two challenge objectives take the stars of their own mode, 1 and 2. Three teleports split
    // into two of TYPE_A, counted as red, and one of TYPE_B, counted as green.
    const std::vector<Case> cases = {
        {EGameplayObjective::COLLECT_STARS, 3 + 2 + 1},   {EGameplayObjective::FILL_PIPE_EXITS, 2},
        {EGameplayObjective::TELEPORT_FLUID, 3},          {EGameplayObjective::FINISH_TIMED_LEVEL, 1},
        {EGameplayObjective::CLAIM_DAILY_REWARD, 1},      {EGameplayObjective::TELEPORT_RED_FLUID, 2},
        {EGameplayObjective::TELEPORT_GREEN_FLUID, 1},    {EGameplayObjective::PLAY_TAP_CHALLENGE, 1},
        {EGameplayObjective::COLLECT_STARS_TAP_CHALL, 1}, {EGameplayObjective::COLLECT_STARS_TIME_CHALL, 2},
    };
    // The sources are shared by the whole process, so each task has to be unbound with
    // UnInitialize before it goes out of scope at the end of its pass.
    QuestEventSources& sources = QuestEventSources::Get();
    for (const Case& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.objective));
        GameplayTaskDefinition record;
        record.Objective = entry.objective;
        // High enough that no objective reaches it, so completion plays no part in the counts.
        record.TargetAmount = "100";
        QuestTaskContext context;
        GameplayTask task(context);
        task.Initialize(record);
        sources.OnLevelCompleted.Invoke({EGameMode::Level, 3});
        sources.OnLevelCompleted.Invoke({EGameMode::TimeChallenge, 2});
        sources.OnLevelCompleted.Invoke({EGameMode::TapChallenge, 1});
        // An exit drained and filled again counts again; other pipes do not count.
        sources.OnPipeFilled.Invoke(EPipeType::Exit);
        sources.OnPipeFilled.Invoke(EPipeType::Curved);
        sources.OnPipeFilled.Invoke(EPipeType::Exit);
        sources.OnFluidTeleported.Invoke(FluidType::TYPE_A);
        sources.OnFluidTeleported.Invoke(FluidType::TYPE_B);
        sources.OnFluidTeleported.Invoke(FluidType::TYPE_A);
        sources.OnDailyRewardCollected.Invoke();
        // Read without a Tick: the binder raises the count as each event arrives.
        EXPECT_EQ(task.CurrentProgress(), entry.expected);
        task.UnInitialize();
        // After UnInitialize these events must change nothing. A task still bound would show 2
        // claimed rewards, 2 timed levels or 9 stars.
        sources.OnDailyRewardCollected.Invoke();
        sources.OnLevelCompleted.Invoke({EGameMode::TimeChallenge, 3});
        EXPECT_EQ(task.CurrentProgress(), entry.expected);
    }
    // Null is the agreed answer for an objective that no event counts, so callers have to check
    // for it.
    for (EGameplayObjective none :
         {EGameplayObjective::SPIN_WHEEL, EGameplayObjective::PASS_LEVEL_WITH_NO_HINT, EGameplayObjective{12}}) {
        GameplayTaskDefinition record;
        record.Objective = none;
        EXPECT_EQ(record.GetProperEventBinder(), nullptr);
    }
}

/// A gameplay quest completes on its counts, stores them and goes on from them after a restart.
TEST_F(QuestTest, GameplayQuestKeepsItsCountsAcrossRestarts) {
    Start();
    QuestEventSources& sources = QuestEventSources::Get();
    sources.OnLevelCompleted.Invoke({EGameMode::Level, 3});
    sources.OnPipeFilled.Invoke(EPipeType::Exit);
    // No tick came between the events and this save, so the counts have to be stored as they
    // stand: 3 stars and 1 exit.
    Restart();
    // Stars from a hard level count as well and bring the total to 6, but with one exit of two the
    // quest is not done. It needs both tasks.
    sources.OnLevelCompleted.Invoke({EGameMode::Hard, 3});
    manager->Tick();
    EXPECT_FALSE(Active(3)->QuestData->IsDone);
    sources.OnPipeFilled.Invoke(EPipeType::Exit);
    manager->Tick();
    EXPECT_TRUE(Active(3)->QuestData->IsDone);
}

// Quest 2 is active already and 999 is not in the registry; both calls return null, announce
// nothing and leave the list as it was.
TEST_F(QuestTest, StartingAnActiveQuestChangesNothing) {
    Start();
    int started = 0;
    manager->OnQuestStarted.AddListener(
        ZarnTools::Callback<ZarnTools::Quest&>::Lambda(this, [&started](ZarnTools::Quest&) { ++started; }));
    EXPECT_EQ(manager->StartQuest(2), nullptr);
    EXPECT_EQ(manager->StartQuest(999), nullptr);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace Orvel
