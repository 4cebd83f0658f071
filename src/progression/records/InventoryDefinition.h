#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvel::Network {

/// One balance as stored: big integers travel as decimal text.
struct CurrencyDefinition {
    int Uid = 0;
    std::optional<std::string> Amount;
    std::optional<std::string> LifetimeAmount;
    std::optional<std::string> MaxAmount;

    std::string ToJson() const;
    static std::string ToJson(const CurrencyDefinition& record) { return record.ToJson(); }
    static std::optional<CurrencyDefinition> Deserialize(std::string_view text);
};

struct CurrenciesDefinition {
    std::optional<std::vector<CurrencyDefinition>> Currencies;

    std::string ToJson() const;
    static std::string ToJson(const CurrenciesDefinition& record) { return record.ToJson(); }
    static std::optional<CurrenciesDefinition> Deserialize(std::string_view text);
};

/// One bonus action or chain upgrade as stored.
struct ItemDefinition {
    int Uid = 0;
    bool Equipped = false;
    int Amount = 0;

    std::string ToJson() const;
    static std::string ToJson(const ItemDefinition& record) { return record.ToJson(); }
    static std::optional<ItemDefinition> Deserialize(std::string_view text);
};

struct UserItemsDefinition {
    std::optional<std::vector<ItemDefinition>> Items;

    std::string ToJson() const;
    static std::string ToJson(const UserItemsDefinition& record) { return record.ToJson(); }
    static std::optional<UserItemsDefinition> Deserialize(std::string_view text);

    /// The form data of the backend's set-user-items request: the one field "data" with the items' JSON joined by
    /// ",", bracketed from two items on; a single item goes bare, no items as empty text.
    std::vector<std::pair<std::string, std::string>> ToNameValueCollection() const;
};

/// The stored inventory, under "InventoryDefinition".
struct InventoryDefinition {
    std::optional<Network::CurrenciesDefinition> CurrenciesDefinition;
    std::optional<UserItemsDefinition> BonusActionsDefiniton;
    std::optional<UserItemsDefinition> ChainUpgradesDefinition;

    std::string ToJson() const;
    static std::string ToJson(const InventoryDefinition& record) { return record.ToJson(); }
    static std::optional<InventoryDefinition> Deserialize(std::string_view text);
};

} // namespace Orvel::Network
