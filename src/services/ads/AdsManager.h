#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/DateTime.h"
#include "engine/values/TimeSpan.h"
#include "toolkit/events/Event.h"
#include "ui/panels/PanelID.h"

namespace Orvel {

class AdMediation;
class RemoteConfig;
class UIPanel;

/// What a rewarded-advert button shows.
enum class AdType { Interstitial = 0, Rv = 1 };
/// Whether interstitial requests are honoured, or the next one only re-arms them (after a rewarded video).
enum class InterstitialState { RvWatched = 0, ShowInterstitial = 1 };

/// The game's one entry to adverts: rewarded videos paid for by the game, interstitials at natural breaks under the
/// pacing rules (country tier, delay tables, level progress, advert-free periods), and one banner during play that
/// hides while covering panels are open. Main thread only.
class AdsManager {
public:
    enum class AdResult { Failed = 0, Completed = 1, Skipped = 2 };
    using AdResultCallback = std::function<void(AdResult)>;

    static constexpr std::string_view InterstitialAdKey = "interstitial_ad";
    static constexpr std::string_view RewardedAdKey = "interstitial_ad";
    static constexpr std::string_view WatchedAdsDataKey = "ads_data";
    static constexpr std::string_view MaxLevelReachedKey = "max_level_reached_{0}";
    static constexpr std::string_view NoAdsStatusDateTime = "no_ads_status_date_time";
    static constexpr std::string_view NoAdsActiveStatusDateTime = "no_ads_active_status_date_time";
    /// The wait between interstitials when the delay table has no list for the player's tier.
    static constexpr int FALLBACK_INTERSTITIAL_DELAY_MINUTES = 3;

    /// Raised with the banner's new visibility whenever it is shown or hidden.
    ZarnTools::Event<bool> OnAdsBannerVisibilityChanged;
    /// Raised whenever an advert-free period starts or is extended.
    static ZarnTools::Event<>& OnStartTimeNoAdsForced();

    /// The manager, created on first use; it lives until the process state is reset.
    static AdsManager& Instance();

    AdsManager();
    ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    /// The mediation service; the game's own placeholder cards when none is set before `Initialize`.
    void SetMediation(std::shared_ptr<AdMediation> mediation);
    AdMediation* Mediation() const { return m_Mediation.get(); }

    /// Starts the service and the manager. The remote configuration must be set first.
    void Initialize();
    void UnInitialize();
    void SetDataPrivacy(bool isConsentGranted);

    /// Shows a rewarded video; `callback` gets at most one answer (Failed at once when none is available).
    void ShowRewardedAd(AdResultCallback callback);
    /// Shows an interstitial when every pacing check passes; reports nothing back.
    void ShowInterstitialAd(bool skipLastDisplayCheck);
    void LoadRewardedAd();
    void LoadWelcomeInterstitial();
    bool CanShowRewardedAds() const;
    bool CanShowShopAd() const { return CanShowRewardedAds(); }
    bool CanShowWelcomeInterstitialAd() const;
    AdType GetRandomAdType() const;
    void SetInterstitialState(InterstitialState newState) { m_InterstitialState = newState; }
    InterstitialState GetInterstitialState() const { return m_InterstitialState; }

    void ShowBannerAd();
    void HideBannerAd();
    /// Passes the application's pause to the service.
    void SetApplicationPaused(bool paused);
    void ClearSavedData();

    Engine::DateTime LastInterstitialAdDateTime() const { return m_LastInterstitialAdDateTime; }
    bool IsBannerAdVisible() const { return m_IsBannerAdVisible; }
    const std::shared_ptr<RemoteConfig>& GetRemoteConfig() const { return m_RemoteConfig; }
    void SetRemoteConfig(std::shared_ptr<RemoteConfig> config) { m_RemoteConfig = std::move(config); }
    /// Minutes to wait after the last interstitial before the next one.
    int NextInterstitialDelay() const;
    /// "rewarded" or "interstitial" while the game's placeholder card is up, else empty (the driver's look).
    std::string ShownAdvertKind() const;
    int RewardedAdsShowedNum() const { return m_RewardedAdsShowedNum; }
    int WaitForInterstitialPolicyIndex() const { return m_WaitForInterstitialPolicyIndex; }

    /// True when no advert-free period runs.
    static bool GetNoAdsForcedStatus();
    /// Starts an advert-free period of the span from now, replacing one that runs.
    static void SetTimeNoAdsForced(Engine::TimeSpan addingTimeNoAds);
    /// Extends the stored period by the span; nothing without a stored period.
    static void AddingTimeNoAdsForced(Engine::TimeSpan addingTimeNoAds);

    void AddToOpenedPanels(UIPanel& panel);
    void RemoveFromOpenedPanels(PanelID id);
    static bool IsBlacklisted(PanelID id);

private:
    void OnRewardedAdCompleted(const std::string& placement);
    void OnRewardedAdSkipped(const std::string& error);
    void ClaimRewardedAdRewards();
    void RegisterWatchedRewardedAd();
    void UpdateAdsData() const;
    void LoadAdsData();
    bool PerformInterstitialLastDisplayCheck(bool skipLastDisplayCheck) const;
    bool CanShowInterstitialByCountryTier() const;
    bool IsLevelProgressConditionMet() const;
    std::vector<int> WaitForInterstitialPolicy() const;
    void SetBannerVisibility();
    void BindMediation();

    AdResultCallback m_StoredRewardedAdCallback;
    std::shared_ptr<AdMediation> m_Mediation;
    std::shared_ptr<RemoteConfig> m_RemoteConfig;
    int m_RewardedAdsShowedNum = 0;
    Engine::DateTime m_LastInterstitialAdDateTime;
    bool m_IsBannerAdVisible = false;
    int m_WaitForInterstitialPolicyIndex = 0;
    InterstitialState m_InterstitialState = InterstitialState::ShowInterstitial;
    std::vector<int> m_AdNumbersToLog{1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
    std::vector<PanelID> m_OpenedPanels;
    bool m_ListeningToPanels = false;
};

} // namespace Orvel
