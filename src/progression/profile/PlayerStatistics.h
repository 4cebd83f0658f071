#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/values/BigInt.h"
#include "progression/player/EPlayerStatisticType.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// The type's name, or its number for a value outside the list.
std::string ToString(EPlayerStatisticType type);

struct PlayerStatisticEntry {
    EPlayerStatisticType Type = EPlayerStatisticType::None;
    Engine::BigInt Value;
    Engine::BigInt LifetimeValue;
};

/// The player's counters by type, each with a current and a lifetime value, stored under "player_statistics".
/// Entries keep the order in which they were added, which is the order they are stored in.
class PlayerStatistics {
public:
    static constexpr std::string_view STATISTICS = "player_statistics";

    /// Raised after every change.
    ZarnTools::Event<EPlayerStatisticType> OnStatisticUpdate;

    const std::deque<PlayerStatisticEntry>& Statistics() const { return m_Statistics; }

    void LoadLocal();
    /// Adds every type from `None` up to `Max` (excluded) that is missing, with 0.
    void Validate();
    void SaveLocal() const;
    /// Adds to the value and to the lifetime; nothing is saved.
    void AddToStatistic(EPlayerStatisticType type, const Engine::BigInt& value);
    /// The entry of the type, added with 0 when missing.
    const PlayerStatisticEntry& GetStatistic(EPlayerStatisticType type);
    /// Zeroes every value and lifetime, then saves.
    void ClearAllSavedData();
    void SetStatisticValue(EPlayerStatisticType type, const Engine::BigInt& value);
    /// Zeroes every value and keeps the lifetimes; nothing is saved.
    void PerformReset();

private:
    PlayerStatisticEntry* Find(EPlayerStatisticType type);

    std::deque<PlayerStatisticEntry> m_Statistics;
};

} // namespace Orvel
