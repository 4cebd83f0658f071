/*
 * Follows how the three quest slots are filled as quests are collected or expire, and checks the
 * shipped quest registry against the texts, sprites and event binders it depends on. In the
 * scheduling tests CollectQuest marks a quest done, claims it and ticks; that tick moves the quest
 * out and lets the scheduler offer the next one. Regular quests come first, and endless ones are
 * drawn when no regular quest is ready. The clock moves only when a test advances it, so cooldowns
 * and time limits are exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/progression/QuestTesting.h"
#include "platform/log/Log.h"
#include "progression/quests/QuestsGenerator.h"
#include "progression/quests/TaskEventBinders.h"

namespace Orvel {
namespace {

using ProgressionTesting::QuestTest;

/// Completes and collects the active quest with that id, as a claim and the next tick do.
void CollectQuest(QuestsManager& manager, ZarnTools::Quest* quest) {
    // An ASSERT leaves this helper but not the calling test, which goes on to its own checks.
    ASSERT_NE(quest, nullptr);
    // Set directly, so the tasks need not be played through. The claim must come before Tick,
    // because a quest that is done but not collected keeps its slot.
    quest->QuestData->IsDone = true;
    ASSERT_TRUE(manager.ClaimQuestReward(quest));
    manager.Tick();
}

TEST_F(QuestTest, SchedulerOffersRegularQuestsInOrderThenAfterTheirCooldown) {
    Start();
    std::vector<int> scheduled;
    // Added after Start, so the first three quests are not recorded and the list holds just the
    // refills.
    scheduler->OnNewQuestScheduled.AddListener(ZarnTools::Callback<ZarnTools::Quest&>::Lambda(
        this, [&scheduled](ZarnTools::Quest& quest) { scheduled.push_back(quest.QuestID()); }));
    EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 2, 3}));
    CollectQuest(*manager, Active(3));
    EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 2, 4}));
    CollectQuest(*manager, Active(1));
    // The regular queue is empty: a random endless quest fills the slot.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0], 4);
    EXPECT_TRUE(scheduled[1] == 101 || scheduled[1] == 102) << scheduled[1];
    EXPECT_EQ(CompletedIds(), (std::vector<int>{3, 1}));

    // Quest 3 (1 h) and quest 1 (10 h) come back once their cooldowns have passed, at the next filling.
    AdvanceHours(11);
    // This collection frees a slot and so triggers the filling. Both 3 and 1 leave the completed
    // list, even when there is a slot for just one of them. If the earlier draw was 102, its two
    // hours are over as well, and the slots are still filled up to three.
    CollectQuest(*manager, Active(2));
    EXPECT_EQ(CompletedIds(), (std::vector<int>{2}));
    EXPECT_EQ(ActiveIds().size(), 3u);
    EXPECT_NE(Active(3), nullptr);
}

// The slots go from {1, 2, 3} to {2, 3, 4} and then take one endless quest for each regular one
// collected. After the fourth collection both endless quests are active and the third slot stays
// empty, because an id is not offered twice.
TEST_F(QuestTest, CollectedEndlessQuestsLeaveNoTrace) {
    Start();
    CollectQuest(*manager, Active(1));
    CollectQuest(*manager, Active(2));
    CollectQuest(*manager, Active(3));
    CollectQuest(*manager, Active(4));
    // Only endless quests are left to offer, each id once.
    std::vector<int> active = ActiveIds();
    // The draw is random, so the order of the two ids is not fixed.
    std::sort(active.begin(), active.end());
    EXPECT_EQ(active, (std::vector<int>{101, 102}));
    CollectQuest(*manager, Active(101));
    // Quest 101 is not added here when collected. Quests 2 and 4 have a cooldown of 0 and still
    // stay listed: 0 does not mean available again at once.
    EXPECT_EQ(CompletedIds(), (std::vector<int>{1, 2, 3, 4}));
    // With 102 already active, 101 is the one quest left to draw.
    EXPECT_EQ(Active(101) != nullptr, true) << "drawn again at once";
    EXPECT_LE(ActiveIds().size(), 3u);
}

// Collecting the four regular quests takes no time on the clock, so 102 starts at the test's own
// start time. It is active after 1 hour and gone after 2.5.
TEST_F(QuestTest, TimeLimitedQuestExpiresAndLeavesTheList) {
    Start();
    CollectQuest(*manager, Active(1));
    CollectQuest(*manager, Active(2));
    CollectQuest(*manager, Active(3));
    CollectQuest(*manager, Active(4));
    ASSERT_NE(Active(102), nullptr);
    int expired = 0;
    Active(102)->OnQuestExpired.AddListener(
        ZarnTools::Callback<ZarnTools::Quest&>::Lambda(this, [&expired](ZarnTools::Quest&) { ++expired; }));
    AdvanceHours(1);
    manager->Tick();
    EXPECT_NE(Active(102), nullptr);
    AdvanceHours(1.5);
    manager->Tick();
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(Active(102), nullptr);
    // An expired quest is not listed as completed. Quest 3 is still here although its cooldown of
    // 1 hour has passed, as these ticks bring no quest back.
    EXPECT_EQ(CompletedIds(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(QuestTest, TaskDescriptions) {
    PlayerStatisticsTaskDefinition taps;
    taps.StatisticType = EPlayerStatisticType::TapsCount;
    PlayerStatisticsTaskDefinition time;
    time.StatisticType = EPlayerStatisticType::TimeSpent;
    CollectCurrencyTaskDefinition gold;
    gold.TargetCurrencyAmount = "750";
    EXPECT_EQ(QuestsGenerator::GetTaskDescriptionKey(&taps), "tap_task_desc");
    // An empty key means that the statistic has no description. The registry test below uses this
    // to refuse such a statistic in a shipped quest.
    EXPECT_EQ(QuestsGenerator::GetTaskDescriptionKey(&time), "");
    EXPECT_EQ(QuestsGenerator::GetTaskDescriptionKey(&gold), "collect_currency_task_desc");
    // A null task falls back to the currency key, while GetTaskDescription answers null with no
    // value at all.
    EXPECT_EQ(QuestsGenerator::GetTaskDescriptionKey(nullptr), "collect_currency_task_desc");
    EXPECT_EQ(QuestsGenerator::GetTaskDescription(nullptr), std::nullopt);
    GameplayTaskDefinition stars;
    EXPECT_EQ(QuestsGenerator::GetTaskDescription(&stars), std::nullopt);
    const RewardDefinition reward = QuestsGenerator::GetRewardWithParameters(1000, ECurrencyType::Gold);
    ASSERT_TRUE(reward.Currency);
    EXPECT_EQ(reward.Currency->Amount(), 1000);
}

/// The shipped registry: loads cleanly, holds enough quests, uses every task kind and every objective that play
/// reports, has its texts in all six languages and its sprites drawn, and pays gold that fits the prices.
TEST_F(QuestTest, ShippedRegistry) {
    // The test data folder lies two levels below the project's root, from where assets and art are
    // reached.
    const std::filesystem::path root = std::filesystem::path(ORVEL_TEST_DATA) / ".." / "..";
    Engine::AssetPaths shipped;
    shipped.AddRoot(root / "assets");
    Log::Capture log;
    const std::unique_ptr<QuestDatabase> database = QuestDatabase::Load(shipped, QuestsManager::QuestsDatabasePath);
    ASSERT_NE(database, nullptr) << log.Text();
    EXPECT_GE(database->GetAllQuests().size(), 8u);
    EXPECT_GE(database->GetEndlessQuest().size(), 6u);

    std::map<std::string, std::vector<std::string>> texts;
    for (const char* file : {"Quests.tsv", "Progression.tsv"}) {
        std::ifstream tsv(root / "assets" / "Localization" / file);
        for (std::string line; std::getline(tsv, line);) {
            std::vector<std::string> cells;
            // Splits at tabs and keeps empty cells, so a missing translation can be seen. The last
            // cell has no tab after it: end becomes npos, substr takes the rest and the loop
            // stops.
            for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
                end = line.find('\t', start);
                cells.push_back(line.substr(start, end == std::string::npos ? end : end - start));
            }
            texts[cells[0]] = cells;
        }
    }
    const auto hasText = [&texts](const std::string& key) {
        const auto found = texts.find(key);
        // Seven cells are the key and six languages. A row with a tab too few or too many fails as
        // an empty cell does.
        return found != texts.end() && found->second.size() == 7 &&
               std::none_of(found->second.begin(), found->second.end(), [](const auto& cell) { return cell.empty(); });
    };
    std::set<ETaskType> kinds;
    std::set<EGameplayObjective> objectives;
    constexpr int CHEAPEST_HINT = 100;
    constexpr int SKIP = 1000;
    // Pointers are listed because an initializer list would copy the lists themselves.
    for (const auto* list : {&database->GetAllQuests(), &database->GetEndlessQuest()}) {
        for (const auto& quest : *list) {
            SCOPED_TRACE(quest->QuestID);
            EXPECT_TRUE(hasText(quest->TitleKey)) << quest->TitleKey;
            EXPECT_TRUE(hasText(quest->DescriptionKey)) << quest->DescriptionKey;
            const int reward = Engine::BigInt(quest->RewardAmount).ToInt32Saturated();
            EXPECT_EQ(quest->RewardCurrencyType, ECurrencyType::Gold);
            EXPECT_GE(reward, CHEAPEST_HINT);
            EXPECT_LE(reward, SKIP);
            for (const std::string& sprite :
                 {quest->Decoration().Icon, quest->Decoration().Seal, quest->Decoration().BackgroundSprite}) {
                EXPECT_TRUE(std::filesystem::exists(root / "art" / "sprites" / (sprite + ".svg"))) << sprite;
            }
            for (const auto& task : quest->Tasks) {
                kinds.insert(task->Type);
                EXPECT_TRUE(hasText(task->DescriptionKey)) << task->DescriptionKey;
                if (const auto* gameplay = dynamic_cast<const GameplayTaskDefinition*>(task.get())) {
                    objectives.insert(gameplay->Objective);
                }
                if (const auto* statistic = dynamic_cast<const PlayerStatisticsTaskDefinition*>(task.get())) {
                    // Only statistics that play counts and that the quest views can describe.
                    EXPECT_FALSE(QuestsGenerator::GetTaskDescriptionKey(statistic).empty());
                }
            }
        }
    }
    EXPECT_EQ(kinds,
              (std::set<ETaskType>{ETaskType::CollectCurrency, ETaskType::PlayerStatistics, ETaskType::GameplayTask}));
    // Holds in both directions: an objective with a binder must appear in a shipped quest, and one
    // without must not. The loop relies on values that run from 0 without gaps, and its bound has
    // to move if an objective is added after the last one.
    for (int value = 0; value <= static_cast<int>(EGameplayObjective::COLLECT_STARS_TIME_CHALL); ++value) {
        const auto objective = static_cast<EGameplayObjective>(value);
        EXPECT_EQ(objectives.count(objective), TaskEventBinders::ForObjective(objective) ? 1u : 0u) << value;
    }
}

TEST_F(QuestTest, RegistryFaultsAreNamed) {
    Log::Capture log;
    // Complete but for its objective, which has no binder, so the refusal can come from that
    // alone. The message gives the registry's name, the list and the positions counted from 0.
    const char* quest = R"({"QuestID":1,"TitleKey":"t","RewardAmount":"100","RewardCurrencyType":"Gold",)"
                        R"("Decoration":{"BackgroundColor":"#000000","ForegroundColor":"#ffffff","Icon":"i",)"
                        R"("Seal":"s","BackgroundSprite":"b"},"Tasks":[{"Type":"GameplayTask",)"
                        R"("Objective":"SPIN_WHEEL","TargetAmount":"1","DescriptionKey":"d"}]})";
    EXPECT_EQ(QuestDatabase::Parse(std::string(R"({"Quests":[)") + quest + R"(],"EndlessQuests":[]})", "reg"), nullptr);
    EXPECT_TRUE(log.Contains("reg: Quests 0 task 0: the objective has nothing in play that counts it"));
    EXPECT_EQ(QuestDatabase::Parse(R"({"Quests":[{"QuestID":5,"Tasks":[]}],"EndlessQuests":[]})", "reg"), nullptr);
    EXPECT_TRUE(log.Contains("\"Tasks\" must be a list of at least one task"));
    // The top level has to be an object that holds the two lists.
    EXPECT_EQ(QuestDatabase::Parse("[]", "reg"), nullptr);
}

} // namespace
} // namespace Orvel
