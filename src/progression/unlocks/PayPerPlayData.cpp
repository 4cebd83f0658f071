/*
 * Keeps an unlocked flag in the save store under a key made from the id, with no copy in memory.
 */
#include "progression/unlocks/PayPerPlayData.h"

#include "toolkit/save/SaveManager.h"

namespace Orvel {

PayPerPlayData::PayPerPlayData(int id, std::string productName, Currency currencyCost)
    : m_Id(id), m_ProductName(std::move(productName)), m_CurrencyCost(std::move(currencyCost)) {
}

std::string PayPerPlayData::SaveKey() const {
    std::string key(PRODUCT_SAVE_KEY);
    // The 3 is the length of "{0}"; id 7 gives "payperplay_product_7_is_active".
    key.replace(key.find("{0}"), 3, std::to_string(m_Id));
    return key;
}

bool PayPerPlayData::IsActive() const {
    return ZarnTools::SaveManager::Get().LoadBool(SaveKey());
}

void PayPerPlayData::ActivateProduct() {
    // Saved before the event, so a listener that asks IsActive reads the new flag.
    ZarnTools::SaveManager::Get().SaveBool(SaveKey(), true);
    OnContentProductUnlocked.Invoke(*this);
}

} // namespace Orvel
