/*
 * Keeps the timed products in memory and writes them to the save store as one JSON text. The
 * prepared list must exist before loading, because loading merges it into the stored one. Changes
 * to a product reach the store only when the whole list is saved.
 */
#include "progression/timed/InAppPurchaseWrapper.h"

#include <algorithm>

#include "progression/records/StoredDocument.h"
#include "toolkit/save/SaveManager.h"

namespace ZarnTools {

void InAppPurchaseWrapper::PrepareTimedProductsData() {
    // Appends without looking for an existing entry, so a repeated call adds a second product of
    // the same key.
    InAppProduct& dailyGold = m_TimedProducts.emplace_back(std::string(Product_Daily_Gold));
    dailyGold.AvailabilityCooldown = Engine::TimeSpan::FromHours(DAILY_GOLD_COOLDOWN_HOURS);
}

void InAppPurchaseWrapper::LoadLocal() {
    const auto stored = Orvel::StoredDocument::Load<InAppProductDefinitions>(INAPP_PURCHASE_SAVE_KEY,
                                                                             InAppProductDefinitions::Deserialize);
    if (!stored) {
        return;
    }
    std::deque<InAppProduct> products;
    if (stored->ProductsDefs) {
        products.assign(stored->ProductsDefs->begin(), stored->ProductsDefs->end());
    }
    // A stored list that lost a product must not take the product away for good.
    for (const InAppProduct& prepared : m_TimedProducts) {
        const bool kept = std::any_of(products.begin(), products.end(), [&](const InAppProduct& product) {
            return product.ProductKey() == prepared.ProductKey();
        });
        if (!kept) {
            products.push_back(prepared);
        }
    }
    // Stored entries win over prepared ones, cooldown included, so a changed cooldown constant
    // does not reach a product already saved. Pointers got earlier from GetTimedProduct are
    // invalid after this.
    m_TimedProducts = std::move(products);
}

void InAppPurchaseWrapper::SaveLocal() const {
    const InAppProductDefinitions definitions(
        std::vector<InAppProduct>(m_TimedProducts.begin(), m_TimedProducts.end()));
    SaveManager::Get().SaveString(INAPP_PURCHASE_SAVE_KEY, definitions.ToJson());
}

InAppProduct* InAppPurchaseWrapper::GetTimedProduct(std::string_view productKey) {
    for (InAppProduct& product : m_TimedProducts) {
        if (product.ProductKey() == productKey) {
            return &product;
        }
    }
    return nullptr;
}

void InAppPurchaseWrapper::CollectTimedProduct(std::string_view productKey) {
    if (InAppProduct* product = GetTimedProduct(productKey)) {
        product->ConsumeAvailableProduct();
        // Listeners run before the save and already see the new available date.
        OnProductAvailabilityChanged.Invoke(*product);
    }
    SaveLocal();
}

void InAppPurchaseWrapper::ClearLocalData() {
    // Only the stored text is emptied; the list in memory stays, and the next SaveLocal writes it
    // back.
    SaveManager::Get().SaveString(INAPP_PURCHASE_SAVE_KEY, "");
}

} // namespace ZarnTools
