/*
 * Keeps the player's balances, bonus actions and chain upgrades in three lists and moves them to
 * and from one stored text. Loading replaces the lists with the stored ones, creates the
 * currencies if there are none and then repairs caps; saving writes all three lists together.
 * Adding or consuming currency finds the balance, changes it, raises the event with the values
 * before and after, and last tells the analytics, if set. Pointers and references handed out point
 * into the lists and end when those are cleared or loaded again.
 */
#include "progression/inventory/Inventory.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "progression/inventory/ICurrencyAnalytics.h"
#include "progression/inventory/InventoryExtentions.h"
#include "progression/records/StoredDocument.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace InventoryStore {

constexpr unsigned NEW_MAX_EXPONENT = 306;
// A new inventory gets one currency for each number from 0 up to this one, so it has to name the
// last enumerator.
constexpr int LAST_CURRENCY_TYPE = static_cast<int>(ECurrencyType::GoldToken);

struct StoredInventory {
    std::vector<Currency> currencies;
    std::vector<BonusAction> bonusActions;
    std::vector<ChainUpgradeEntry> chainUpgrades;
};

std::optional<StoredInventory> ReadStoredInventory(std::string_view text) {
    const auto record = Network::InventoryDefinition::Deserialize(text);
    if (!record) {
        return std::nullopt;
    }
    auto currencies = InventoryDefinitionExtention::GetCurrencies(*record);
    // One unreadable currency rejects the whole record, items included, so balances are not loaded
    // in part.
    if (!currencies) {
        return std::nullopt;
    }
    return StoredInventory{std::move(*currencies), InventoryDefinitionExtention::GetBonusActions(*record),
                           InventoryDefinitionExtention::GetChainUpgrades(*record)};
}

} // namespace InventoryStore

const Engine::BigInt& Inventory::NewInventoryMaxAmount() {
    static const Engine::BigInt max = Engine::BigInt::Pow10(InventoryStore::NEW_MAX_EXPONENT);
    return max;
}

void Inventory::LoadLocal() {
    const auto stored = StoredDocument::Load<InventoryStore::StoredInventory>(INVENTORY_DEFINITION_KEY,
                                                                              InventoryStore::ReadStoredInventory);
    // Without a readable stored text the lists keep what they held; they are replaced only
    // together, from the same record.
    if (stored) {
        m_ChainUpgradesData.assign(stored->chainUpgrades.begin(), stored->chainUpgrades.end());
        m_BonusActions.assign(stored->bonusActions.begin(), stored->bonusActions.end());
        m_Currencies.assign(stored->currencies.begin(), stored->currencies.end());
    }
    // Covers a first start as well as a stored text with an empty currency list, which is what
    // ClearAllSavedData writes.
    if (m_Currencies.empty()) {
        CreateNewInventory(NEW_INVENTORY_GOLD);
    }
    ValidateCurrencies();
    Log::Info("Loaded {0} bonuses {1} upgrades {2} currencies", m_BonusActions.size(), m_ChainUpgradesData.size(),
              m_Currencies.size());
}

void Inventory::SaveLocal() const {
    ZarnTools::SaveManager::Get().SaveString(INVENTORY_DEFINITION_KEY, GetInventoryDefinition().ToJson());
}

void Inventory::ClearAllSavedData() {
    m_ChainUpgradesData.clear();
    m_BonusActions.clear();
    m_Currencies.clear();
    // The empty lists must be written before loading, or the old text would be read back. The load
    // then finds no currencies and creates a new inventory with 125 gold, which is held only in
    // memory until the next save.
    SaveLocal();
    LoadLocal();
}

// Appends one entry per type without looking for those already present, so the currency list must
// be empty. Undefined gets a balance too.
void Inventory::CreateNewInventory(const Engine::BigInt& coins) {
    for (int type = 0; type <= InventoryStore::LAST_CURRENCY_TYPE; ++type) {
        const auto currencyType = static_cast<ECurrencyType>(type);
        m_Currencies.emplace_back(currencyType, currencyType == ECurrencyType::Gold ? coins : Engine::BigInt(0),
                                  NewInventoryMaxAmount());
    }
}

