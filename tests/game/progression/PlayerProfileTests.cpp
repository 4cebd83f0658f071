/*
 * Checks how a player profile turns inventory and progress events into statistics and achievement
 * counts, and how it handles rewards, the time boost and clearing. Start loads progress and
 * inventory and then binds the profile to them, so later calls on those two reach the profile
 * through their events. Stored values are read back from the in-memory store that they share.
 */
#include <gtest/gtest.h>

#include "ProgressionTestWorld.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/RewardDefinition.h"
#include "progression/profile/IPlayerAchievements.h"
#include "progression/profile/PlayerProfile.h"
#include "progression/progress/GameProgressManager.h"
#include "progression/records/RecordDate.h"
#include "progression/settings/Settings.h"
#include "progression/time/GameClock.h"

namespace Orvel {
namespace {

using Engine::BigInt;
using Engine::TimeSpan;

// Adds up the completed levels but keeps each gold amount separately, so a test can see the single
// values passed on. The fixed bonus of 0.5 lets a test recognise it in the profile.
struct AchievementCounts final : IPlayerAchievements {
    void AddLevelsCompleted(int count) override { levels += count; }
    void AddGoldEarned(int amount) override { gold.push_back(amount); }
    float CalculateAchievementsGoldBonus() const override { return 0.5f; }
    int levels = 0;
    std::vector<int> gold;
};

// The profile is declared last, so it is destroyed before the inventory, progress and achievements
// it was bound to.
class PlayerProfileTest : public ::testing::Test {
protected:
    void Start() {
        settings.EnabledGames = {GameType::OrvelStandard};
        // Both loads come before Initialize, so the profile is bound to data that is already
        // complete.
        progress.LoadLocal();
        inventory.LoadLocal();
        profile.Initialize(inventory, progress, &achievements);
    }
    const PlayerStatisticEntry& Statistic(EPlayerStatisticType type) {
        return profile.PlayerStatistics.GetStatistic(type);
    }

