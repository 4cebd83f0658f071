#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/remote/RemoteValues.h"

namespace Orvel {

/// Typed reads of the remote tuning values under fixed keys. It holds no values of its own: every read goes to
/// the remote configuration service's active values, so every holder reads the same, and the built-in defaults
/// answer until something was fetched. A remote value of the wrong form reads as its default.
class RemoteConfig {
public:
    static constexpr std::string_view NO_RETURNS_VARIANT_KEY = "no_returns_variant";
    static constexpr std::string_view MIN_STANDARD_GAME_INTERSTITIAL_PROGRESS_KEY =
        "min_standard_game_interstitial_progress";
    static constexpr std::string_view DAILY_REWARD_GOLD_KEY = "daily_reward_gold";
    static constexpr std::string_view USE_ALTERNATIVE_RATE_VIEW_KEY = "use_alternative_rate_view";
    static constexpr std::string_view PREMIUM_TIER_ADS_FREQUENCY_KEY = "premium_tier_ads_frequency";
    static constexpr std::string_view MEDIUM_TIER_ADS_FREQUENCY_KEY = "medium_tier_ads_frequency";
    static constexpr std::string_view LOW_TIER_ADS_FREQUENCY_KEY = "low_tier_ads_frequency";
    static constexpr std::string_view SHOW_BANNER_LEVEL = "show_banner_level";
    static constexpr std::string_view WHEEL_FIRST_LEVEL = "wheel_first_level";
    static constexpr std::string_view WHEEL_LEVEL_INTERVAL = "wheel_level_interval";
    static constexpr std::string_view LEVEL_SET_VARIANT = "level_set_variant";
    static constexpr std::string_view DOUBLE_REWARD_TIMEOUT = "double_reward_timeout";
    static constexpr std::string_view GAME_TYPE_AS_DEFAULT = "game_type_as_default";
    static constexpr std::string_view BONUS_TIME_NO_INTERRSTITIAL = "bonus_time_no_interstitial";
    static constexpr std::string_view INTERSTITIAL_FREQUENCY = "interstitial_frequency";

    /// Reads the given service; without one, the runtime's, or else a service of its own that holds the defaults.
    explicit RemoteConfig(Platform::RemoteValues* service = nullptr);
    ~RemoteConfig();

    /// Registers the fourteen defaults with the service.
    void Initialize();

    /// The value read as 64 bits and narrowed to its low 32 bits.
    int GetIntValue(std::string_view key) const;
    bool GetBoolValue(std::string_view key) const;
    std::string GetStringValue(std::string_view key) const;

    bool NoReturnsVariant() const { return GetBoolValue(NO_RETURNS_VARIANT_KEY); }
    int MinStandardGameInterstitialProgress() const { return GetIntValue(MIN_STANDARD_GAME_INTERSTITIAL_PROGRESS_KEY); }
    int DailyRewardGold() const { return GetIntValue(DAILY_REWARD_GOLD_KEY); }
    bool UseAlternativeRateView() const { return GetBoolValue(USE_ALTERNATIVE_RATE_VIEW_KEY); }
    int PremiumTierAdsFrequency() const { return GetIntValue(PREMIUM_TIER_ADS_FREQUENCY_KEY); }
    int MediumTierAdsFrequency() const { return GetIntValue(MEDIUM_TIER_ADS_FREQUENCY_KEY); }
    int LowTierAdsFrequency() const { return GetIntValue(LOW_TIER_ADS_FREQUENCY_KEY); }
    int ShowBannerLevel() const { return GetIntValue(SHOW_BANNER_LEVEL); }
    int WheelFirstLevel() const { return GetIntValue(WHEEL_FIRST_LEVEL); }
    int WheelLevelInterval() const { return GetIntValue(WHEEL_LEVEL_INTERVAL); }
    int LevelSetVariant() const { return GetIntValue(LEVEL_SET_VARIANT); }
    int DoubleRewardTimout() const { return GetIntValue(DOUBLE_REWARD_TIMEOUT); }
    int GameTypeAsDefault() const { return GetIntValue(GAME_TYPE_AS_DEFAULT); }
    std::string BonusTimeNoInterstitial() const { return GetStringValue(BONUS_TIME_NO_INTERRSTITIAL); }
    std::string InterstitialsFrequency() const { return GetStringValue(INTERSTITIAL_FREQUENCY); }

    Platform::RemoteValues& Service() const { return *m_Service; }

private:
    Platform::RemoteValues* m_Service;
    std::unique_ptr<Platform::RemoteValues> m_Own;
};

/// Two key names that nothing reads.
struct RemoteConfigKeys {
    static constexpr std::string_view CALENDAR_DAY_CONFIG = "calendar_day_config";
    static constexpr std::string_view LEVEL_SET_VARIANT = "level_set_variant";
};

/// Part of the first scene: registers the defaults, starts one fetch, activates what it brings when it is done,
/// and hands its configuration to the advert manager. It survives scene changes.
class RemoteConfigManager final : public Engine::Component {
public:
    RemoteConfig* Config() const { return m_RemoteConfig.get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void FetchDataAsync();
    void FetchComplete();

    std::shared_ptr<RemoteConfig> m_RemoteConfig;
    std::shared_ptr<Platform::RemoteValues::Fetch> m_Fetch;
    bool m_Fetching = false;
};

} // namespace Orvel
