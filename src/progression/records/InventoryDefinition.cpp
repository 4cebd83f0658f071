/*
 * Converts the inventory and its parts to and from JSON text. The inventory holds one currencies
 * record and two item records, each wrapping a list of its own, and conversion follows that
 * nesting through pairs of ToJsonValue and Read functions. The public methods at the end add only
 * the step between JSON and text. ToNameValueCollection is separate: it builds form data for a
 * backend request out of the JSON of the single items.
 */
#include "progression/records/InventoryDefinition.h"

#include "progression/records/RecordJson.h"

namespace Orvel::Network {
using RecordJson::Json;

namespace InventoryJsonNames {
// "currenciesDef" names the wrapping object in the inventory, and "currencies" the list inside
// that object.
constexpr const char* CURRENCIES_DEF = "currenciesDef";
constexpr const char* BONUS_ACTIONS = "bonusActions";
constexpr const char* CHAIN_UPGRADES = "chainUpgrades";
constexpr const char* CURRENCIES = "currencies";
constexpr const char* ITEMS = "items";
constexpr const char* UID = "uid";
constexpr const char* AMOUNT = "amount";
constexpr const char* LIFETIME_AMOUNT = "lifetime_amount";
constexpr const char* MAX_AMOUNT = "max_amount";
constexpr const char* EQUIPPED = "equipped";
// The name of a form field in ToNameValueCollection, not a member of the stored JSON.
constexpr const char* DATA_FIELD = "data";
} // namespace InventoryJsonNames

Json ToJsonValue(const CurrencyDefinition& record) {
    Json json = Json::object();
    json[InventoryJsonNames::UID] = record.Uid;
    // The three amounts stay text in both directions. Nothing here turns them into numbers, so
    // their size is not bound to the range of an int.
    json[InventoryJsonNames::AMOUNT] = RecordJson::Text(record.Amount);
    json[InventoryJsonNames::LIFETIME_AMOUNT] = RecordJson::Text(record.LifetimeAmount);
    json[InventoryJsonNames::MAX_AMOUNT] = RecordJson::Text(record.MaxAmount);
    return json;
}

CurrencyDefinition ReadCurrencyDefinition(const Json& json) {
    CurrencyDefinition record;
    record.Uid = RecordJson::ReadInt(json, InventoryJsonNames::UID);
    record.Amount = RecordJson::ReadText(json, InventoryJsonNames::AMOUNT);
    record.LifetimeAmount = RecordJson::ReadText(json, InventoryJsonNames::LIFETIME_AMOUNT);
    record.MaxAmount = RecordJson::ReadText(json, InventoryJsonNames::MAX_AMOUNT);
    return record;
}

// The list is wrapped in an object of its own, so balances sit two steps deep in the inventory:
// "currenciesDef", then "currencies".
Json ToJsonValue(const CurrenciesDefinition& record) {
    Json json = Json::object();
    json[InventoryJsonNames::CURRENCIES] = RecordJson::Array(record.Currencies);
    return json;
}

CurrenciesDefinition ReadCurrenciesDefinition(const Json& json) {
    CurrenciesDefinition record;
    record.Currencies =
        RecordJson::ReadArray<CurrencyDefinition>(json, InventoryJsonNames::CURRENCIES, ReadCurrencyDefinition);
    return record;
}

Json ToJsonValue(const ItemDefinition& record) {
    Json json = Json::object();
    json[InventoryJsonNames::UID] = record.Uid;
    json[InventoryJsonNames::EQUIPPED] = record.Equipped;
    // An item's amount is a plain int and is written as a JSON number, unlike the text amount of a
    // currency under the same name.
    json[InventoryJsonNames::AMOUNT] = record.Amount;
    return json;
}

ItemDefinition ReadItemDefinition(const Json& json) {
    ItemDefinition record;
    record.Uid = RecordJson::ReadInt(json, InventoryJsonNames::UID);
    record.Equipped = RecordJson::ReadBool(json, InventoryJsonNames::EQUIPPED);
    record.Amount = RecordJson::ReadInt(json, InventoryJsonNames::AMOUNT);
    return record;
}

Json ToJsonValue(const UserItemsDefinition& record) {
    Json json = Json::object();
    json[InventoryJsonNames::ITEMS] = RecordJson::Array(record.Items);
    return json;
}

// Serves bonus actions and chain upgrades alike; the two differ only in the name they are stored
// under.
UserItemsDefinition ReadUserItemsDefinition(const Json& json) {
    UserItemsDefinition record;
    record.Items = RecordJson::ReadArray<ItemDefinition>(json, InventoryJsonNames::ITEMS, ReadItemDefinition);
    return record;
}

Json ToJsonValue(const InventoryDefinition& record) {
    Json json = Json::object();
    json[InventoryJsonNames::CURRENCIES_DEF] = RecordJson::Object(record.CurrenciesDefinition);
    json[InventoryJsonNames::BONUS_ACTIONS] = RecordJson::Object(record.BonusActionsDefiniton);
    json[InventoryJsonNames::CHAIN_UPGRADES] = RecordJson::Object(record.ChainUpgradesDefinition);
    return json;
}

InventoryDefinition ReadInventoryDefinition(const Json& json) {
    InventoryDefinition record;
    // The template argument is the type, while the member on the left has the same name. In a
    // member function of InventoryDefinition the bare name would find the member instead, which is
    // why the struct qualifies the type with its namespace.
    record.CurrenciesDefinition = RecordJson::ReadObject<CurrenciesDefinition>(json, InventoryJsonNames::CURRENCIES_DEF,
                                                                               ReadCurrenciesDefinition);
    record.BonusActionsDefiniton =
        RecordJson::ReadObject<UserItemsDefinition>(json, InventoryJsonNames::BONUS_ACTIONS, ReadUserItemsDefinition);
    record.ChainUpgradesDefinition =
        RecordJson::ReadObject<UserItemsDefinition>(json, InventoryJsonNames::CHAIN_UPGRADES, ReadUserItemsDefinition);
    return record;
}

// Each pair below reuses the conversion functions above, so a part converted alone has the same
// members as when it is converted within the inventory.
std::string CurrencyDefinition::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}
std::optional<CurrencyDefinition> CurrencyDefinition::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<CurrencyDefinition>(text, ReadCurrencyDefinition);
}
std::string CurrenciesDefinition::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}
std::optional<CurrenciesDefinition> CurrenciesDefinition::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<CurrenciesDefinition>(text, ReadCurrenciesDefinition);
}
std::string ItemDefinition::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}
std::optional<ItemDefinition> ItemDefinition::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<ItemDefinition>(text, ReadItemDefinition);
}
std::string UserItemsDefinition::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}
std::optional<UserItemsDefinition> UserItemsDefinition::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<UserItemsDefinition>(text, ReadUserItemsDefinition);
}
std::string InventoryDefinition::ToJson() const {
    return RecordJson::Dump(ToJsonValue(*this));
}
std::optional<InventoryDefinition> InventoryDefinition::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<InventoryDefinition>(text, ReadInventoryDefinition);
}

std::vector<std::pair<std::string, std::string>> UserItemsDefinition::ToNameValueCollection() const {
    std::string data;
    // An unset list and an empty one both count as 0, and the loop then never touches the
    // optional.
    const std::size_t count = Items ? Items->size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The comma goes before every item but the first, so there is none at the end.
        if (i > 0) {
            data += ",";
        }
        data += (*Items)[i].ToJson();
    }
    // For items A and B the text is "A,B" after the loop and "[A,B]" here, a valid JSON array. One
    // item stays "A", a bare object, and no items give empty text, not "[]". Whoever reads the
    // field has to accept all three shapes.
    if (count >= 2) {
        data = "[" + data + "]";
    }
    // The result holds exactly one name and value pair, even when there are no items.
    return {{InventoryJsonNames::DATA_FIELD, data}};
}

} // namespace Orvel::Network
