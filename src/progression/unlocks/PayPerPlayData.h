#pragma once

#include <string>
#include <string_view>

#include "progression/inventory/Currency.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// One piece of content unlocked once for a price, such as the hard mode; its unlocked flag is kept in the store.
class PayPerPlayData {
public:
    static constexpr std::string_view PRODUCT_SAVE_KEY = "payperplay_product_{0}_is_active";

    /// Raised when the content is unlocked.
    ZarnTools::Event<PayPerPlayData&> OnContentProductUnlocked;

    PayPerPlayData(int id, std::string productName, Currency currencyCost);
    PayPerPlayData(const PayPerPlayData&) = delete;
    PayPerPlayData& operator=(const PayPerPlayData&) = delete;

    int Id() const { return m_Id; }
    const std::string& ProductName() const { return m_ProductName; }
    const Currency& CurrencyCost() const { return m_CurrencyCost; }

    bool IsActive() const;
    void ActivateProduct();
    /// The store key of this content's flag.
    std::string SaveKey() const;

private:
    int m_Id;
    std::string m_ProductName;
    Currency m_CurrencyCost;
};

} // namespace Orvel
