/*
 * Holds a balance that additions stop at a cap and removals stop at 0, beside a lifetime total
 * that removals leave alone. A stored record becomes such a balance as a whole or not at all.
 */
#include "progression/inventory/Currency.h"

#include <algorithm>

#include "progression/records/InventoryDefinition.h"

namespace Orvel {
namespace CurrencyLimits {
constexpr unsigned DEFAULT_MAX_EXPONENT = 100;
}

const Engine::BigInt& Currency::DefaultMaxAmount() {
    static const Engine::BigInt max = Engine::BigInt::Pow10(CurrencyLimits::DEFAULT_MAX_EXPONENT);
    return max;
}

Currency::Currency(ECurrencyType type, Engine::BigInt amount) : Currency(type, std::move(amount), DefaultMaxAmount()) {
}

// The lifetime is copied before the amount is moved from; this rests on m_LifetimeAmount being
// declared before m_Amount.
Currency::Currency(ECurrencyType type, Engine::BigInt amount, Engine::BigInt maxAmount)
    : m_CurrencyType(type), m_LifetimeAmount(amount), m_Amount(std::move(amount)), m_MaxAmount(std::move(maxAmount)) {
}

std::optional<Currency> Currency::FromDefinition(const Network::CurrencyDefinition& definition) {
    if (!definition.Amount || !definition.MaxAmount) {
        return std::nullopt;
    }
    auto amount = Engine::BigInt::TryParse(*definition.Amount);
    auto maxAmount = Engine::BigInt::TryParse(*definition.MaxAmount);
    auto lifetime = definition.LifetimeAmount ? Engine::BigInt::TryParse(*definition.LifetimeAmount)
                                              : std::optional<Engine::BigInt>(Engine::BigInt(0));
    if (!amount || !maxAmount || !lifetime) {
        return std::nullopt;
    }
    if (amount->Sign() < 0) {
        *amount = 0;
    }
    Currency currency(static_cast<ECurrencyType>(definition.Uid), *amount, std::move(*maxAmount));
    // The constructor has set the lifetime to the balance, so the stored one is put in here:
    // balance 50 with lifetime 20 gives 50, with lifetime 80 gives 80.
    currency.m_LifetimeAmount = std::max(*amount, *lifetime);
    return currency;
}

void Currency::AddCurrency(const Engine::BigInt& amount) {
    m_LifetimeAmount += amount;
    // With a cap of 100, adding 30 to 90 gives a balance of 100, yet the lifetime grows by 30.
    m_Amount = std::min(m_Amount + amount, m_MaxAmount);
}

void Currency::RemoveCurrency(const Engine::BigInt& amount) {
    m_Amount = std::max(m_Amount - amount, Engine::BigInt(0));
}

} // namespace Orvel
