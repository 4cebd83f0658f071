#pragma once

#include "engine/values/BigInt.h"

namespace Orvel {

/// The analytics reports that balances make; the game's analytics reporter answers them.
class ICurrencyAnalytics {
public:
    virtual ~ICurrencyAnalytics() = default;

    /// With the new balance after a rise.
    virtual void LogEarnedGold(const Engine::BigInt& balance) = 0;
    virtual void LogEarnedCrystal(const Engine::BigInt& balance) = 0;
    virtual void LogResetCurrency(const Engine::BigInt& balance) = 0;
    /// With the amount asked to be spent, clamped to 32 bits.
    virtual void LogSpentGold(int amount) = 0;
};

} // namespace Orvel
