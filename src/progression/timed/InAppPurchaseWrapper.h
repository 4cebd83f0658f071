#pragma once

#include <deque>
#include <string_view>

#include "progression/timed/InAppProduct.h"
#include "toolkit/events/Event.h"

namespace ZarnTools {

/// The store of timed products (the shop's free daily gold), saved under "inapp_purchase_key". All its times are
/// UTC, so a change of time zone does not move a gift.
class InAppPurchaseWrapper {
public:
    static constexpr std::string_view INAPP_PURCHASE_SAVE_KEY = "inapp_purchase_key";
    static constexpr std::string_view Product_Daily_Gold = "daily_gold";
    static constexpr double DAILY_GOLD_COOLDOWN_HOURS = 24.0;

    /// Raised when a product is collected.
    Event<const InAppProduct&> OnProductAvailabilityChanged;

    /// The start of the timed products: the prepared list, then what is stored.
    void Initialize() {
        PrepareTimedProductsData();
        LoadLocal();
    }
    void UnInitialize() { SaveLocal(); }

    void PrepareTimedProductsData();
    /// A stored list replaces the prepared one; a prepared product that it lacks is kept.
    void LoadLocal();
    void SaveLocal() const;
    /// The first product of exactly that key, or null.
    InAppProduct* GetTimedProduct(std::string_view productKey);
    /// Starts the product's cooldown when it exists; saves in every case.
    void CollectTimedProduct(std::string_view productKey);
    void ClearLocalData();

    const std::deque<InAppProduct>& TimedProducts() const { return m_TimedProducts; }

private:
    std::deque<InAppProduct> m_TimedProducts;
};

} // namespace ZarnTools
