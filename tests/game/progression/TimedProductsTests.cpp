/*
 * Checks when the daily gift is available, how long it is held back and what is stored about it. A
 * test starts a wrapper, collects the gift, moves the world's clock and asks again; a second
 * `Start` acts as a restart that reads the store. `world` is declared before `wrapper`, so it
 * outlives it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ProgressionTestWorld.h"
#include "progression/records/RecordDate.h"
#include "progression/time/GameClock.h"
#include "progression/timed/InAppPurchaseWrapper.h"

namespace Orvel {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using ZarnTools::InAppPurchaseWrapper;

/// A zone other than UTC for the length of a test, by a POSIX rule that needs no zone database.
struct ZoneForTest {
    explicit ZoneForTest(const char* rule) {
        const char* previous = std::getenv("TZ");
        // Copies the old value, because the pointer from `getenv` may not survive the `setenv`
        // below.
        m_Previous = previous ? std::optional<std::string>(previous) : std::nullopt;
        setenv("TZ", rule, 1);
        tzset();
    }
    // An unset TZ differs from an empty one, so a variable that was absent is removed again.
    // `tzset` makes the C library take up the change.
    ~ZoneForTest() {
        if (m_Previous) {
            setenv("TZ", m_Previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    std::optional<std::string> m_Previous;
};

class DailyGoldTest : public ::testing::Test {
protected:
    void Start() {
        wrapper = std::make_unique<InAppPurchaseWrapper>();
        wrapper->Initialize();
    }
    // Dereferences the lookup, so it needs a started wrapper that has the product.
    ZarnTools::InAppProduct& Gold() { return *wrapper->GetTimedProduct(InAppPurchaseWrapper::Product_Daily_Gold); }

    ProgressionTesting::World world;
    std::unique_ptr<InAppPurchaseWrapper> wrapper;
};

TEST_F(DailyGoldTest, FirstStartIsAvailableAndStoresOneDayOfCooldown) {
    Start();
    EXPECT_TRUE(Gold().IsAvailable());
    wrapper->SaveLocal();
    // Before the first collection the available date is the earliest moment, so the gift is ready
    // at once. The product's name is stored under `total_score`.
    EXPECT_EQ(world.Stored(InAppPurchaseWrapper::INAPP_PURCHASE_SAVE_KEY),
              R"({"products":[{"expiration_date":"9999-12-31T23:59:59.9999999Z","available_date":)"
              R"("0001-01-01T00:00:00Z","total_score":"daily_gold","AvailabilityCooldown":"1.00:00:00"}]})");
}

TEST_F(DailyGoldTest, OneGiftPer24HoursAcrossMidnightInAnyZone) {
    // In a POSIX rule the number counts hours west of UTC, so 3 means UTC-3. Clearing the clock's
    // own offset lets the process zone decide.
    ZoneForTest zone("<-03>3");
    world.clock.SetUtcOffset(std::nullopt);
    ASSERT_EQ(GameClock().LocalOffset(GameClock().UtcNow()), TimeSpan::FromHours(-3));
    // The third row crosses midnight in UTC, from 23:59 to 00:01. The fourth crosses it locally,
    // from 23:30 to 00:30.
    const struct {
        DateTime collected;
        TimeSpan later;
        bool available;
    } cases[] = {
        {DateTime::FromParts(2026, 3, 10, 10), TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1), false},
        {DateTime::FromParts(2026, 3, 10, 10), TimeSpan::FromHours(24), true},
        // Midnight, UTC and local alike, is no new day for the gift.
        {DateTime::FromParts(2026, 3, 10, 23, 59), TimeSpan::FromMinutes(2), false},
        {DateTime::FromParts(2026, 3, 11, 2, 30), TimeSpan::FromHours(1), false},
    };
    for (const auto& c : cases) {
        Start();
        world.SetNow(c.collected);
        wrapper->CollectTimedProduct(InAppPurchaseWrapper::Product_Daily_Gold);
        // Restarts, so the cooldown has to come from the store.
        Start();
        world.Pass(c.later);
        EXPECT_EQ(Gold().IsAvailable(), c.available) << RecordDate::ToText(c.collected);
        if (!c.available) {
            EXPECT_EQ(Gold().GetRemainingTimeToAvaliable(), TimeSpan::FromHours(24) - c.later);
        }
    }
}

TEST_F(DailyGoldTest, AClockSetBackOrAheadNeverHoldsTheGiftLongerThanItsCooldown) {
    Start();
    wrapper->CollectTimedProduct(InAppPurchaseWrapper::Product_Daily_Gold);
    // The stored date now lies 401 days ahead, but the wait is cut to a single cooldown, so 24
    // more hours are enough.
    world.Pass(TimeSpan::FromDays(-400));
    EXPECT_EQ(Gold().GetRemainingTimeToAvaliable(), TimeSpan::FromHours(24));
    world.Pass(TimeSpan::FromHours(24));
    EXPECT_TRUE(Gold().IsAvailable());
    world.Pass(TimeSpan::FromDays(4000));
    EXPECT_TRUE(Gold().IsAvailable());
}

TEST_F(DailyGoldTest, AStoredProductKeepsItsOwnCooldownAndALostOneComesBack) {
    world.store.SetString(InAppPurchaseWrapper::INAPP_PURCHASE_SAVE_KEY,
                          R"({"products":[{"total_score":"daily_gold","AvailabilityCooldown":"02:00:00"}]})");
    // The stored two hours win over the default day.
    Start();
    wrapper->CollectTimedProduct(InAppPurchaseWrapper::Product_Daily_Gold);
    EXPECT_EQ(Gold().GetRemainingTimeToAvaliable(), TimeSpan::FromHours(2));
    wrapper->CollectTimedProduct("unknown");

    // A list without the gift gets it back at the start, ready to collect.
    world.store.SetString(InAppPurchaseWrapper::INAPP_PURCHASE_SAVE_KEY, R"({"products":[]})");
    Start();
    ASSERT_NE(wrapper->GetTimedProduct(InAppPurchaseWrapper::Product_Daily_Gold), nullptr);
    EXPECT_TRUE(Gold().IsAvailable());

    // This is nearly the longest span that 64 bits of 100-nanosecond ticks can hold, over 29000
    // years. Added to the present it would pass the year 9999, so the date stops at the last
    // moment.
    world.store.SetString(InAppPurchaseWrapper::INAPP_PURCHASE_SAVE_KEY,
                          R"({"products":[{"total_score":"daily_gold","AvailabilityCooldown":"10675199.02:48:05"}]})");
    Start();
    wrapper->CollectTimedProduct(InAppPurchaseWrapper::Product_Daily_Gold);
    EXPECT_EQ(Gold().AvailableTime(), RecordDate::MaxValue()) << "the longest cooldown ends at the last moment";
}

} // namespace
} // namespace Orvel
