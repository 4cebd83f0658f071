#pragma once

#include <string>
#include <string_view>

#include "toolkit/events/Event.h"

namespace Orvel {

/// Where the banner stands.
enum class BannerPosition { Top, Bottom };

/// The advert mediation service: rewarded videos, interstitials and one banner. Its events arrive on the main
/// thread.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// Raised with the placement when a rewarded video has earned its reward.
    ZarnTools::Event<std::string> OnRewardedVideoAdRewarded;
    /// Raised with the reason when a rewarded video could not be shown to its end.
    ZarnTools::Event<std::string> OnRewardedVideoAdShowFailed;

    virtual void SetClientSideCallbacks(bool enabled) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Init(std::string_view appKey) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner(BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;
};

} // namespace Orvel
