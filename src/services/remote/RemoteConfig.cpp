/*
 * Reads tuning values from a remote configuration service and drives the one fetch that refreshes
 * them. RemoteConfig picks the service and registers the defaults; RemoteConfigManager creates it,
 * starts the fetch, polls it each update and activates the result. Since the getters go to the
 * service every time, holders of the shared configuration need no notice when values change.
 */
#include "services/remote/RemoteConfig.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "platform/remote/RemoteValues.h"
#include "services/ads/AdsManager.h"
#include "services/core/ServiceLinks.h"

namespace Orvel {

RemoteConfig::RemoteConfig(Platform::RemoteValues* service) : m_Service(service) {
    // A service passed in or found through the links is only borrowed and must outlive this
    // object; the fallback is owned through m_Own.
    if (m_Service == nullptr) {
        m_Service = ServiceLinks::Get().remoteValues;
    }
    if (m_Service == nullptr) {
        m_Own = std::make_unique<Platform::RemoteValues>();
        m_Service = m_Own.get();
    }
}

RemoteConfig::~RemoteConfig() = default;

void RemoteConfig::Initialize() {
    using Default = Platform::RemoteValues::Default;
    // Each default has the type its getter reads: bool, 64-bit integer or string.
    m_Service->SetDefaults({
        {std::string(NO_RETURNS_VARIANT_KEY), Default(false)},
        {std::string(MIN_STANDARD_GAME_INTERSTITIAL_PROGRESS_KEY), Default(std::int64_t{4})},
        {std::string(DAILY_REWARD_GOLD_KEY), Default(std::int64_t{100})},
        {std::string(USE_ALTERNATIVE_RATE_VIEW_KEY), Default(true)},
        {std::string(PREMIUM_TIER_ADS_FREQUENCY_KEY), Default(std::int64_t{5})},
        {std::string(MEDIUM_TIER_ADS_FREQUENCY_KEY), Default(std::int64_t{3})},
        {std::string(LOW_TIER_ADS_FREQUENCY_KEY), Default(std::int64_t{1})},
        {std::string(SHOW_BANNER_LEVEL), Default(std::int64_t{2})},
        {std::string(WHEEL_FIRST_LEVEL), Default(std::int64_t{11})},
        {std::string(WHEEL_LEVEL_INTERVAL), Default(std::int64_t{5})},
        {std::string(LEVEL_SET_VARIANT), Default(std::int64_t{0})},
        {std::string(DOUBLE_REWARD_TIMEOUT), Default(std::int64_t{6})},
        {std::string(GAME_TYPE_AS_DEFAULT), Default(std::int64_t{1})},
        {std::string(BONUS_TIME_NO_INTERRSTITIAL), Default(std::string("00:01:40"))},
    });
}

int RemoteConfig::GetIntValue(std::string_view key) const {
    // Going through unsigned types keeps just the low 32 bits: 4294967301 reads as 5, while -1
    // stays -1.
    const auto wide = static_cast<std::uint64_t>(m_Service->GetInt(key));
    return static_cast<int>(static_cast<std::uint32_t>(wide));
}

bool RemoteConfig::GetBoolValue(std::string_view key) const {
    return m_Service->GetBool(key);
}

std::string RemoteConfig::GetStringValue(std::string_view key) const {
    return m_Service->GetString(key);
}

void RemoteConfigManager::OnCreate() {
    GetObject().DontDestroyOnLoad();
    m_RemoteConfig = std::make_shared<RemoteConfig>();
    // Defaults are registered before the fetch starts and before the advert manager gets the
    // configuration, so its first read already has them to fall back on.
    m_RemoteConfig->Initialize();
    FetchDataAsync();
    AdsManager::Instance().SetRemoteConfig(m_RemoteConfig);
}

void RemoteConfigManager::FetchDataAsync() {
    m_Fetch = m_RemoteConfig->Service().StartFetch();
    m_Fetching = true;
}

void RemoteConfigManager::OnUpdate() {
    if (m_Fetching && m_Fetch->IsDone()) {
        // Cleared first, so one fetch is activated once and later updates skip the finished
        // handle.
        m_Fetching = false;
        FetchComplete();
    }
}

void RemoteConfigManager::FetchComplete() {
    m_RemoteConfig->Service().Activate();
}

} // namespace Orvel
