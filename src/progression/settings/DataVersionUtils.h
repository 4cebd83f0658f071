#pragma once

#include <string_view>

namespace Orvel {

/// The steps of migration of stored player data, in the order they run.
enum class DataVersion : int {
    None = 0,
    NewQuestPattern = 1,
    GiveKitAccessories = 2,
};

/// Brings stored player data from older releases up to date, once per start and before any manager loads.
class DataVersionUtils {
public:
    static constexpr std::string_view DATA_VERSION = "data_version";
    static constexpr DataVersion LATEST = DataVersion::GiveKitAccessories;
    static constexpr std::string_view QUESTS_DATA_KEY = "quests_data";
    static constexpr int KIT_ACCESSORY_WORN = 68;
    static constexpr int KIT_ACCESSORY_EXTRA = 75;

    /// A returning player's stored version runs every later step; in every case the latest is stored.
    static void SynchronizeDataVersion();
    static void ClearAllSavedData();

private:
    static void RunStep(DataVersion step);
};

} // namespace Orvel
