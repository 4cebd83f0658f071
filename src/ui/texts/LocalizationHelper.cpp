/*
 * Turns the number of a currency or statistic into a text key by a fixed switch; the enum
 * templates cast to int and end here. The returned views point at string literals, so they stay
 * valid for the whole run.
 */
#include "ui/texts/LocalizationHelper.h"

namespace Orvel {
namespace HelperValues {
constexpr int GOLD = 1;
constexpr int BATTERY = 2;
constexpr int VELLORITE = 3;
// Statistics number from 1 again, so the two sets overlap: 3 gives "currency_energy" as a currency
// but "statistic_damage_dealt_title" as a statistic.
constexpr int GOLD_EARNED = 1;
constexpr int VELLORITE_EARNED = 2;
constexpr int DAMAGE_DEALT = 3;
constexpr int LEVEL_COMPLETED = 4;
} // namespace HelperValues

std::string_view LocalizationHelper::GetKeyForCurrency(int currencyType) {
    switch (currencyType) {
    case HelperValues::GOLD:
        return "currency_coins";
    case HelperValues::BATTERY:
        return "currency_diamonds";
    case HelperValues::VELLORITE:
        return "currency_energy";
    default:
        return "";
    }
}

std::string_view LocalizationHelper::GetStatisticTitleKey(int statistic) {
    switch (statistic) {
    case HelperValues::GOLD_EARNED:
        return "statistic_gold_earned_title";
    case HelperValues::VELLORITE_EARNED:
        return "statistic_vellorite_earned_title";
    case HelperValues::DAMAGE_DEALT:
        return "statistic_damage_dealt_title";
    case HelperValues::LEVEL_COMPLETED:
        return "statistic_level_completed_title";
    default:
        return "";
    }
}

} // namespace Orvel
