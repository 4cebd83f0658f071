#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/DateTime.h"
#include "engine/values/TimeSpan.h"

namespace ZarnTools {

/// A timed product: collectable again one cooldown after it was collected, until it expires.
class InAppProduct {
public:
    InAppProduct();
    explicit InAppProduct(std::string productKey);
    InAppProduct(std::string productKey, Engine::DateTime availableDate);
    InAppProduct(std::string productKey, Engine::DateTime availableDate, Engine::DateTime expirationDate);

    Engine::DateTime ExpirationDate() const { return m_ExpirationDate; }
    Engine::DateTime AvailableTime() const { return m_AvailableTime; }
    const std::string& ProductKey() const { return m_ProductKey; }
    void SetExpirationDate(Engine::DateTime date) { m_ExpirationDate = date; }
    void SetAvailableDate(Engine::DateTime date) { m_AvailableTime = date; }
    void SetProductKey(std::string key) { m_ProductKey = std::move(key); }

    Engine::TimeSpan AvailabilityCooldown;

    /// Available again one cooldown from now (UTC).
    void ConsumeAvailableProduct();
    /// Zero once available. A wait longer than the cooldown (the clock was set back) is cut to the cooldown.
    Engine::TimeSpan GetRemainingTimeToAvaliable();
    bool IsAvailable() { return GetRemainingTimeToAvaliable() <= Engine::TimeSpan(); }
    Engine::TimeSpan GetRemainingTimeToExpire() const;
    /// The dates and the key; not the cooldown.
    void CopySerializedProperties(const InAppProduct& other);

private:
    Engine::DateTime m_ExpirationDate;
    Engine::DateTime m_AvailableTime;
    std::string m_ProductKey;
};

/// The stored timed products, under "inapp_purchase_key".
struct InAppProductDefinitions {
    std::optional<std::vector<InAppProduct>> ProductsDefs;

    InAppProductDefinitions() = default;
    explicit InAppProductDefinitions(std::vector<InAppProduct> products) : ProductsDefs(std::move(products)) {}

    std::string ToJson() const;
    static std::string ToJson(const InAppProductDefinitions& record) { return record.ToJson(); }
    /// A date or cooldown that does not read makes the whole text unreadable.
    static std::optional<InAppProductDefinitions> Deserialize(std::string_view text);
};

} // namespace ZarnTools
