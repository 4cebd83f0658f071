/*
 * Turns a JSON delay table into lookups by tier. The table is read lazily on the first lookup and
 * then kept, with the remote text tried first and the shipped resource second. If neither parses,
 * an empty table is stored, so lookups still work and simply find no row.
 */
#include "services/ads/AdsFrequencyManager.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "services/ads/AdsManager.h"
#include "services/core/ServiceLinks.h"
#include "services/remote/RemoteConfig.h"
#include "toolkit/core/Statics.h"

namespace Orvel {

// Parsing runs with exceptions off, so malformed text yields a value that is not an object and
// ends in nullopt. The contains test must come before the indexing, because a const JSON object
// may not be indexed with a missing key.
std::optional<Frequency> Frequency::Parse(std::string_view json) {
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object() || !document.contains("Datas") || !document["Datas"].is_array()) {
        return std::nullopt;
    }
    Frequency table;
    for (const nlohmann::json& row : document["Datas"]) {
        // A bad row is dropped without rejecting the rest of the table.
        if (!row.is_object() || !row.contains("Tier") || !row["Tier"].is_number_integer()) {
            continue;
        }
        FrequencyData data;
        data.Tier = row["Tier"].get<int>();
        // A row without a delay list is still kept. {"Tier": 2} therefore gives tier 2 an empty
        // list, while a tier with no row at all gives nullopt.
        if (row.contains("Interstitials") && row["Interstitials"].is_array()) {
            for (const nlohmann::json& entry : row["Interstitials"]) {
                if (entry.is_object() && entry.contains("Time") && entry["Time"].is_number_integer()) {
                    data.Interstitials.push_back({entry["Time"].get<int>()});
                }
            }
        }
        table.Datas.push_back(std::move(data));
    }
    return table;
}

AdsFrequencyManager& AdsFrequencyManager::Instance() {
    static std::unique_ptr<AdsFrequencyManager> instance;
    // The static initialiser registers the reset just once, while the instance itself can be
    // destroyed by a reset and built again by the next call.
    static const bool registered = (ZarnTools::RegisterStaticReset([] { instance.reset(); }), true);
    (void)registered;
    if (!instance) {
        instance = std::make_unique<AdsFrequencyManager>();
    }
    return *instance;
}

void AdsFrequencyManager::Load() {
    m_RemoteConfig = AdsManager::Instance().GetRemoteConfig();
    // Dropping the old table first lets a repeated Load pick up new remote text, and makes the
    // check below mean "the remote gave nothing usable".
    m_FrequencyData.reset();
    const std::string remote = m_RemoteConfig ? m_RemoteConfig->InterstitialsFrequency() : std::string();
    if (!remote.empty()) {
        m_FrequencyData = Frequency::Parse(remote);
        if (!m_FrequencyData) {
            Log::Warning("The remote \"interstitial_frequency\" is not a delay table; the shipped one is used");
        }
    }
    if (!m_FrequencyData) {
        const std::optional<std::string> shipped = ReadServiceResource(RESOURCES_PATH);
        m_FrequencyData = shipped ? Frequency::Parse(*shipped) : std::nullopt;
        if (!m_FrequencyData) {
            Log::Error("The interstitial delay table {} could not be read", RESOURCES_PATH);
            // Storing an empty table keeps the optional filled, so the lookups can dereference it
            // and do not retry the load on each call.
            m_FrequencyData = Frequency{};
        }
    }
}

// The pointer refers into the stored table, so it is valid only until the next Load replaces that
// table.
const FrequencyData* AdsFrequencyManager::GetFrequencyForTier(int tierType) {
    if (!m_FrequencyData) {
        Load();
    }
    for (const FrequencyData& row : m_FrequencyData->Datas) {
        if (row.Tier == tierType) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<std::vector<int>> AdsFrequencyManager::GetAdsFrequencyByTier(int type) {
    constexpr int FIRST_TIER = 1;
    constexpr int LAST_TIER = 3;
    if (!m_FrequencyData) {
        Load();
    }
    if (type < FIRST_TIER || type > LAST_TIER) {
        return std::nullopt;
    }
    const FrequencyData* row = GetFrequencyForTier(type);
    if (row == nullptr) {
        return std::nullopt;
    }
    std::vector<int> delays;
    for (const InterstitialTime& entry : row->Interstitials) {
        delays.push_back(entry.Time);
    }
    return delays;
}

} // namespace Orvel
