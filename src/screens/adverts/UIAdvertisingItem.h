#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "progression/adverts/AdvertisingLadder.h"
#include "progression/time/NoAdsTimerUtils.h"
#include "services/ads/AdsManager.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
}

namespace Orvel {

class UIAdvertisingBox;
class UIAdvertisingPanel;
class UIButton;
class UILabel;

/// One row of the advert ladder: its prize, and the claim that plays a rewarded advert for it.
class UIAdvertisingItem : public UIPanel {
public:
    static constexpr std::string_view CASE_NO_AD_ITEM = "case_no_ad_item";
    static constexpr std::string_view CLAIM_KEY = "calendar_reward_claim_button";

    int GoldCurrency = 0;
    KindAdvertisingReward KindReward = KindAdvertisingReward::None;

    void DescribeFields(Engine::Fields& fields) override;

    void Initlaize();
    void SetProperties();
    void StartCountingAds();
    /// A row is claimable only when it is the ladder's row, and the advert-free row never while a period runs.
    void SetStatusRewardButton(bool interactable);
    void HandleRewardAdStatus(AdsManager::AdResult result);
    void RealizeReward();
    void GiveReward();
    void UpdateIndexItem();
    void TryCountingDown();
    void SetUIAdvertisingPanel(UIAdvertisingPanel* panel);
    /// The row's mark while it cannot be claimed: a check once it has paid in this cycle, else a lock.
    void SetClaimedLook(bool claimed);

    bool IsClaimable() const { return m_Claimable; }

protected:
    void OnDestroy() override;

private:
    void HandleClaimPressed(UIButton& button);
    void HandleNoAdsStarted();
    Engine::Routine CountingAds();
    static bool AdvertFreePeriodRuns() { return !AdsManager::GetNoAdsForcedStatus(); }

    Engine::Handle<UIButton> m_RewardButton;
    Engine::Handle<UIButton> m_ClaimButton;
    Engine::Handle<UILabel> m_RewardLabel;
    Engine::Handle<Engine::Image> m_RewardImage;
    Engine::SpriteName m_Gold;
    Engine::SpriteName m_DisableAd;
    Engine::Handle<Engine::Object> m_LockedMark;
    Engine::Handle<Engine::Object> m_ClaimedMark;
    Engine::Handle<UIAdvertisingBox> m_UIAdvertisingBox;
    Engine::Handle<UIAdvertisingPanel> m_UIAdvertisingPanel;
    NoAdsTimerUtils m_NoAdsTimerUtils;
    Engine::RoutineHandle m_CorutineCountingAds;
    bool m_Claimable = false;
    bool m_Bound = false;
    bool m_AdvertShowing = false;
};

} // namespace Orvel
