#pragma once

#include <map>
#include <vector>

#include "progression/inventory/Currency.h"

namespace Orvel {

struct CurrencyThreshold {
    int TheresholdAmount = 0;
    int Level = 0;
};

/// Which size of icon an amount is shown with, and a few fixed prices.
class CurrencyEconomy {
public:
    /// Per currency, the thresholds in order: an amount at or below one gives its level.
    static const std::map<ECurrencyType, std::vector<CurrencyThreshold>>& CurrenciesThereshold();

    /// 0 for a currency without thresholds and for an amount above the last one.
    static int GetCurrencyLevel(ECurrencyType type, const Engine::BigInt& amount);
    static int GetCurrencyLevel(const Currency& currency) {
        return GetCurrencyLevel(currency.CurrencyType(), currency.Amount());
    }

    static Currency GetSkipLevelCost();
    static Currency GetSingleHintCost();
    static Currency GetSingleStarGoldValue();
};

} // namespace Orvel
