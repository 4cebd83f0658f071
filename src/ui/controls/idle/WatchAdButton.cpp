/*
 * Offers a rewarded video and hands out the stored reward when it is completed. Initialize stores
 * the reward, remembers the active background, binds the press and sets the availability. A press
 * starts the video with a callback, and HandleResult then refreshes the button and either grants
 * the reward or opens a popup. Uninitialize undoes the binding and also runs on destruction.
 */
#include "ui/controls/idle/WatchAdButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/core/ServiceLinks.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/SimplePopupMessages.h"

namespace Orvel {

void WatchAdButton::DescribeFields(Engine::Fields& fields) {
    fields.Optional("InactiveBg", m_InactiveBg);
    fields.Optional("WatchAdButtonBg", m_WatchAdButtonBg);
    fields.Optional("Button", m_Button);
}

UIButton* WatchAdButton::Button() {
    if (m_Button.IsEmpty()) {
        m_Button = Engine::Handle<UIButton>(GetObject().GetComponent<UIButton>());
    }
    return m_Button.Get();
}

void WatchAdButton::Initialize(RewardDefinition reward) {
    m_RewardForAd = std::move(reward);
    // Taken only while still empty: on a later Initialize the image may be showing the inactive
    // sprite, which must not be stored as the active one.
    if (Engine::Image* background = m_WatchAdButtonBg.Get(); background != nullptr && m_ActiveBg.IsEmpty()) {
        m_ActiveBg.value = background->SpriteNameValue();
    }
    if (UIButton* button = Button()) {
        if (UILabel* label = button->Label()) {
            label->SetLocalizationKey(LABEL_KEY);
        }
        if (!m_Bound) {
            button->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &WatchAdButton::HandlePressed));
            m_Bound = true;
        }
    }
    ResolveAvailability();
    if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
        analytics->LogRewardedAdPanelEntered("default");
    }
}

// The caller's wish counts only while a rewarded video can be shown; asking for true without one
// still gives a disabled button.
void WatchAdButton::SetInteractable(bool interactable) {
    const bool available = AdsManager::Instance().CanShowRewardedAds();
    const bool on = interactable && available;
    if (UIButton* button = Button()) {
        button->SetInteractable(on);
    }
    if (Engine::Image* background = m_WatchAdButtonBg.Get()) {
        // Without an inactive sprite the active one stays in both states.
        background->SetSprite(on || m_InactiveBg.IsEmpty() ? m_ActiveBg.value : m_InactiveBg.value);
    }
}

void WatchAdButton::ResolveAvailability() {
    SetInteractable(true);
}

void WatchAdButton::Uninitialize() {
    if (UIButton* button = m_Button.Get(); button != nullptr && m_Bound) {
        button->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &WatchAdButton::HandlePressed));
    }
    // Cleared so that a later Initialize binds the press again.
    m_Bound = false;
}

void WatchAdButton::HandlePressed(UIButton& /*button*/) {
    AdsManager& ads = AdsManager::Instance();
    // The result may come after this component is gone. The callback therefore holds a handle, not
    // this, and drops the result when the handle gives null.
    const Engine::Handle<WatchAdButton> self(this);
    ads.ShowRewardedAd([self](AdsManager::AdResult result) {
        if (WatchAdButton* view = self.Get()) {
            view->HandleResult(static_cast<int>(result));
        }
    });
    // Remembers that a banner was showing when the video was asked for; WasBannerVisible gives
    // this out.
    if (ads.IsBannerAdVisible()) {
        m_PrevBannerVisible = true;
        ads.HideBannerAd();
    }
}

void WatchAdButton::HandleResult(int result) {
    // Done before the result is looked at, so the button is brought up to date after all three
    // outcomes.
    ResolveAvailability();
    switch (static_cast<AdsManager::AdResult>(result)) {
    case AdsManager::AdResult::Completed:
        OrvelApp::Instance().GetPlayerProfile().ConsumeReward(&m_RewardForAd);
        break;
    case AdsManager::AdResult::Failed:
        ShowAdFailedPopup();
        break;
    case AdsManager::AdResult::Skipped:
        ShowAdSkippedPopup();
        break;
    }
}

} // namespace Orvel
