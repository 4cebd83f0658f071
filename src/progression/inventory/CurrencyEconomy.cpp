/*
 * Ranks an amount by comparing it with a fixed list for its currency, and builds fixed gold prices
 * as new Currency values.
 */
#include "progression/inventory/CurrencyEconomy.h"

namespace Orvel {
namespace CurrencyPrices {
constexpr int SKIP_LEVEL_GOLD = 200;
constexpr int SINGLE_HINT_GOLD = 20;
constexpr int SINGLE_STAR_GOLD = 5;
} // namespace CurrencyPrices

const std::map<ECurrencyType, std::vector<CurrencyThreshold>>& CurrencyEconomy::CurrenciesThereshold() {
    // The search takes the first match, so each list must stay in ascending order.
    static const std::map<ECurrencyType, std::vector<CurrencyThreshold>> thresholds = {
        {ECurrencyType::Gold, {{10, 0}, {40, 1}, {60, 2}, {100, 3}, {99999, 4}}},
        {ECurrencyType::Battery, {{1, 0}, {4, 1}, {6, 2}, {10, 3}, {99999, 4}}},
    };
    return thresholds;
}

int CurrencyEconomy::GetCurrencyLevel(ECurrencyType type, const Engine::BigInt& amount) {
    const auto& all = CurrenciesThereshold();
    const auto found = all.find(type);
    if (found == all.end()) {
        return 0;
    }
    // The first threshold not below the amount decides: 10 gold gives level 0, 11 to 40 give 1 and
    // 41 gives 2, while 100000 passes the whole list and ends at 0.
    for (const CurrencyThreshold& threshold : found->second) {
        if (amount <= Engine::BigInt(threshold.TheresholdAmount)) {
            return threshold.Level;
        }
    }
    return 0;
}

Currency CurrencyEconomy::GetSkipLevelCost() {
    return Currency(ECurrencyType::Gold, CurrencyPrices::SKIP_LEVEL_GOLD);
}

Currency CurrencyEconomy::GetSingleHintCost() {
    return Currency(ECurrencyType::Gold, CurrencyPrices::SINGLE_HINT_GOLD);
}

Currency CurrencyEconomy::GetSingleStarGoldValue() {
    return Currency(ECurrencyType::Gold, CurrencyPrices::SINGLE_STAR_GOLD);
}

} // namespace Orvel