    ProgressionTesting::World world;
    ProgressionTesting::StartingData starting;
    Settings settings;
    GameProgressManager progress{settings, starting, ProgressionTesting::LevelCount};
    Inventory inventory;
    AchievementCounts achievements;
    PlayerProfile profile;
};

TEST_F(PlayerProfileTest, FirstStartHasEveryStatisticInOrderAndTheDefaults) {
    Start();
    const auto& statistics = profile.PlayerStatistics.Statistics();
    ASSERT_EQ(statistics.size(), 18u);
    for (std::size_t i = 0; i < statistics.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(statistics[i].Type), i);
        // Gold earned is zero too, although the inventory starts with 125: the starting gold is
        // not counted as earned.
        EXPECT_TRUE(statistics[i].Value.IsZero());
    }
    EXPECT_EQ(profile.unitFormatterFormat, PlayerProfile::ALPHABETICAL_FORMAT);
    EXPECT_FLOAT_EQ(profile.GoldFromAchievementBonus, 0.5f);
    profile.SaveLocal();
    const std::string stored = world.Stored(PlayerStatistics::STATISTICS);
    EXPECT_TRUE(stored.starts_with(R"({"statistics":[{"statistic":0,"value":"0","lifetime_value":"0"},)"
                                   R"({"statistic":1,"value":"0")"))
        << stored;
    // No boost was ever started, so the end date is still the earliest date and is written as
    // such.
    EXPECT_EQ(world.Stored(PlayerProfile::TIME_BOOST_END_DATE), "0001-01-01T00:00:00Z");
}

TEST_F(PlayerProfileTest, EarningFeedsStatisticsAndAchievementsSpendingDoesNot) {
    Start();
    inventory.AddCurrency(ECurrencyType::Gold, 50);
    // Spending 30 of the gold leaves the earned statistic at 50, not 20, and adds nothing to the
    // achievement list.
    inventory.ConsumeCurrency(ECurrencyType::Gold, 30);
    inventory.AddCurrency(ECurrencyType::Vellorite, 7);
    inventory.AddCurrency(ECurrencyType::Battery, 7);
    EXPECT_EQ(Statistic(EPlayerStatisticType::GoldEarned).Value, 50);
    EXPECT_EQ(Statistic(EPlayerStatisticType::GoldEarned).LifetimeValue, 50);
    EXPECT_EQ(Statistic(EPlayerStatisticType::VelloriteEarned).Value, 7);
    // The statistic holds the exact sum, 10^40 + 50, but achievements take an int and so receive
    // 2147483647.
    inventory.AddCurrency(ECurrencyType::Gold, BigInt::Pow10(40));
    EXPECT_EQ(Statistic(EPlayerStatisticType::GoldEarned).Value, BigInt::Pow10(40) + 50);
    EXPECT_EQ(achievements.gold, (std::vector<int>{50, 2147483647})) << "a huge rise saturates, never wraps";
}

TEST_F(PlayerProfileTest, EveryRecordedCompletionCountsAReplayToo) {
    Start();
    progress.SetLevelComplete(1, 1, 2, 40);
    // The same result again improves nothing, and game 9 below has no progress, yet both count:
    // three calls give three completions.
    progress.SetLevelComplete(1, 1, 2, 40);
    progress.SetLevelComplete(9, 1, 2, 40);
    EXPECT_EQ(Statistic(EPlayerStatisticType::LevelCompleted).Value, 3);
    EXPECT_EQ(achievements.levels, 3);
    // Once unbound, the profile no longer hears the progress manager, so the next completion
    // leaves the count at 3.
    profile.UnInitialize();
    progress.SetLevelComplete(1, 1, 2, 40);
    EXPECT_EQ(achievements.levels, 3) << "unbound at quit";
}

TEST_F(PlayerProfileTest, RewardsGoIntoTheSavedInventory) {
    Start();
    RewardDefinition reward;
    reward.Currency = Currency(ECurrencyType::Gold, 75);
    reward.ChainUpgradeEntry.emplace();
    reward.ChainUpgradeEntry->Id = 1004;
    reward.ChainUpgradeEntry->Amount = 2;
    profile.ConsumeReward(&reward);
    // A null reward is accepted and changes nothing, so the gold stays at 125 + 75 = 200.
    profile.ConsumeReward(nullptr);
    EXPECT_EQ(inventory.GetCurrencyAmount(ECurrencyType::Gold), 200);
    // A second inventory loads from the same store. The test never saves by itself, so finding the
    // reward here proves that ConsumeReward did.
    Inventory reloaded;
    reloaded.LoadLocal();
    EXPECT_EQ(reloaded.GetCurrencyAmount(ECurrencyType::Gold), 200);
    ASSERT_NE(reloaded.GetChainUpgrade(1004), nullptr);
    EXPECT_EQ(reloaded.GetChainUpgrade(1004)->Amount, 2);
}

TEST_F(PlayerProfileTest, TimeBoostNeverGoesPastTwelveHours) {
    Start();
    // The virtual clock stands still during the loop, so each row can be set relative to one
    // moment and compared in hours.
    const Engine::DateTime now = Orvel::GameClock().UtcNow();
    // A boost adds 4 hours, counted from now if the old end has passed: -2 gives 4, not 2. From
    // 10.5 the sum would be 14.5 and is cut to 12, while at 11 a further boost is refused.
    const struct {
        double hoursLeft;
        bool possible;
        double hoursAfter;
    } cases[] = {
        {-2, true, 4},   {0, true, 4},    {3, true, 7},    {10.5, true, 12},
        {11, false, 11}, {12, false, 12}, {40, false, 12}, // a clock set back: the end is pulled to the longest boost
    };
    for (const auto& c : cases) {
        profile.timeBoostEndDate = now.AddHours(c.hoursLeft);
        EXPECT_EQ(profile.IsTimeBoostIncreasePossible(), c.possible) << c.hoursLeft;
        // Refused rows skip the increase, so the drop from 40 to 12 comes from the profile's
        // queries alone.
        if (c.possible) {
            profile.IncreaseTimeBoost();
        }
        EXPECT_DOUBLE_EQ(profile.GetRemainingBoostTime().TotalHours(), c.hoursAfter) << c.hoursLeft;
    }
    // Twelve hours after the world's start at 12:00 on 10 March is midnight, and it is stored
    // without a call to SaveLocal.
    EXPECT_EQ(world.Stored(PlayerProfile::TIME_BOOST_END_DATE), "2026-03-11T00:00:00Z");
    // Thirteen hours go one past the end; the remaining time is then zero, not negative.
    world.Pass(TimeSpan::FromHours(13));
    EXPECT_FALSE(profile.IsTimeBoostActive());
    EXPECT_EQ(profile.GetRemainingBoostTime(), TimeSpan());
}

TEST_F(PlayerProfileTest, ClearingKeepsTheUnitFormat) {
    Start();
    profile.SetUnitFormatting(PlayerProfile::EXPONENTIAL_FORMAT);
    inventory.AddCurrency(ECurrencyType::Gold, 10);
    profile.IncreaseTimeBoost();
    profile.ClearAllSavedData();
    EXPECT_EQ(profile.unitFormatterFormat, PlayerProfile::EXPONENTIAL_FORMAT);
    // Cleared values are not stored alike: the tap count is written as "0", while the boost end
    // reads back empty and its field returns to the earliest date.
    EXPECT_EQ(world.Stored(PlayerProfile::TAP_COUNT), "0");
    EXPECT_EQ(world.Stored(PlayerProfile::TIME_BOOST_END_DATE), "");
    EXPECT_EQ(profile.timeBoostEndDate, RecordDate::MinValue());
    EXPECT_TRUE(Statistic(EPlayerStatisticType::GoldEarned).LifetimeValue.IsZero());
}

TEST(PlayerProfile, HasReturnedOnlyAfterACountedReturn) {
    ProgressionTesting::World world;
    // The null row has to come first: it leaves the key unset, and later rows only overwrite it.
    // Text that is not a number, such as "two", and negative counts read as not returned.
    const struct {
        const char* stored;
        bool returned;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"two", false}, {"-1", false}, {"1", true}, {"12", true}};
    for (const auto& c : cases) {
        if (c.stored != nullptr) {
            world.store.SetString(PlayerProfile::PLAYER_RETURN_COUNT, c.stored);
        }
        // The call needs no profile object, as it works from the stored count.
        EXPECT_EQ(PlayerProfile::HasReturned(), c.returned) << (c.stored ? c.stored : "absent");
    }
}

} // namespace
} // namespace Orvel
