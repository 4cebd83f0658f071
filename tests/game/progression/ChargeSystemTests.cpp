/*
 * Checks the stored counts of hints and skips and the daily gift of hints. The fixture replaces
 * the gift roll and the returning-player test with its own functions, and records both events in
 * lists. Raising the state event with GAME_STATE_ID is what makes ChargeSystem consider a gift,
 * which depends on the stored date and the clock's UTC day. Counts are read from the store
 * whenever they are asked for, so a test can change the stored text between two calls.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/progression/ProgressionTesting.h"
#include "platform/log/Log.h"
#include "progression/charges/ChargeSystem.h"

namespace Orvel {
namespace {

class ChargeSystemTest : public ProgressionTesting::StoreTest {
protected:
    ChargeSystemTest() {
        // The function reads the flag at each call, so a test can turn a new player into a
        // returning one halfway through.
        charges.SetReturnedTest([this] { return returned; });
        // A fixed roll makes the counts exact: starting from 1, one gift gives 3 hints and two
        // give 5.
        charges.SetGiftRoll([] { return 2; });
        charges.OnDailyGiftGranted.AddListener(
            ZarnTools::Callback<int, ETipType>::Lambda(this, [this](int hints, ETipType) { gifts.push_back(hints); }));
        charges.OnChargesChanged.AddListener(
            ZarnTools::Callback<int>::Lambda(this, [this](int count) { changes.push_back(count); }));
        charges.Initialize(&stateChanged);
    }

    void EnterGame() { stateChanged.Invoke(ChargeSystem::GAME_STATE_ID); }

    // Declared before charges, which keeps its address after Initialize, so the event is destroyed
    // last.
    ZarnTools::Event<int> stateChanged;
    ChargeSystem charges{&clock};
    bool returned = true;
    std::vector<int> gifts;
    std::vector<int> changes;
};

TEST_F(ChargeSystemTest, StoredCountsReadAsTheyShould) {
    // Numbers beyond the range of int stop at its limits, and a negative count is kept as it
    // stands.
    const std::pair<const char*, int> cases[] = {
        {"", 1},
        {"5", 5},
        {"0", 0},
        {"-2", -2},
        {"99999999999999999999", std::numeric_limits<int>::max()},
        {"-99999999999999999999", std::numeric_limits<int>::min()},
    };
    for (const auto& [text, count] : cases) {
        store.SetString("hints_amount", text);
        EXPECT_EQ(charges.Hints(), count) << text;
    }
    EXPECT_EQ(charges.SkipLevelAmount(), 1);
}

TEST_F(ChargeSystemTest, UnreadableCountsAreSetAsideOnceAndReadAsOne) {
    // The reader accepts only digits with an optional minus sign: a leading space, a plus sign or
    // a fraction makes the text unreadable.
    for (const char* text : {"abc", " 3", "3.5", "+4", "{\"n\":1}", "null"}) {
        SCOPED_TRACE(text);
        store.SetString("skips_amount", text);
        store.SetString("hints_amount", "7");
        Log::Capture log;
        EXPECT_EQ(charges.SkipLevelAmount(), 1);
        // The first read has already set the bad text aside, so the second finds nothing to report
        // and the error count stays at one.
        EXPECT_EQ(charges.SkipLevelAmount(), 1);
        EXPECT_EQ(log.Count(Log::Level::Error), 1);
        EXPECT_EQ(SetAside("skips_amount"), text);
        EXPECT_EQ(charges.Hints(), 7);
    }
}

TEST_F(ChargeSystemTest, AddConsumeAndAfford) {
    // A count that was never stored reads as 1, so adding 3 stores 4.
    charges.AddCharges(ETipType::Hint, 3);
    EXPECT_EQ(Stored("hints_amount"), "4");
    EXPECT_TRUE(charges.CanAffordCharges(ETipType::Hint, 4));
    EXPECT_FALSE(charges.CanAffordCharges(ETipType::Hint, 5));
    // ConsumeCharges does not look at the balance: 1 minus 2 is stored as -1. A caller that wants
    // to avoid this has to ask CanAffordCharges first.
    charges.ConsumeCharges(ETipType::SkipLevel, 2);
    EXPECT_EQ(Stored("skips_amount"), "-1");
    // None has no count behind it: these calls raise no event, which is why changes holds only two
    // entries, and even a price of 0 can't be paid.
    charges.ConsumeCharges(ETipType::None, 1);
    charges.AddCharges(ETipType::None, 1);
    EXPECT_FALSE(charges.CanAffordCharges(ETipType::None, 0));
    EXPECT_EQ(changes, (std::vector<int>{4, -1}));
    store.SetString("hints_amount", std::to_string(std::numeric_limits<int>::max()));
    // The sum stops at the largest int instead of wrapping round to a negative count.
    charges.AddCharges(ETipType::Hint, 5);
    EXPECT_EQ(charges.Hints(), std::numeric_limits<int>::max());

    charges.ClearAllSavedData();
    EXPECT_EQ(charges.Hints(), 1);
    EXPECT_EQ(charges.SkipLevelAmount(), 1);
}

TEST_F(ChargeSystemTest, OneGiftPerUtcDayForAReturningPlayer) {
    At(2025, 3, 10, 23, 30);
    // In this zone it is already 04:30 on 11 March, yet the stored date must be 10 March.
    SetZoneHours(5);
    returned = false;
    EnterGame();
    EXPECT_TRUE(gifts.empty());
    // A player who gets no gift leaves no date behind, so the same day's gift is still open once
    // returned becomes true.
    EXPECT_EQ(Stored("charges_dateTime"), "<absent>");

    returned = true;
    stateChanged.Invoke(2);
    EXPECT_TRUE(gifts.empty());
    EnterGame();
    EnterGame();
    EXPECT_EQ(gifts, std::vector<int>{2});
    EXPECT_EQ(charges.Hints(), 3);
    EXPECT_EQ(Stored("charges_dateTime"), "03/10/2025");

    // Local midnight (19:00 UTC) changes nothing; UTC midnight brings the next gift.
    AdvanceHours(0.49);
    EnterGame();
    EXPECT_EQ(gifts.size(), 1u);
    AdvanceHours(0.02);
    EnterGame();
    EnterGame();
    EXPECT_EQ(gifts.size(), 2u);
    EXPECT_EQ(Stored("charges_dateTime"), "03/11/2025");
    EXPECT_EQ(charges.Hints(), 5);
}

TEST_F(ChargeSystemTest, GiftGoesByTheDayOfTheYearAlone) {
    struct Case {
        const char* stored;
        int year, month, day;
        bool gift;
    };
    // Only the day's number within the year is compared. 15 January is day 15 in both 2024 and
    // 2025, so no gift comes, while 9 and 10 March 2025 are days 68 and 69.
    const Case cases[] = {
        {nullptr, 2026, 1, 1, false}, // no date reads as 1 January 2000
        {nullptr, 2026, 1, 2, true},
        {"01/15/2024", 2025, 1, 15, false}, // a year earlier, same day of the year
        {"03/09/2025", 2025, 3, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        gifts.clear();
        if (c.stored != nullptr) {
            store.SetString("charges_dateTime", c.stored);
        } else {
            store.DeleteKey("charges_dateTime");
        }
        At(c.year, c.month, c.day, 12, 0);
        EnterGame();
        EXPECT_EQ(gifts.size(), c.gift ? 1u : 0u);
    }
}

TEST_F(ChargeSystemTest, UnreadableGiftDateIsSetAsideAndTheDayRewritten) {
    for (const char* text : {"2025-03-09", "13/01/2025", "02/30/2025", "3/9/2025", "03/09/2025 10:00", "\"x\""}) {
        SCOPED_TRACE(text);
        store.SetString("charges_dateTime", text);
        store.SetString("skips_amount", "2");
        gifts.clear();
        At(2025, 3, 10, 8, 0);
        Log::Capture log;
        EnterGame();
        // An unreadable date counts as no date, which reads as 1 January, so 10 March brings a
        // gift. Today's date then replaces the bad text, which lives on only in the copy set
        // aside.
        EXPECT_EQ(gifts.size(), 1u);
        EXPECT_EQ(log.Count(Log::Level::Error), 1);
        EXPECT_EQ(SetAside("charges_dateTime"), text);
        EXPECT_EQ(Stored("charges_dateTime"), "03/10/2025");
        EXPECT_EQ(Stored("skips_amount"), "2");
    }
}

TEST_F(ChargeSystemTest, UninitializeDropsCountListenersButKeepsTheStateListener) {
    charges.UnInitialize();
    At(2025, 3, 10, 8, 0);
    EnterGame();
    // The gift still adds hints and reaches its own listener, so the empty list of changes shows
    // that only the count listeners were dropped.
    EXPECT_EQ(gifts.size(), 1u);
    EXPECT_TRUE(changes.empty());
}

} // namespace
} // namespace Orvel
