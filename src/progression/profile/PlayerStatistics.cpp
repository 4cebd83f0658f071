/*
 * Keeps the player's counters in one list and moves that list to and from the save store.
 * LoadLocal replaces the list with the stored one, then Validate fills in the missing types;
 * SaveLocal turns the list into JSON through PlayerStatisticsExtentions. Changes go through Find,
 * which gives the entry to alter in place, and a type without an entry is appended at the end.
 * Adding, setting and PerformReset touch memory only, so a caller that wants them kept has to call
 * SaveLocal afterwards.
 */
#include "progression/profile/PlayerStatistics.h"

#include <array>

#include "progression/profile/PlayerStatisticsExtentions.h"
#include "progression/records/StoredDocument.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace StatisticNames {
// Indexed by the enum's numeric value, so the names must stand in the same order as the
// enumerators. The size follows from `Max`, which has a name of its own at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(EPlayerStatisticType::Max) + 1> NAMES = {
    "None",
    "GoldEarned",
    "VelloriteEarned",
    "DamageDealt",
    "LevelCompleted",
    "TimeSpent",
    "TapsCount",
    "PowerupUsedBallMultiplier",
    "PowerupUsedFireballUsed",
    "PowerupUsedRandomDestroyer",
    "UpgradesBought",
    "PerksBought",
    "AchievementsClaimed",
    "NewBallsUnlocked",
    "DailyRewardsClaimed",
    "TapCurvedOrvel",
    "StarterPackUsed",
    "SpinWheel",
    "Max",
};

// The reader handed to StoredDocument::Load. Text that does not deserialize has to be turned away
// here, because ToDictionary takes a missing record for an empty list and would report success.
std::optional<std::deque<PlayerStatisticEntry>> ReadStoredStatistics(std::string_view text) {
    const auto record = Network::PlayerStatisticDefinitions::Deserialize(text);
    if (!record) {
        return std::nullopt;
    }
    return PlayerStatisticsExtentions::ToDictionary(record);
}
} // namespace StatisticNames

std::string ToString(EPlayerStatisticType type) {
    const auto index = static_cast<std::int64_t>(type);
    // The index is signed, so a negative value fails the first test instead of wrapping to a huge
    // position; -1 comes back as "-1".
    if (index >= 0 && index < static_cast<std::int64_t>(StatisticNames::NAMES.size())) {
        return std::string(StatisticNames::NAMES[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}

void PlayerStatistics::LoadLocal() {
    auto stored =
        StoredDocument::Load<std::deque<PlayerStatisticEntry>>(STATISTICS, StatisticNames::ReadStoredStatistics);
    // Without a usable stored list the player starts with an empty one, which Validate then fills
    // with zero entries.
    m_Statistics = stored ? std::move(*stored) : std::deque<PlayerStatisticEntry>();
    Validate();
}

void PlayerStatistics::Validate() {
    for (int type = 0; type < static_cast<int>(EPlayerStatisticType::Max); ++type) {
        const auto statistic = static_cast<EPlayerStatisticType>(type);
        if (Find(statistic) == nullptr) {
            m_Statistics.push_back({statistic, 0, 0});
        }
    }
}

void PlayerStatistics::SaveLocal() const {
    ZarnTools::SaveManager::Get().SaveString(STATISTICS,
                                             PlayerStatisticsExtentions::ToStatisticsDefinitions(*this).ToJson());
}

void PlayerStatistics::AddToStatistic(EPlayerStatisticType type, const Engine::BigInt& value) {
    if (PlayerStatisticEntry* entry = Find(type)) {
        // Both numbers grow by the same amount: with a value of 5 and a lifetime of 20, adding 3
        // gives 8 and 23. The event follows the change, so listeners already read the new numbers.
        entry->Value += value;
        entry->LifetimeValue += value;
    } else {
        m_Statistics.push_back({type, value, value});
    }
    OnStatisticUpdate.Invoke(type);
}

const PlayerStatisticEntry& PlayerStatistics::GetStatistic(EPlayerStatisticType type) {
    if (const PlayerStatisticEntry* entry = Find(type)) {
        return *entry;
    }
    // Appending to a deque leaves references to its other entries valid, so a reference returned
    // earlier survives this. LoadLocal replaces the whole list and ends such references.
    return m_Statistics.emplace_back(PlayerStatisticEntry{type, 0, 0});
}

void PlayerStatistics::ClearAllSavedData() {
    for (PlayerStatisticEntry& entry : m_Statistics) {
        entry.Value = 0;
        entry.LifetimeValue = 0;
    }
    SaveLocal();
}

void PlayerStatistics::SetStatisticValue(EPlayerStatisticType type, const Engine::BigInt& value) {
    if (PlayerStatisticEntry* entry = Find(type)) {
        // Only the current value is replaced. The lifetime stays as it was, and an entry created
        // below starts with a lifetime of 0.
        entry->Value = value;
    } else {
        m_Statistics.push_back({type, value, 0});
    }
    OnStatisticUpdate.Invoke(type);
}

void PlayerStatistics::PerformReset() {
    // Entries are zeroed, not removed, so their stored order and the references handed out by
    // GetStatistic stay intact.
    for (PlayerStatisticEntry& entry : m_Statistics) {
        entry.Value = 0;
    }
}

// A linear search that returns a pointer into the list, or null. The methods that append search
// here first, and ToDictionary drops repeated types, which keeps the list at one entry per type.
PlayerStatisticEntry* PlayerStatistics::Find(EPlayerStatisticType type) {
    for (PlayerStatisticEntry& entry : m_Statistics) {
        if (entry.Type == type) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace Orvel