void Inventory::ValidateCurrencies() {
    for (Currency& currency : m_Currencies) {
        // A cap of 0 would pull the balance down at the next addition: 50 plus 10 would end at 0.
        if (currency.MaxAmount().Sign() <= 0) {
            currency.SetMaxAmount(NewInventoryMaxAmount());
        }
    }
}

Network::InventoryDefinition Inventory::GetInventoryDefinition() const {
    return InventoryExtention::ToInventoryDefinition(*this);
}

Currency& Inventory::GetCurrency(ECurrencyType type) {
    const auto found = std::find_if(m_Currencies.begin(), m_Currencies.end(),
                                    [type](const Currency& currency) { return currency.CurrencyType() == type; });
    if (found != m_Currencies.end()) {
        return *found;
    }
    // Appending to a deque leaves references to its other elements valid, so a Currency& obtained
    // earlier survives this.
    return m_Currencies.emplace_back(type, 0);
}

void Inventory::AddCurrency(ECurrencyType type, const Engine::BigInt& amount) {
    if (amount.Sign() <= 0) {
        return;
    }
    Currency& currency = GetCurrency(type);
    // A copy is needed, since Amount() returns a reference to the balance that is about to change.
    const Engine::BigInt before = currency.Amount();
    currency.AddCurrency(amount);
    // Read back rather than computed, because the cap may cut the rise: 90 plus 30 with a cap of
    // 100 raises the event with 90 and 100.
    const Engine::BigInt after = currency.Amount();
    OnCurrencyChanged.Invoke(type, before, after);
    LogCurrencyChange(type, after);
}

void Inventory::LogCurrencyChange(ECurrencyType type, const Engine::BigInt& value) {
    if (m_Analytics == nullptr) {
        return;
    }
    switch (type) {
    case ECurrencyType::Gold:
        m_Analytics->LogEarnedGold(value);
        break;
    case ECurrencyType::Battery:
        m_Analytics->LogEarnedCrystal(value);
        break;
    case ECurrencyType::Vellorite:
        m_Analytics->LogResetCurrency(value);
        break;
    // The token kinds and Undefined have no report.
    default:
        break;
    }
}

// When 50 gold is asked from a balance of 30, the event carries 30 and 0, while the spend report
// says 50.
void Inventory::ConsumeCurrency(ECurrencyType type, const Engine::BigInt& amount) {
    Currency& currency = GetCurrency(type);
    const Engine::BigInt before = currency.Amount();
    currency.RemoveCurrency(amount);
    const Engine::BigInt after = currency.Amount();
    OnCurrencyChanged.Invoke(type, before, after);
    if (type == ECurrencyType::Gold) {
        ReportSpentGold(amount);
    }
}

void Inventory::ReportSpentGold(const Engine::BigInt& amount) {
    if (m_Analytics != nullptr) {
        m_Analytics->LogSpentGold(amount.ToInt32Saturated());
    }
}

// Takes the entries in turn and neither refuses nor undoes one, so CanAfford on the same list
// belongs before it.
void Inventory::ConsumeCurrencies(std::span<const Currency> currencies) {
    for (const Currency& currency : currencies) {
        ConsumeCurrency(currency);
    }
}

// Looking up a balance creates it when missing, so even this question may add currencies of 0 to
// the list, and the method cannot be const.
bool Inventory::CanAfford(std::span<const Currency> currencies) {
    return std::all_of(currencies.begin(), currencies.end(),
                       [this](const Currency& currency) { return CanAfford(currency); });
}

BonusAction* Inventory::GetBonusAction(EBonusAction action, GameType /*game*/) {
    for (BonusAction& entry : m_BonusActions) {
        if (entry.Action() == action) {
            return &entry;
        }
    }
    return nullptr;
}

BonusAction* Inventory::GetBonusAction(int id) {
    // The id holds action and game together, so unlike the search by action this finds the entry
    // of one particular game.
    for (BonusAction& entry : m_BonusActions) {
        if (entry.Id == id) {
            return &entry;
        }
    }
    return nullptr;
}

bool Inventory::CanUseAction(EBonusAction action, GameType game) {
    const BonusAction* entry = GetBonusAction(action, game);
    return entry != nullptr && entry->Amount > 0;
}

