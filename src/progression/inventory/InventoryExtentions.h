#pragma once

#include <optional>
#include <vector>

#include "progression/inventory/Currency.h"
#include "progression/inventory/InventoryItem.h"
#include "progression/records/InventoryDefinition.h"

namespace Orvel {

class Inventory;

/// The inventory in its stored form: all three parts present, items and currencies in list order.
struct InventoryExtention {
    static Network::InventoryDefinition ToInventoryDefinition(const Inventory& inventory);
};

struct CurrencyExtention {
    static Network::CurrencyDefinition ToCurrencyDefinition(const Currency& currency);
};

/// The stored currencies; nothing when any entry's numbers cannot be read (see `Currency::FromDefinition`).
struct CurrenciesDefinitionExtention {
    static std::optional<std::vector<Currency>>
    ToCurrencies(const std::optional<Network::CurrenciesDefinition>& definition);
};

/// Only items of the list's own kind are kept; the others, and negative ids, are dropped.
struct UserItemsDefinitionExtention {
    static std::vector<BonusAction> ToBonusActions(const std::optional<Network::UserItemsDefinition>& definition);
    static std::vector<ChainUpgradeEntry>
    ToChainUpgrades(const std::optional<Network::UserItemsDefinition>& definition);
};

struct InventoryDefinitionExtention {
    static std::optional<std::vector<Currency>> GetCurrencies(const Network::InventoryDefinition& definition) {
        return CurrenciesDefinitionExtention::ToCurrencies(definition.CurrenciesDefinition);
    }
    static std::vector<BonusAction> GetBonusActions(const Network::InventoryDefinition& definition) {
        return UserItemsDefinitionExtention::ToBonusActions(definition.BonusActionsDefiniton);
    }
    static std::vector<ChainUpgradeEntry> GetChainUpgrades(const Network::InventoryDefinition& definition) {
        return UserItemsDefinitionExtention::ToChainUpgrades(definition.ChainUpgradesDefinition);
    }
};

} // namespace Orvel
