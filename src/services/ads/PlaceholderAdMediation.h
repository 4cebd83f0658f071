#pragma once

#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "services/ads/AdMediation.h"

namespace Orvel {

class UIAdvertCard;
class UIAdvertBanner;

/// The desktop's adverts: the game's own full-screen card, marked as a placeholder, with a short countdown;
/// closing it early is a skip. Both kinds are always at hand once started. The banner is a slim strip at the top.
class PlaceholderAdMediation final : public AdMediation {
public:
    static constexpr const char* CARD_TEMPLATE = "Prefabs/Ads/AdvertCard";
    static constexpr const char* BANNER_TEMPLATE = "Prefabs/Ads/AdvertBanner";
    static constexpr const char* REWARDED_PLACEMENT = "DefaultRewardedVideo";

    PlaceholderAdMediation();
    ~PlaceholderAdMediation() override;

    void SetClientSideCallbacks(bool) override {}
    void ValidateIntegration() override {}
    void Init(std::string_view appKey) override;
    void SetConsent(bool consent) override { m_Consent = consent; }
    void SetMetaData(std::string_view, std::string_view) override {}

    bool IsRewardedVideoAvailable() const override { return m_Started && !CardShown(); }
    void LoadRewardedVideo() override {}
    void ShowRewardedVideo() override;

    bool IsInterstitialReady() const override { return m_Started && !CardShown(); }
    void LoadInterstitial() override {}
    void ShowInterstitial() override;

    void LoadBanner(BannerPosition position) override { m_BannerPosition = position; }
    void DisplayBanner() override;
    void HideBanner() override;

    void OnApplicationPause(bool) override {}

    /// "rewarded" or "interstitial" while a card is up, for the driver's look.
    std::optional<std::string> ShownAdvert() const;
    bool IsBannerShown() const;
    bool HasConsent() const { return m_Consent; }
    UIAdvertCard* Card() const;

private:
    bool CardShown() const;
    void OpenCard(bool rewarded);
    void HandleCardClosed(bool rewarded, bool watchedToEnd);

    bool m_Started = false;
    bool m_Consent = false;
    BannerPosition m_BannerPosition = BannerPosition::Top;
    Engine::Handle<UIAdvertCard> m_Card;
    Engine::Handle<UIAdvertBanner> m_Banner;
    /// Whether this object still exists when a card reports (the card may outlive it at quit).
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace Orvel
