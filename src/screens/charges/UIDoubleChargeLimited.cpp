/*
 * Runs a short offer of hints for a rewarded advert. Initialize fills m_ButtonProgress, and
 * OnUpdate drains it until the offer is removed. A press raises the click event, then asks for an
 * advert and freezes the drain through m_AwaitingAd. HandleAdResult lifts the freeze, and a
 * completed advert adds the hints, opens the reward panel and removes the offer. m_Removed marks
 * the end, after which presses and results do nothing more.
 */
#include "screens/charges/UIDoubleChargeLimited.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "screens/charges/UIChargesRewardPanel.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/core/ServiceLinks.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/SimplePopupMessages.h"

namespace Orvel {

void UIDoubleChargeLimited::DescribeFields(Engine::Fields& fields) {
    fields.Required("DoubleChargesItem", m_DoubleChargesItem);
    fields.Optional("ButtonVisibilityDuration", m_ButtonVisibilityDuration);
    fields.Optional("ProgressImage", m_ProgressImage);
    fields.Optional("DescriptionLabel", m_DescriptionLabel);
    fields.Optional("ChargesIcon", m_ChargesIcon);
}

void UIDoubleChargeLimited::Initialize() {
    // The HUD's call and the offer's own first frame lead to one start and one binding.
    if (m_Initialized) {
        return;
    }
    m_Initialized = true;
    // The drain starts full, so the first fill amounts lie just below 1. The field is 0 before
    // this.
    m_ButtonProgress = m_ButtonVisibilityDuration;
    if (UILabel* description = m_DescriptionLabel.Get()) {
        description->SetRawText(DOUBLE_CHARGE_TITLE);
    }
    if (Engine::Image* icon = m_ChargesIcon.Get()) {
        const float size = m_EndTweenScale;
        Engine::Tween& pulse = GetRuntime()
                                   .Tweens()
                                   .ScaleTo(icon->GetObject(), size, m_TweeningDuration)
                                   .SetLoops(-1, Engine::LoopType::Yoyo);
        m_PulseTween = Engine::Handle<Engine::Tween>(pulse);
    }
    if (UIButton* button = m_DoubleChargesItem.Get()) {
        button->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIDoubleChargeLimited::HandleClicked));
    }
}

void UIDoubleChargeLimited::OnUpdate() {
    // The offer holds still while its advert plays, so that a watched advert always finds it to pay.
    if (m_AwaitingAd) {
        return;
    }
    // The test comes before the drain and is strict, so the offer goes on the update after the
    // value has dropped below zero. From 20 at 0.1 a frame that takes a little over 200 updates,
    // about 3.4 seconds at 60 frames a second and twice that at 30.
    if (m_ButtonProgress < 0) {
        RemoveOffer();
        return;
    }
    m_ButtonProgress -= PROGRESS_PER_FRAME;
    if (Engine::Image* progress = m_ProgressImage.Get()) {
        // The fill is the share left: after 50 updates 15 of 20 remain and the image shows 0.75.
        progress->SetFillAmount(m_ButtonProgress / m_ButtonVisibilityDuration);
    }
}

// Both the empty drain and a paid advert end here; m_Removed makes the second arrival harmless.
void UIDoubleChargeLimited::RemoveOffer() {
    if (m_Removed) {
        return;
    }
    m_Removed = true;
    if (UIButton* button = m_DoubleChargesItem.Get()) {
        button->GetObject().SetActive(false);
    }
    GetObject().Destroy();
}

void UIDoubleChargeLimited::HandleClicked(UIButton& /*button*/) {
    if (m_Removed) {
        return;
    }
    // The event and the analytics entry come before the availability test, so they also count
    // presses for which no advert could be shown. In that case the offer keeps draining.
    OnLimitedDoubleChargeClicked.Invoke(*this);
    if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
        analytics->LogRewardedAdRequested(DOUBLE_HINT_LOG_KEY);
    }
    AdsManager& ads = AdsManager::Instance();
    if (!ads.CanShowRewardedAds()) {
        return;
    }
    // Set before the request, because a result delivered inside ShowRewardedAd would clear it
    // first, and setting it afterwards would freeze the offer for good.
    m_AwaitingAd = true;
    // The result may come after the offer was destroyed, for example with its level; the handle
    // then gives null and the result is dropped.
    const Engine::Handle<UIDoubleChargeLimited> self(this);
    ads.ShowRewardedAd([self](AdsManager::AdResult result) {
        if (UIDoubleChargeLimited* offer = self.Get()) {
            offer->HandleAdResult(static_cast<int>(result));
        }
    });
}

void UIDoubleChargeLimited::HandleAdResult(int result) {
    // Cleared for every result, so after a failed or skipped advert the drain goes on from where
    // it stopped.
    m_AwaitingAd = false;
    switch (static_cast<AdsManager::AdResult>(result)) {
    case AdsManager::AdResult::Completed:
        if (m_Removed) {
            return;
        }
        AdsManager::Instance().LoadRewardedAd();
        if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
            analytics->LogRewardedAdDisplayed(DOUBLE_HINT_LOG_KEY);
        }
        OrvelApp::Instance().GetGlobalGameplayCore().ChargeSystem().AddCharges(ETipType::Hint, HINTS_GIVEN);
        UIChargesRewardPanel::ShowAddedCharges(HINTS_GIVEN, ETipType::Hint);
        RemoveOffer();
        break;
    case AdsManager::AdResult::Failed:
        ShowAdFailedPopup();
        break;
    case AdsManager::AdResult::Skipped:
        ShowAdSkippedPopup();
        break;
    }
}

void UIDoubleChargeLimited::OnDestroy() {
    if (UIButton* button = m_DoubleChargesItem.Get()) {
        button->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIDoubleChargeLimited::HandleClicked));
    }
    if (Engine::Tween* pulse = m_PulseTween.Get()) {
        pulse->Kill();
    }
    OnLimitedDoubleChargeClicked.RemoveAllListeners();
}

} // namespace Orvel
