#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/values/BigInt.h"
#include "progression/inventory/RewardDefinition.h"
#include "screens/rewards/idle/RewardPopupData.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class PopupAnimation;
class UIButton;
class UILabel;
class UINumberLabel;

/// Welcomes a returning player with a gold reward that counts up, can be doubled once by watching an advert and is
/// granted when the popup is claimed or closed.
class UIRewardsPopup : public UIPanel {
public:
    static constexpr std::string_view CURRENCY_FORMAT = "{0} x";
    static constexpr std::string_view CLAIM_KEY = "rewards_panel_claim";
    static constexpr std::string_view WATCH_AD_KEY = "rewards_panel_watch_ad";
    static constexpr std::string_view PANEL_LOG_NAME = "default";
    /// Seconds between the advert and the doubled amount.
    static constexpr float RewardAcquireDelay = 0.5f;
    /// Seconds after which the advert button is offered even with no interstitial ready.
    static constexpr float AdWaitingTimeoutCD = 5;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(const RewardPopupData& data);

    const CurrencyRewardDefinition& Reward() const { return m_Reward; }
    bool WasRewardDoubled() const { return wasRewardDoubled; }
    bool IsClosing() const { return m_IsClosing; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Bind();
    void Unbind();
    void UpdateAdButtonState();
    void HandleClosePressed(UIButton& /*button*/);
    void HandleWatchAdPressed(UIButton& /*button*/);
    Engine::Routine DoubleRewardAfterDelay();
    void ClosePopup();

    Engine::Handle<UILabel> m_Title;
    Engine::Handle<UILabel> m_SubTitle;
    Engine::Handle<UILabel> m_Description;
    Engine::Handle<UILabel> m_ClaimButtonLabel;
    Engine::Handle<UILabel> m_WatchAdDescription;
    Engine::Handle<UINumberLabel> m_RewardCurrencyAmountLabel;
    Engine::Handle<UIButton> m_ClaimRewardButton;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<UIButton> m_WatchAdButton;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    CurrencyRewardDefinition m_Reward;
    Engine::RoutineHandle m_DoubleRoutine;
    bool wasRewardDoubled = false;
    bool m_IsClosing = false;
    bool m_Bound = false;
    Engine::BigInt m_InitialAmount;
    float adWaitingTimer = AdWaitingTimeoutCD;
};

} // namespace Orvel
