/*
 * Converts between the live inventory and the records that are stored. Saving copies every item
 * and currency into a record; loading builds new values from one, telling the kind of an item by
 * its id. Bad input is met in two ways: an item of the wrong kind is skipped, while an unreadable
 * currency fails the whole list.
 */
#include "progression/inventory/InventoryExtentions.h"

#include "progression/inventory/Inventory.h"

namespace Orvel {

Network::InventoryDefinition InventoryExtention::ToInventoryDefinition(const Inventory& inventory) {
    Network::InventoryDefinition definition;
    // Both the part and its list are optional, and the two emplace calls make them exist, so an
    // inventory without items is recorded with empty lists and not with missing ones.
    auto& bonusItems = definition.BonusActionsDefiniton.emplace().Items.emplace();
    for (const BonusAction& action : inventory.BonusActions()) {
        bonusItems.push_back(action.ToItemDefinition());
    }
    auto& chainItems = definition.ChainUpgradesDefinition.emplace().Items.emplace();
    for (const ChainUpgradeEntry& entry : inventory.ChainUpgradesData()) {
        chainItems.push_back(entry.ToItemDefinition());
    }
    auto& currencies = definition.CurrenciesDefinition.emplace().Currencies.emplace();
    for (const Currency& currency : inventory.Currencies()) {
        currencies.push_back(CurrencyExtention::ToCurrencyDefinition(currency));
    }
    return definition;
}

Network::CurrencyDefinition CurrencyExtention::ToCurrencyDefinition(const Currency& currency) {
    Network::CurrencyDefinition definition;
    definition.Uid = static_cast<int>(currency.CurrencyType());
    // The numbers are kept as texts because a cap can be 10^306, far beyond the built-in integer
    // types.
    definition.Amount = currency.Amount().ToString();
    definition.LifetimeAmount = currency.LifetimeAmount().ToString();
    definition.MaxAmount = currency.MaxAmount().ToString();
    return definition;
}

std::optional<std::vector<Currency>>
CurrenciesDefinitionExtention::ToCurrencies(const std::optional<Network::CurrenciesDefinition>& definition) {
    std::vector<Currency> currencies;
    if (!definition || !definition->Currencies) {
        // A missing part counts as an empty list and not as a failure, which lets LoadLocal create
        // new currencies.
        return currencies;
    }
    for (const Network::CurrencyDefinition& entry : *definition->Currencies) {
        auto currency = Currency::FromDefinition(entry);
        if (!currency) {
            return std::nullopt;
        }
        currencies.push_back(std::move(*currency));
    }
    return currencies;
}

std::vector<BonusAction>
UserItemsDefinitionExtention::ToBonusActions(const std::optional<Network::UserItemsDefinition>& definition) {
    std::vector<BonusAction> actions;
    if (definition && definition->Items) {
        for (const Network::ItemDefinition& item : *definition->Items) {
            // The id decides the kind, not the list it was stored in, so a chain upgrade found
            // among the bonus actions is dropped.
            if (InventoryItem::GetItemType(item.Uid) == EItemType::BonusAction) {
                actions.emplace_back(item);
            }
        }
    }
    return actions;
}

std::vector<ChainUpgradeEntry>
UserItemsDefinitionExtention::ToChainUpgrades(const std::optional<Network::UserItemsDefinition>& definition) {
    std::vector<ChainUpgradeEntry> entries;
    if (definition && definition->Items) {
        for (const Network::ItemDefinition& item : *definition->Items) {
            if (InventoryItem::GetItemType(item.Uid) == EItemType::ChainUpgrade) {
                entries.emplace_back(item);
            }
        }
    }
    return entries;
}

} // namespace Orvel
