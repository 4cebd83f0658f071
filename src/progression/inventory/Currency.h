#pragma once

#include <cstdint>
#include <optional>

#include "engine/values/BigInt.h"
#include "progression/currency/ECurrencyType.h"

namespace Orvel {

namespace Network {
struct CurrencyDefinition;
}

/// One balance of the player, or a price or reward: a type and an amount, with everything ever added and a cap.
class Currency {
public:
    /// The cap of a currency made for a price, a reward or on demand: 10^100.
    static const Engine::BigInt& DefaultMaxAmount();

    /// A price or reward; the lifetime amount is the amount.
    Currency(ECurrencyType type, Engine::BigInt amount);
    Currency(ECurrencyType type, Engine::BigInt amount, Engine::BigInt maxAmount);
    /// A stored balance; nothing when "amount" or "max_amount" is missing or no decimal integer, or when
    /// "lifetime_amount" is present but no decimal integer. A lifetime below the balance is raised to it and a
    /// negative balance to 0.
    static std::optional<Currency> FromDefinition(const Network::CurrencyDefinition& definition);

    /// The lifetime grows by the whole amount; the balance stops at the cap.
    void AddCurrency(const Engine::BigInt& amount);
    /// The balance never goes below 0; the lifetime is kept.
    void RemoveCurrency(const Engine::BigInt& amount);
    bool CanAfford(const Engine::BigInt& amount) const { return m_Amount >= amount; }
    void SetMaxAmount(Engine::BigInt maxAmount) { m_MaxAmount = std::move(maxAmount); }
    const Engine::BigInt& GetLifetimeAmount() const { return m_LifetimeAmount; }

    ECurrencyType CurrencyType() const { return m_CurrencyType; }
    const Engine::BigInt& Amount() const { return m_Amount; }
    const Engine::BigInt& MaxAmount() const { return m_MaxAmount; }
    const Engine::BigInt& LifetimeAmount() const { return m_LifetimeAmount; }

private:
    ECurrencyType m_CurrencyType;
    Engine::BigInt m_LifetimeAmount;
    Engine::BigInt m_Amount;
    Engine::BigInt m_MaxAmount;
};

} // namespace Orvel
