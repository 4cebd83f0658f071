/*
 * Follows achievements from the saved document through counting, announcing and claiming, and back
 * into the store. An entry holds two separate numbers: Tier, the running counter, and Claimed, the
 * last tier the player collected. TryUpdateAchievement raises the first, SetAchievementComplete
 * moves the second, and AchievementUtils works out from a lifetime total whether the next claim is
 * open. The hub adds goals of its own, whose completion the manager announces to listeners.
 * Damaged documents, huge numbers and faulty hubs are fed in as well, and the last test checks the
 * shipped data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "engine/data/AssetPaths.h"
#include "game/progression/ProgressionTesting.h"
#include "platform/log/Log.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementUtils.h"

namespace Orvel {
namespace {

using ProgressionTesting::DamagedText;

// Adds to the store fixture a manager reading the test assets, and a record of the goals it
// announces. Tests that need a bare manager, or other assets, build their own instead of calling
// Start.
class AchievementTest : public ProgressionTesting::StoreTest {
protected:
    AchievementTest() { assets.AddRoot(ORVEL_TEST_DATA); }

    /// A manager started as the app starts it, with the test hub (taps 3, levels 2).
    AchievementManager& Start() {
        manager = std::make_unique<AchievementManager>(&assets, &clock);
        // The listener has to be there before Initialize, since a goal already met by the saved
        // counters is announced during it.
        manager->OnAchivementCompleteFinder.AddListener(ZarnTools::Callback<FinderAchievementReferences>::Lambda(
            this, [this](const FinderAchievementReferences& found) {
                // Keeps the type by value, so the record outlives the hub entry it came from.
                reached.push_back(found.PlayerStatisticProperties->Type);
            }));
        manager->Initialize();
        return *manager;
    }

    // Declared before the manager, which holds a pointer to it: members are destroyed in reverse
    // order, so the manager goes first.
    Engine::AssetPaths assets;
    std::unique_ptr<AchievementManager> manager;
    // Types in the order they were announced, with repeats kept, so that a second announcement
    // would show.
    std::vector<EAchivement> reached;
};

TEST_F(AchievementTest, HandWrittenDocumentLoadsAndIsWrittenInTheSameLayout) {
    // The first entry lacks "claimed" and reads as 0. The third has an unknown type, which becomes
    // Undefined, and a negative claim, which becomes 0.
    store.SetString("achievements", R"({"achievements":[{"achi":6,"date":null,"tier":1200},)"
                                    R"({"achi":4,"date":"2024-01-01T10:00:00+01:00","tier":0,"claimed":0},)"
                                    R"({"achi":99,"date":null,"tier":3,"claimed":-4}]})");
    AchievementManager& achievements = Start();
    // Stops the test if an entry is missing, before the lines below follow pointers to it.
    ASSERT_EQ(achievements.Achievements().size(), 3u);
    EXPECT_EQ(achievements.GetAchievement(EAchivement::GoldEarned)->Tier, 1200);
    EXPECT_EQ(achievements.GetAchievement(EAchivement::GoldEarned)->Claimed, 0);
    EXPECT_EQ(achievements.GetAchievement(EAchivement::Undefined)->Claimed, 0);
    EXPECT_TRUE(achievements.HasAchievementCompleted(EAchivement::TutorialCompleted, 0));
    achievements.SaveLocal();
    // Entries keep their order, and the date keeps its text and offset. The unknown type 99 is
    // saved as 0, so its former number is not kept.
    EXPECT_EQ(Stored("achievements"), R"({"achievements":[{"achi":6,"date":null,"tier":1200,"claimed":0},)"
                                      R"({"achi":4,"date":"2024-01-01T10:00:00+01:00","tier":0,"claimed":0},)"
                                      R"({"achi":0,"date":null,"tier":3,"claimed":0}]})");
}

TEST_F(AchievementTest, CountingNeverLooksLikeClaiming) {
    AchievementManager& achievements = Start();
    // Gold counted past every early goal: before the counter and the claimed tier were apart, this counter was
    // read as tier 500000, whose goal overflowed, and gold could never be claimed.
    achievements.TryUpdateAchievement(EAchivement::GoldEarned, 500000);
    const Engine::BigInt lifetimeGold(500000);
    EXPECT_EQ(AchievementUtils::GetAchievementTier(achievements, EAchivement::GoldEarned), 0);
    int claims = 0;
    // Claims one tier at a time, as each claim raises the goal that the next check uses. With
    // 500,000 gold the goals 1,000, 5,000, 10,000, 50,000 and 100,000 pass in turn.
    while (AchievementUtils::HasAchievementConditionFullfilled(achievements, lifetimeGold, EAchivement::GoldEarned)) {
        const int next = AchievementUtils::GetAchievementTier(achievements, EAchivement::GoldEarned) + 1;
        ASSERT_TRUE(achievements.SetAchievementComplete(EAchivement::GoldEarned, next));
        // Also ends the loop if a claim should ever fail to move the tier.
        ASSERT_LT(++claims, 20);
    }
    // Goals 1,000 to 100,000 lie below 500,000 (tiers 0 to 4), 500,000 itself needs 101 %.
    EXPECT_EQ(claims, 5);
    // Claiming does not spend or reset the counter.
    EXPECT_EQ(achievements.GetAchievement(EAchivement::GoldEarned)->Tier, 500000);
    EXPECT_EQ(AchievementUtils::GetVelloriteBonusFromAchievements(achievements), 15);
    EXPECT_FLOAT_EQ(AchievementUtils::GetAchievementGoldBonus(achievements, EAchivement::GoldEarned), 0.6f);
    // More counting leaves the claimed tier where it is.
    achievements.TryUpdateAchievement(EAchivement::GoldEarned, 10);
    EXPECT_EQ(AchievementUtils::GetAchievementTier(achievements, EAchivement::GoldEarned), 5);
    // A tier that is already claimed is refused, so it cannot pay twice.
    EXPECT_FALSE(achievements.SetAchievementComplete(EAchivement::GoldEarned, 5));

    achievements.SaveLocal();
    // A second manager on the same store shows what was really saved: 500,000 + 10 counted, and
    // tier 5 claimed.
    AchievementManager reloaded(&assets, &clock);
    reloaded.LoadLocal();
    EXPECT_EQ(reloaded.GetAchievement(EAchivement::GoldEarned)->Tier, 500010);
    EXPECT_EQ(reloaded.GetAchievement(EAchivement::GoldEarned)->Claimed, 5);
}

TEST_F(AchievementTest, TierGoalsAreSixtyFourBitAndSaturate) {
    struct Case {
        EAchivement type;
        int tier;
        std::int64_t goal;
    };
    // Goals rise by turns fivefold and twofold: gold goes 1,000, 5,000, 10,000, 50,000, and levels
    // go 50, 100, 500, 1,000, 5,000. Five billion no longer fits in 32 bits. Gold at tier 40 would
    // be 1,000 times 10 to the 20th, beyond 64 bits, so it stays at the largest value. Tier -1 has
    // goal 0.
    const Case cases[] = {
        {EAchivement::GoldEarned, -1, 0},
        {EAchivement::GoldEarned, 0, 1000},
        {EAchivement::GoldEarned, 1, 5000},
        {EAchivement::GoldEarned, 3, 50000},
        {EAchivement::LevelCompleted, 0, 50},
        {EAchivement::LevelCompleted, 1, 100},
        {EAchivement::LevelCompleted, 4, 5000},
        {EAchivement::VelloriteEarned, 0, 500},
        {EAchivement::DamageDealt, 13, 5'000'000'000},
        {EAchivement::LevelCompleted, 16, 5'000'000'000},
        {EAchivement::GoldEarned, 40, std::numeric_limits<std::int64_t>::max()},
        {EAchivement::GoldEarned, std::numeric_limits<int>::max(), std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AchievementUtils::GetNextThresholdForAchievementTier(c.type, c.tier), c.goal)
            << static_cast<int>(c.type) << " tier " << c.tier;
    }
}

TEST_F(AchievementTest, ClaimsNeedMoreThanTheWholeGoal) {
    AchievementManager& achievements = Start();
    // The lifetime total is passed in by the caller; the manager supplies only the tier already
    // claimed.
    const auto claimable = [&](int lifetimeLevels) {
        return AchievementUtils::HasAchievementConditionFullfilled(achievements, Engine::BigInt(lifetimeLevels),
                                                                   EAchivement::LevelCompleted);
    };
    EXPECT_FALSE(claimable(50));
    EXPECT_TRUE(claimable(51));
    // Only the level statistic is above zero, so the answers below depend on that one achievement.
    const LifetimeStatistic stats = [](EPlayerStatisticType type) {
        return type == TieredStatistics::LevelCompleted ? Engine::BigInt(51) : Engine::BigInt(0);
    };
    EXPECT_TRUE(AchievementUtils::HasUnclaimedAchievements(achievements, stats));
    // The next goal is now 100, which 51 levels do not reach.
    achievements.SetAchievementComplete(EAchivement::LevelCompleted, 1);
    EXPECT_FALSE(AchievementUtils::HasUnclaimedAchievements(achievements, stats));
}

TEST_F(AchievementTest, MarksCreateTheEntryOnceAndStampTheLocalDate) {
    // 22:30 UTC with a zone of two hours is 00:30 on the next day, so a stamp made from the UTC
    // date would show the wrong day.
    At(2025, 6, 1, 22, 30);
    SetZoneHours(2);
    AchievementManager& achievements = Start();
    int completed = 0;
    achievements.OnAchivementComplete.AddListener(
        ZarnTools::Callback<Achievement>::Lambda(this, [&](const Achievement&) { ++completed; }));
    EXPECT_FALSE(achievements.HasAchievementCompleted(EAchivement::TutorialCompleted, 0));
    EXPECT_TRUE(achievements.SetAchievementComplete(EAchivement::TutorialCompleted, 0));
    // The repeated mark returns false and must not call the listener again, which the count of 1
    // confirms.
    EXPECT_FALSE(achievements.SetAchievementComplete(EAchivement::TutorialCompleted, 0));
    EXPECT_TRUE(achievements.HasAchievementCompleted(EAchivement::TutorialCompleted, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(achievements.GetAchievement(EAchivement::TutorialCompleted)->CompletitionDate,
              "2025-06-02T00:30:00+02:00");
    EXPECT_EQ(achievements.GetAchievement(EAchivement::TutorialCompleted)->Tier, 0);
}

TEST_F(AchievementTest, ReachedGoalsAreAnnouncedOncePerProcess) {
    // Two completed levels already meet the level goal of the test hub, so Start alone announces
    // it.
    store.SetString("achievements", R"({"achievements":[{"achi":5,"date":null,"tier":2}]})");
    AchievementManager& achievements = Start();
    EXPECT_EQ(reached, std::vector<EAchivement>{EAchivement::LevelCompleted});
    // The third of six taps meets the goal of 3; the other three must stay silent.
    for (int tap = 0; tap < 6; ++tap) {
        achievements.TryUpdateAchievement(EAchivement::TapsCount, 1);
    }
    achievements.TryUpdateAchievement(EAchivement::GoldEarned, 1);
    EXPECT_EQ(reached, (std::vector<EAchivement>{EAchivement::LevelCompleted, EAchivement::TapsCount}));
    // Six taps are twice the goal, yet progress stops at 100.
    EXPECT_EQ(achievements.SortFinderAchievement.at(EAchivement::TapsCount).PlayerStatisticProperties->Progress, 100);

    // Empties the lookup of goals. Counting afterwards must still be harmless and announce
    // nothing.
    achievements.UnInitialize();
    EXPECT_TRUE(achievements.SortFinderAchievement.empty());
    achievements.TryUpdateAchievement(EAchivement::TapsCount, 1);
    EXPECT_EQ(reached.size(), 2u);
}

TEST_F(AchievementTest, CountersSaturateInsteadOfWrapping) {
    AchievementManager& achievements = Start();
    achievements.TryUpdateAchievement(EAchivement::GoldEarned, std::numeric_limits<int>::max());
    // Adding the largest int to itself would overflow a signed integer, which is undefined, so the
    // sum has to be limited before it is stored.
    achievements.TryUpdateAchievement(EAchivement::GoldEarned, std::numeric_limits<int>::max());
    EXPECT_EQ(achievements.GetAchievement(EAchivement::GoldEarned)->Tier, std::numeric_limits<int>::max());
}

TEST_F(AchievementTest, DamagedDocumentsStartFreshAndLeaveOtherKeys) {
    // One bad field rejects the whole document, not just its entry. A null tier counts as damage,
    // although a null date is normal for an achievement without a date.
    const DamagedText damaged[] = {
        {"cut short", R"({"achievements":[{"achi":6,"ti)"},
        {"wrong type of tier", R"({"achievements":[{"achi":6,"tier":"5"}]})"},
        {"fraction", R"({"achievements":[{"achi":6,"tier":2.5}]})"},
        {"null entry", R"({"achievements":[null]})"},
        {"null tier", R"({"achievements":[{"achi":6,"tier":null}]})"},
        {"list of the wrong kind", R"({"achievements":5})"},
        {"date of the wrong kind", R"({"achievements":[{"achi":6,"date":7,"tier":1}]})"},
        {"not an object", R"([1,2,3])"},
        {"deep nesting", ProgressionTesting::DeeplyNested()},
    };
    for (const DamagedText& d : damaged) {
        SCOPED_TRACE(d.name);
        store.SetString("achievements", d.text);
        // A healthy document under another key, to prove that recovery touches only the damaged
        // one.
        store.SetString("calendar_data", R"({"last_opened":"2024-03-10T22:00:00Z","days_opened":3})");
        Log::Capture log;
        AchievementManager achievements(&assets, &clock);
        achievements.LoadLocal();
        EXPECT_TRUE(achievements.Achievements().empty());
        EXPECT_EQ(log.Count(Log::Level::Error), 1);
        // The damaged text is kept unchanged in a separate place rather than thrown away.
        EXPECT_EQ(SetAside("achievements"), d.text);
        EXPECT_EQ(Stored("calendar_data"), R"({"last_opened":"2024-03-10T22:00:00Z","days_opened":3})");
    }
}

TEST_F(AchievementTest, HugeNumbersSaturate) {
    // Whole numbers that are too large are limited, not treated as damage: 1e30 becomes the
    // largest int, while the fraction 2.5 in the test before rejects the document. The type
    // -7000000000 matches nothing and becomes Undefined.
    store.SetString("achievements", R"({"achievements":[{"achi":6,"tier":1e30,"claimed":99999999999999999999},)"
                                    R"({"achi":-7000000000,"tier":-3000000000}]})");
    AchievementManager achievements(&assets, &clock);
    achievements.LoadLocal();
    ASSERT_EQ(achievements.Achievements().size(), 2u);
    EXPECT_EQ(achievements.GetAchievement(EAchivement::GoldEarned)->Tier, std::numeric_limits<int>::max());
    EXPECT_EQ(achievements.GetAchievement(EAchivement::GoldEarned)->Claimed, std::numeric_limits<int>::max());
    EXPECT_EQ(achievements.GetAchievement(EAchivement::Undefined)->Tier, std::numeric_limits<int>::min());
    // With the largest int as claimed tier, the next goal is the 64-bit maximum, so a million gold
    // opens nothing and the tier arithmetic must not wrap.
    EXPECT_FALSE(AchievementUtils::HasAchievementConditionFullfilled(achievements, Engine::BigInt(1000000),
                                                                     EAchivement::GoldEarned));
}

TEST_F(AchievementTest, HubFaultsAreReportedAndSkipped) {
    Log::Capture log;
    // Three faults, one error for each: a null diagram, a diagram without statistic properties,
    // and a type listed twice. None of them stops the others from being read.
    auto hub = AchievementsHub::Parse(R"({"AchievementProfileDiagrams":[null,
        {"TitleKey":"a","DescritpionKey":"b","Decoration":{"InActiveColor":"#000000","ActiveColor":"#000000",
         "BackgroundColor":"#000000","ForegroundColor":"#000000","Icon":"i","Seal":"s"}},
        {"TitleKey":"c","DescritpionKey":"d","Decoration":{"InActiveColor":"#000000","ActiveColor":"#000000",
         "BackgroundColor":"#000000","ForegroundColor":"#000000","Icon":"i","Seal":"s"},
         "PlayerStatisticProperties":[{"Type":"TapsCount","Value":5},{"Type":"TapsCount","Value":9}]}]})",
                                      "hub");
    ASSERT_NE(hub, nullptr);
    AchievementManager achievements(&assets, &clock);
    achievements.AchievementsHub = std::move(hub);
    // Builds the lookup by type from the hub set by hand, in place of the loading that Initialize
    // would do.
    achievements.SortFirstLookAchievement();
    EXPECT_EQ(log.Count(Log::Level::Error), 3);
    EXPECT_TRUE(log.Contains("achievementProfile was null !"));
    EXPECT_EQ(achievements.SortFinderAchievement.size(), 1u);
    // The first goal for a type wins, so 5 stays and 9 is dropped.
    EXPECT_EQ(achievements.SortFinderAchievement.at(EAchivement::TapsCount).PlayerStatisticProperties->Value, 5);

    // A title of the wrong kind, unlike the faults above, makes the whole hub unreadable, and the
    // error names the entry by its index.
    EXPECT_EQ(AchievementsHub::Parse(R"({"AchievementProfileDiagrams":[{"TitleKey":1}]})", "hub"), nullptr);
    EXPECT_TRUE(log.Contains("hub: achievement 0"));
}

/// The shipped hub: a goal for each counted type, whose texts and sprites exist.
TEST_F(AchievementTest, ShippedHubCoversEveryCountedType) {
    const std::filesystem::path root = std::filesystem::path(ORVEL_TEST_DATA) / ".." / "..";
    Engine::AssetPaths shipped;
    shipped.AddRoot(root / "assets");
    Log::Capture log;
    AchievementManager achievements(&shipped, &clock);
    achievements.Initialize();
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.Text();
    std::set<std::string> keys;
    std::ifstream texts(root / "assets" / "Localization" / "Achievements.tsv");
    for (std::string line; std::getline(texts, line);) {
        // The key is the text before the first tab. A line without a tab is taken whole, because
        // find then returns npos.
        keys.insert(line.substr(0, line.find('\t')));
    }
    for (EAchivement counted : {EAchivement::TapsCount, EAchivement::TapCurvedOrvel, EAchivement::LevelCompleted,
                                EAchivement::GoldEarned, EAchivement::EnterShop, EAchivement::TutorialCompleted}) {
        SCOPED_TRACE(static_cast<int>(counted));
        // Must hold before the lookup below, as at throws for a missing type.
        ASSERT_EQ(achievements.SortFinderAchievement.count(counted), 1u);
        const AchievementProfileDiagram& diagram =
            *achievements.SortFinderAchievement.at(counted).AchievementProfileDiagram;
        EXPECT_EQ(keys.count(diagram.TitleKey), 1u);
        EXPECT_EQ(keys.count(diagram.DescritpionKey), 1u);
        for (const std::string& sprite :
             {diagram.achievementItemDecoration.Icon, diagram.achievementItemDecoration.Seal}) {
            EXPECT_TRUE(std::filesystem::exists(root / "art" / "sprites" / (sprite + ".svg"))) << sprite;
        }
    }
}

} // namespace
} // namespace Orvel
