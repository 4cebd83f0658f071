#pragma once

#include <optional>

#include "progression/inventory/Currency.h"
#include "progression/inventory/InventoryItem.h"

namespace Orvel {

/// What a reward grants; the game's rewards set only the currency.
struct RewardDefinition {
    std::optional<Orvel::Currency> Currency;
    std::optional<Orvel::ChainUpgradeEntry> ChainUpgradeEntry;
    std::optional<Orvel::BonusAction> BonusAction;
};

/// The same reward, as the gold reward popup and the wheel's gold slot carry it.
struct CurrencyRewardDefinition {
    std::optional<Orvel::Currency> Currency;
    std::optional<Orvel::ChainUpgradeEntry> ChainUpgradeEntry;
    std::optional<Orvel::BonusAction> BonusAction;
};

} // namespace Orvel
