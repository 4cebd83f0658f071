#pragma once

#include <deque>
#include <span>
#include <string_view>
#include <vector>

#include "engine/values/BigInt.h"
#include "progression/inventory/Currency.h"
#include "progression/inventory/InventoryItem.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class ICurrencyAnalytics;

namespace Network {
struct InventoryDefinition;
struct UserItemsDefinition;
} // namespace Network

/// Everything the player owns that can be counted: one balance per currency, bonus actions and chain upgrades.
/// Adding and spending change only this object; it is written at the app's save points and after a reward.
class Inventory {
public:
    static constexpr std::string_view INVENTORY_DEFINITION_KEY = "InventoryDefinition";
    static constexpr int NEW_INVENTORY_GOLD = 125;

    /// Action, game, new amount.
    ZarnTools::Event<EBonusAction, GameType, int> OnBonusActionChanged;
    /// The entry (null after a game reset), 0, the new amount.
    ZarnTools::Event<const ChainUpgradeEntry*, int, int> OnChainUpgradesChanged;
    /// Type, balance before, balance after.
    ZarnTools::Event<ECurrencyType, Engine::BigInt, Engine::BigInt> OnCurrencyChanged;

    /// The cap of every currency of a new inventory, and the repair of a cap of 0 or less: 10^306.
    static const Engine::BigInt& NewInventoryMaxAmount();

    /// Where rises and spending of balances are reported; none by default.
    void SetCurrencyAnalytics(ICurrencyAnalytics* analytics) { m_Analytics = analytics; }

    void Initialize() { LoadLocal(); }
    void Uninitialize() { SaveLocal(); }
    void LoadLocal();
    void SaveLocal() const;
    /// Forgets everything and starts again with a new inventory; no event is raised.
    void ClearAllSavedData();
    void CreateNewInventory(const Engine::BigInt& coins);
    void ValidateCurrencies();
    Network::InventoryDefinition GetInventoryDefinition() const;

    // Currencies
    /// Creates a missing currency with 0 and the default cap, so it never fails.
    Currency& GetCurrency(ECurrencyType type);
    /// Nothing happens unless the amount is above 0.
    void AddCurrency(ECurrencyType type, const Engine::BigInt& amount);
    void AddCurrency(const Currency& currency) { AddCurrency(currency.CurrencyType(), currency.Amount()); }
    void LogCurrencyChange(ECurrencyType type, const Engine::BigInt& value);
    /// Takes no more than the balance, without asking whether it is affordable; the event and the spend report
    /// carry the amount asked for.
    void ConsumeCurrency(ECurrencyType type, const Engine::BigInt& amount);
    void ConsumeCurrency(const Currency& currency) { ConsumeCurrency(currency.CurrencyType(), currency.Amount()); }
    void ConsumeCurrencies(std::span<const Currency> currencies);
    bool CanAfford(ECurrencyType type, const Engine::BigInt& amount) { return GetCurrency(type).CanAfford(amount); }
    bool CanAfford(const Currency& currency) { return CanAfford(currency.CurrencyType(), currency.Amount()); }
    /// True when every entry is affordable, so for none.
    bool CanAfford(std::span<const Currency> currencies);
    Engine::BigInt GetCurrencyAmount(ECurrencyType type) { return GetCurrency(type).Amount(); }
    Engine::BigInt GetCurrencyLifetimeAmount(ECurrencyType type) { return GetCurrency(type).LifetimeAmount(); }
    Engine::BigInt GetCurrencyMaxAmount(ECurrencyType type) { return GetCurrency(type).MaxAmount(); }
    void SetCurrencyMaxAmount(ECurrencyType type, Engine::BigInt max) {
        GetCurrency(type).SetMaxAmount(std::move(max));
    }

    const std::deque<Currency>& Currencies() const { return m_Currencies; }
    const std::deque<BonusAction>& BonusActions() const { return m_BonusActions; }
    const std::deque<ChainUpgradeEntry>& ChainUpgradesData() const { return m_ChainUpgradesData; }

    // Bonus actions and chain upgrades: stored with the inventory; nothing in play grants, spends or shows them.
    /// The first whose action matches; the game takes no part in the match.
    BonusAction* GetBonusAction(EBonusAction action, GameType game);
    BonusAction* GetBonusAction(int id);
    bool CanUseAction(EBonusAction action, GameType game);
    void UseAction(EBonusAction action, GameType game);
    void AddBonusAction(const BonusAction& bonusAction) {
        AddBonusAction(bonusAction.Action(), bonusAction.Game(), bonusAction.Amount);
    }
    void AddBonusAction(EBonusAction action, GameType game, int amount);
    ChainUpgradeEntry* GetChainUpgrade(int id);
    bool CanEquipChainUpgrade(int id) { return GetChainUpgrade(id) != nullptr; }
    void AddChainUpgrade(const ChainUpgradeEntry& entry) { AddChainUpgrade(entry.Id, entry.Equipped, entry.Amount); }
    void AddChainUpgrade(int id, bool equipped, int amount);
    const std::deque<ChainUpgradeEntry>& GetChainUpgradesList() const { return m_ChainUpgradesData; }
    int GetGameCreditBonuses() const { return static_cast<int>(m_ChainUpgradesData.size()); }
    void LoadItemDefinitions(const Network::UserItemsDefinition& items, bool overrideLocal);
    void PerformGameReset();

private:
    void ReportSpentGold(const Engine::BigInt& amount);

    std::deque<Currency> m_Currencies;
    std::deque<BonusAction> m_BonusActions;
    std::deque<ChainUpgradeEntry> m_ChainUpgradesData;
    ICurrencyAnalytics* m_Analytics = nullptr;
};

} // namespace Orvel
