/*
 * Checks the currency balances, item lists and stored form of an inventory, and the icon levels
 * picked for currency amounts. The fixture attaches an analytics recorder and a change listener,
 * so one add or consume call can be judged by its balance, its change events and its report lines.
 * Tests that need saved data write JSON under the inventory key before LoadLocal, since the load
 * decides which currencies and items exist.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProgressionTestWorld.h"
#include "platform/log/Log.h"
#include "progression/inventory/CurrencyEconomy.h"
#include "progression/inventory/ICurrencyAnalytics.h"
#include "progression/inventory/Inventory.h"
#include "progression/records/InventoryDefinition.h"

namespace Orvel {
namespace {

using Engine::BigInt;

// Turns each analytics call into a line of text, so one comparison checks which call was made, its
// number and the order. Earnings carry the new balance, while spending carries an amount.
struct CurrencyReports final : ICurrencyAnalytics {
    void LogEarnedGold(const BigInt& balance) override { lines.push_back("gold " + balance.ToString()); }
    void LogEarnedCrystal(const BigInt& balance) override { lines.push_back("crystal " + balance.ToString()); }
    void LogResetCurrency(const BigInt& balance) override { lines.push_back("reset " + balance.ToString()); }
    void LogSpentGold(int amount) override { lines.push_back("spent " + std::to_string(amount)); }
    std::vector<std::string> lines;
};

// The defaulted comparison covers the three fields, which lets a test compare a whole list of
// changes at once.
struct Change {
    ECurrencyType type;
    BigInt before;
    BigInt after;
    bool operator==(const Change&) const = default;
};

// The inventory is built before reports and changes and destroyed after them, so nothing may
// change a currency during teardown: the listener and the analytics pointer would then reach
// destroyed members.
class InventoryTest : public ::testing::Test {
protected:
    InventoryTest() {
        inventory.SetCurrencyAnalytics(&reports);
        inventory.OnCurrencyChanged.AddListener(ZarnTools::Callback<ECurrencyType, BigInt, BigInt>::Lambda(
            this, [this](ECurrencyType type, const BigInt& before, const BigInt& after) {
                changes.push_back({type, before, after});
            }));
    }

    ProgressionTesting::World world;
    Inventory inventory;
    CurrencyReports reports;
    std::vector<Change> changes;
};

TEST_F(InventoryTest, FirstStartHasEveryCurrencyInTypeOrderWith125Gold) {
    inventory.LoadLocal();
    ASSERT_EQ(inventory.Currencies().size(), 7u);
    // The index doubles as the enum value, so this fails if the list is out of type order or has a
    // gap.
    for (int type = 0; type < 7; ++type) {
        const Currency& currency = inventory.Currencies()[static_cast<std::size_t>(type)];
        EXPECT_EQ(static_cast<int>(currency.CurrencyType()), type);
        EXPECT_EQ(currency.MaxAmount(), BigInt::Pow10(306));
    }
    EXPECT_EQ(inventory.GetCurrencyAmount(ECurrencyType::Gold), 125);
    EXPECT_EQ(inventory.GetCurrencyLifetimeAmount(ECurrencyType::Gold), 125);
    // The 125 starting gold counts towards the lifetime amount but is not announced as a change.
    EXPECT_TRUE(changes.empty());
}

TEST_F(InventoryTest, AddingCapsTheBalanceButNotTheLifetimeAndReportsTheNewBalance) {
    inventory.LoadLocal();
    inventory.SetCurrencyMaxAmount(ECurrencyType::Gold, 200);
    // 125 + 100 = 225: the balance stops at the cap of 200, while the lifetime amount takes the
    // full 225.
    inventory.AddCurrency(ECurrencyType::Gold, 100);
    EXPECT_EQ(inventory.GetCurrencyAmount(ECurrencyType::Gold), 200);
    EXPECT_EQ(inventory.GetCurrencyLifetimeAmount(ECurrencyType::Gold), 225);
    // Zero and negative amounts are ignored, leaving neither a change nor a report.
    inventory.AddCurrency(ECurrencyType::Gold, 0);
    inventory.AddCurrency(ECurrencyType::Gold, -5);
    inventory.AddCurrency(ECurrencyType::Battery, 3);
    inventory.AddCurrency(ECurrencyType::Vellorite, 2);
    // A bronze token raises a change event but has no analytics call, hence four changes and only
    // three report lines.
    inventory.AddCurrency(ECurrencyType::BronzeToken, 1);
    EXPECT_EQ(changes, (std::vector<Change>{{ECurrencyType::Gold, 125, 200},
                                            {ECurrencyType::Battery, 0, 3},
                                            {ECurrencyType::Vellorite, 0, 2},
                                            {ECurrencyType::BronzeToken, 0, 1}}));
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"gold 200", "crystal 3", "reset 2"}));
}

TEST_F(InventoryTest, ConsumingStopsAtZeroAndReportsTheAmountAskedSaturatedTo32Bits) {
    inventory.LoadLocal();
    inventory.ConsumeCurrency(ECurrencyType::Gold, 25);
    // 10^30 is more than the balance of 100, so the balance ends at 0. It also does not fit in an
    // int, so the report shows 2147483647.
    inventory.ConsumeCurrency(ECurrencyType::Gold, BigInt::Pow10(30));
    // Nothing is left to spend, yet the change 0 to 0 is raised and the 5 asked for is reported.
    inventory.ConsumeCurrency(ECurrencyType::Gold, 5);
    inventory.ConsumeCurrency(ECurrencyType::Battery, 1);
    EXPECT_EQ(changes, (std::vector<Change>{{ECurrencyType::Gold, 125, 100},
                                            {ECurrencyType::Gold, 100, 0},
                                            {ECurrencyType::Gold, 0, 0},
                                            {ECurrencyType::Battery, 0, 0}}));
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"spent 25", "spent 2147483647", "spent 5"}));
    EXPECT_EQ(inventory.GetCurrencyLifetimeAmount(ECurrencyType::Gold), 125) << "spending keeps the lifetime";
}

TEST_F(InventoryTest, AffordingAndCurrenciesMadeOnDemand) {
    // Only gold is stored, without a lifetime amount and with a cap of 0, so the load has to fill
    // in both.
    world.store.SetString(Inventory::INVENTORY_DEFINITION_KEY,
                          R"({"currenciesDef":{"currencies":[{"uid":1,"amount":"50","max_amount":"0"}]}})");
    inventory.LoadLocal();
    EXPECT_EQ(inventory.GetCurrencyLifetimeAmount(ECurrencyType::Gold), 50) << "absent lifetime: the balance";
    EXPECT_EQ(inventory.GetCurrencyMaxAmount(ECurrencyType::Gold), BigInt::Pow10(306)) << "a cap of 0 is repaired";
    // Asking for a currency that is not held creates it with amount 0. This call has to come
    // before the size check, which counts it as the second currency; its cap is 10^100, not the
    // 10^306 of a first start.
    EXPECT_EQ(inventory.GetCurrencyAmount(ECurrencyType::BronzeToken), 0);
    ASSERT_EQ(inventory.Currencies().size(), 2u);
    EXPECT_EQ(inventory.Currencies().back().MaxAmount(), BigInt::Pow10(100));
    const std::vector<Currency> prices = {{ECurrencyType::Gold, 50}, {ECurrencyType::Battery, 1}};
    // A price equal to the balance is affordable: 50 against 50. Adding one battery that the
    // inventory lacks fails the whole list, and an empty list can be afforded.
    EXPECT_TRUE(inventory.CanAfford(std::span(prices).first(1)));
    EXPECT_FALSE(inventory.CanAfford(prices));
    EXPECT_TRUE(inventory.CanAfford(std::span<const Currency>()));
}

TEST_F(InventoryTest, ItemsOfTheWrongKindAreDroppedAndEveryPartIsWritten) {
    // Of the bonus actions only uid 21 is kept, while 1001 and -4 are dropped; of the chain
    // upgrades 1000 is kept and 5 is dropped.
    world.store.SetString(Inventory::INVENTORY_DEFINITION_KEY,
                          R"({"currenciesDef":{"currencies":[]},)"
                          R"("bonusActions":{"items":[{"uid":21,"equipped":false,"amount":3},)"
                          R"({"uid":1001,"equipped":true,"amount":1},{"uid":-4,"equipped":false,"amount":1}]},)"
                          R"("chainUpgrades":{"items":[{"uid":5,"equipped":true,"amount":1},)"
                          R"({"uid":1000,"equipped":true,"amount":2}]}})");
    inventory.LoadLocal();
    ASSERT_EQ(inventory.BonusActions().size(), 1u);
    EXPECT_EQ(inventory.BonusActions()[0].Action(), EBonusAction::ActionB);
    EXPECT_EQ(inventory.BonusActions()[0].Game(), GameType::OrvelStandard);
    ASSERT_EQ(inventory.ChainUpgradesData().size(), 1u);
    EXPECT_EQ(inventory.ChainUpgradesData()[0].Id, 1000);
    EXPECT_EQ(inventory.GetCurrencyAmount(ECurrencyType::Gold), 125) << "no currencies: a new inventory";
    // The held action belongs to the standard game, yet it can be used when asked for the hard
    // one.
    EXPECT_TRUE(inventory.CanUseAction(EBonusAction::ActionB, GameType::Hard)) << "the game takes no part";

    inventory.ClearAllSavedData();
    // Memory and store differ here: the inventory already holds 125 gold again, while the text
    // lists no currencies. Loading an empty list also gives 125, as the start of this test shows.
    EXPECT_EQ(world.Stored(Inventory::INVENTORY_DEFINITION_KEY),
              R"({"currenciesDef":{"currencies":[]},"bonusActions":{"items":[]},"chainUpgrades":{"items":[]}})")
        << "a cleared inventory is stored with three empty arrays until the next save";
    EXPECT_EQ(inventory.GetCurrencyAmount(ECurrencyType::Gold), 125);
    EXPECT_TRUE(inventory.BonusActions().empty());
    EXPECT_TRUE(changes.empty());
}

TEST(CurrencyEconomy, IconLevelsByThreshold) {
    // Steps depend on the currency: 5 batteries give level 2, but 5 vellorite give 0. Gold moves
    // from level 0 to 1 between 10 and 11, and drops from 4 back to 0 at 100000. 10^50 exceeds 64
    // bits, so the amount must not be narrowed before it is compared.
    const struct {
        ECurrencyType type;
        BigInt amount;
        int level;
    } cases[] = {
        {ECurrencyType::Gold, 10, 0},     {ECurrencyType::Gold, 11, 1},
        {ECurrencyType::Gold, 100, 3},    {ECurrencyType::Gold, 99999, 4},
        {ECurrencyType::Gold, 100000, 0}, {ECurrencyType::Battery, 5, 2},
        {ECurrencyType::Vellorite, 5, 0}, {ECurrencyType::Gold, BigInt::Pow10(50), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrencyEconomy::GetCurrencyLevel(c.type, c.amount), c.level) << c.amount;
    }
}

} // namespace
} // namespace Orvel
