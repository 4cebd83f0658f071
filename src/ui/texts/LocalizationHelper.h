#pragma once

#include <string_view>
#include <type_traits>

namespace Orvel {

/// Text keys of a few enumerations of the player's data, by their numeric values.
struct LocalizationHelper {
    /// Gold 1, Battery 2, Vellorite 3; the empty text for any other kind.
    static std::string_view GetKeyForCurrency(int currencyType);
    /// GoldEarned 1, VelloriteEarned 2, DamageDealt 3, LevelCompleted 4; the empty text for any other kind.
    static std::string_view GetStatisticTitleKey(int statistic);

    template <class E>
    requires std::is_enum_v<E>
    static std::string_view GetKeyForCurrency(E currencyType) {
        return GetKeyForCurrency(static_cast<int>(currencyType));
    }
    template <class E>
    requires std::is_enum_v<E>
    static std::string_view GetStatisticTitleKey(E statistic) {
        return GetStatisticTitleKey(static_cast<int>(statistic));
    }
};

} // namespace Orvel
