#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Orvel {

class RemoteConfig;

struct InterstitialTime {
    /// Minutes that must pass since the last interstitial.
    int Time = 0;
};

struct FrequencyData {
    /// An `ETierType` value.
    int Tier = 0;
    std::vector<InterstitialTime> Interstitials;
};

/// The interstitial delay table: per country tier, the waits between interstitials in turn.
struct Frequency {
    std::vector<FrequencyData> Datas;

    /// {"Datas": [{"Tier": 1, "Interstitials": [{"Time": 2}, ...]}, ...]}; nothing for any other text.
    static std::optional<Frequency> Parse(std::string_view json);
};

/// Supplies the interstitial delays of a tier, from the remote "interstitial_frequency" or else the shipped table.
class AdsFrequencyManager {
public:
    static constexpr std::string_view RESOURCES_PATH = "AdsFrequency_0";

    static AdsFrequencyManager& Instance();

    /// Reads the table: the remote text when it holds one that parses, else the shipped resource.
    void Load();
    /// The delays of tier 1, 2 or 3 in document order (loading the table on first use); none for other tiers.
    std::optional<std::vector<int>> GetAdsFrequencyByTier(int type);
    /// The first row of that tier, or none.
    const FrequencyData* GetFrequencyForTier(int tierType);

private:
    std::optional<Frequency> m_FrequencyData;
    std::shared_ptr<RemoteConfig> m_RemoteConfig;
};

} // namespace Orvel