// CanUseAction is to be asked first, as the count is not checked here. An action without an entry
// changes nothing and raises no event.
void Inventory::UseAction(EBonusAction action, GameType game) {
    BonusAction* entry = GetBonusAction(action, game);
    if (entry != nullptr) {
        --entry->Amount;
        OnBonusActionChanged.Invoke(action, game, entry->Amount);
    }
}

void Inventory::AddBonusAction(EBonusAction action, GameType game, int amount) {
    if (BonusAction* entry = GetBonusAction(action, game)) {
        entry->Amount = amount;
        return;
    }
    BonusAction& added = m_BonusActions.emplace_back();
    // BonusAction takes this id apart again by division and remainder, which works only while the
    // game's number is at least 0 and below ACTION_ID_FACTOR.
    added.Id = static_cast<int>(action) * BonusAction::ACTION_ID_FACTOR + GameId(game);
    added.Amount = amount;
    OnBonusActionChanged.Invoke(action, game, amount);
}

ChainUpgradeEntry* Inventory::GetChainUpgrade(int id) {
    for (ChainUpgradeEntry& entry : m_ChainUpgradesData) {
        if (entry.Id == id) {
            return &entry;
        }
    }
    return nullptr;
}

void Inventory::AddChainUpgrade(int id, bool equipped, int amount) {
    ChainUpgradeEntry* entry = GetChainUpgrade(id);
    if (entry == nullptr) {
        entry = &m_ChainUpgradesData.emplace_back();
        entry->Id = id;
    }
    // An entry that exists is overwritten, not added to: 2 followed by 5 leaves 5. Both values are
    // set before the event, whose listeners get a pointer to the entry.
    entry->Equipped = equipped;
    entry->Amount = amount;
    OnChainUpgradesChanged.Invoke(entry, 0, amount);
}

void Inventory::LoadItemDefinitions(const Network::UserItemsDefinition& items, bool overrideLocal) {
    if (overrideLocal) {
        m_BonusActions.clear();
        m_ChainUpgradesData.clear();
    }
    // An override without an item list therefore leaves both lists empty.
    if (!items.Items) {
        return;
    }
    for (const Network::ItemDefinition& item : *items.Items) {
        const EItemType kind = InventoryItem::GetItemType(item.Uid);
        if (kind == EItemType::Unknown) {
            continue;
        }
        // The two searches return pointers to different classes, so both are cast to the common
        // base to share the update below.
        InventoryItem* present = kind == EItemType::ChainUpgrade
                                     ? static_cast<InventoryItem*>(GetChainUpgrade(item.Uid))
                                     : static_cast<InventoryItem*>(GetBonusAction(item.Uid));
        if (present != nullptr) {
            // An override has just cleared both lists, so an entry found then comes from these
            // same items and the last of several equal ids wins. Without an override the local
            // entry, or the first of equal ids, stays.
            if (overrideLocal) {
                present->Amount = item.Amount;
                present->Equipped = item.Equipped;
            }
        } else if (kind == EItemType::ChainUpgrade) {
            m_ChainUpgradesData.emplace_back(item);
        } else {
            m_BonusActions.emplace_back(item);
        }
    }
}

void Inventory::PerformGameReset() {
    m_BonusActions.clear();
    OnBonusActionChanged.Invoke(EBonusAction::None, GameType::OrvelStandard, 0);
    OnBonusActionChanged.Invoke(EBonusAction::None, GameType::OrvelTimeChallenge, 0);
    OnChainUpgradesChanged.Invoke(nullptr, 0, 0);
    // Emptying and refilling through the usual methods raises their events and reports: 300 gold
    // goes from 300 to 0, then from 0 to 125. The lifetime amount is kept and grows by 125.
    ConsumeCurrency(ECurrencyType::Gold, GetCurrencyAmount(ECurrencyType::Gold));
    AddCurrency(ECurrencyType::Gold, NEW_INVENTORY_GOLD);
    // Saved before loading, since the load would otherwise bring back the old gold and the bonus
    // actions just cleared.
    SaveLocal();
    LoadLocal();
}

} // namespace Orvel
