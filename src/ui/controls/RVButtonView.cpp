/*
 * Runs a rewarded button from press to reward. A press stops the countdown, disables the button,
 * starts the spinner and asks the ads manager for an advert. The end of the spin then decides what
 * follows: nothing if the reward was claimed, another attempt if no advert was displayed, or a
 * button ready to be pressed again. Separately, the update runs an optional countdown whose end
 * deactivates the object. The claimed, displayed and locked flags connect these paths.
 */
#include "ui/controls/RVButtonView.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/values/CompositeFormat.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfig.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/SimplePopupMessages.h"

namespace Orvel {

void RVButtonView::DescribeFields(Engine::Fields& fields) {
    fields.Optional("SpinnerIcon", m_SpinnerIcon);
    fields.Optional("SpinLoops", m_SpinLoops);
    fields.Optional("RotateVector", m_RotateVector);
    fields.Optional("RotateDuration", m_RotateDuration);
    fields.Optional("PlayButtonTextRoot", m_PlayButtonTextRoot);
    fields.Optional("ShowAlsoInterstitials", m_ShowAlsoInterstitials);
    fields.Optional("IsCountingDown", m_IsCountingDown);
    fields.Optional("DisplayCountingDown", m_DisplayCountingDown);
}

UIButton* RVButtonView::Button() {
    if (m_Button.IsEmpty()) {
        m_Button = Engine::Handle<UIButton>(GetObject().GetComponent<UIButton>());
    }
    return m_Button.Get();
}

bool RVButtonView::IsSpinning() const {
    const Engine::Tween* spin = m_SpinTween.Get();
    return spin != nullptr && spin->IsAlive();
}

void RVButtonView::OnCreate() {
    if (const LocalizationManager* localization = LocalizationManager::Instance()) {
        m_LocalizedTextCountingDown = localization->GetLocalizedText(COUNTDOWN_KEY);
    }
    Bind();
    // Without a remote config the field's own default of 6 seconds stays in force.
    if (const auto& config = AdsManager::Instance().GetRemoteConfig()) {
        m_DoubleRewardTimout = static_cast<float>(config->DoubleRewardTimout());
    }
    // The countdown is filled only after the config has been read, so that it starts from the
    // configured length.
    m_CalculateCountingDown = m_DoubleRewardTimout;
    if (Engine::Object* spinner = m_SpinnerIcon.Get()) {
        spinner->SetActive(false);
    }
}

void RVButtonView::Bind() {
    if (UIButton* button = Button()) {
        button->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &RVButtonView::HandleButtonPressed));
    }
    // The view listens to its own end event, so hiding happens through the same event that outside
    // listeners receive.
    OnEndRvCountingDown.AddListener(ZarnTools::Callback<>(this, &RVButtonView::HandleCountingDownEnded));
}

void RVButtonView::OnDestroy() {
    // The spin's completion callback holds a bare this, so the tween must be killed before the
    // component goes.
    KillSpin();
    if (UIButton* button = m_Button.Get()) {
        // This clears every listener of the button's press event, including those added by others.
        button->OnPressed.RemoveAllListeners();
    }
    OnEndRvCountingDown.RemoveAllListeners();
}

void RVButtonView::HandleButtonPressed(UIButton& /*button*/) {
    // Stopped first, because a countdown running out during the advert would deactivate this
    // object. The stop event is raised even if no countdown was running.
    StopCoutingDownRv();
    HandleWatchAdPressed();
}

// Reached from a press, from ForceWatchAd and from HandleSpinEnded as a retry, so each step has to
// tolerate being repeated.
void RVButtonView::HandleWatchAdPressed() {
    if (UIButton* button = Button()) {
        button->SetInteractable(false);
    }
    if (UILabel* countdown = m_DisplayCountingDown.Get()) {
        countdown->GetObject().SetActive(false);
    }
    // When locked, success is reported at once, with no spin and no advert.
    if (m_AdsLocked) {
        AdShowSuccess();
        return;
    }
    if (m_SpinnerIcon) {
        StartSpin();
    }
    AdsManager& ads = AdsManager::Instance();
    const AdType type = ads.GetRandomAdType();
    m_AdType = static_cast<int>(type);
    // Unless interstitials are allowed here, whatever type was drawn is replaced by a rewarded
    // advert, and m_AdType is rewritten so that the right kind is loaded afterwards.
    if (type == AdType::Rv || !m_ShowAlsoInterstitials) {
        m_AdType = static_cast<int>(AdType::Rv);
        if (!ads.CanShowRewardedAds()) {
            // The spin's end tries again.
            return;
        }
        // The result may arrive after this view has been destroyed; the handle then yields null
        // and the result is dropped.
        const Engine::Handle<RVButtonView> self(this);
        ads.ShowRewardedAd([self](AdsManager::AdResult result) {
            if (RVButtonView* view = self.Get()) {
                view->HandleShowAdResult(static_cast<int>(result));
            }
        });
        // Tells HandleSpinEnded to restore the button instead of requesting another advert.
        m_AdDisplayed = true;
        return;
    }
    ads.SetInterstitialState(InterstitialState::ShowInterstitial);
    if (!ads.CanShowWelcomeInterstitialAd()) {
        return;
    }
    ads.ShowInterstitialAd(false);
    m_AdDisplayed = true;
    // An interstitial has no result callback here, so success is reported as soon as it has been
    // requested.
    AdShowSuccess();
}

void RVButtonView::HandleShowAdResult(int result) {
    switch (static_cast<AdsManager::AdResult>(result)) {
    case AdsManager::AdResult::Completed:
        AdShowSuccess();
        break;
    case AdsManager::AdResult::Failed:
        ShowAdFailedPopup();
        break;
    case AdsManager::AdResult::Skipped:
        ShowAdSkippedPopup();
        break;
    }
}

void RVButtonView::AdShowSuccess() {
    // The claimed flag is not cleared anywhere in this class, so one instance raises the success
    // event for a single reward. Further successes only load the next advert.
    if (!m_RewardClaimed) {
        OnRvShowSuccess.Invoke();
        m_RewardClaimed = true;
        OnRvShowSuccess.RemoveAllListeners();
    }
    AdsManager& ads = AdsManager::Instance();
    if (m_AdType == static_cast<int>(AdType::Rv)) {
        ads.LoadRewardedAd();
    } else {
        ads.LoadWelcomeInterstitial();
    }
}

void RVButtonView::StartSpin() {
    Engine::Object* spinner = m_SpinnerIcon.Get();
    if (spinner == nullptr) {
        return;
    }
    spinner->SetActive(true);
    if (Engine::Object* caption = m_PlayButtonTextRoot.Get()) {
        caption->SetActive(false);
    }
    // A retry or second start must not leave two tweens writing the same rotation.
    KillSpin();
    // The lambdas hold a handle, not the raw pointer, so the tween does no harm if the spinner is
    // destroyed before it ends.
    const Engine::Handle<Engine::Object> target(*spinner);
    const float start = spinner->LocalRotation();
    Engine::Tween& spin = GetRuntime()
                              .Tweens()
                              .To<float>(
                                  [target] {
                                      const Engine::Object* o = target.Get();
                                      return o != nullptr ? o->LocalRotation() : 0.0f;
                                  },
                                  [target](const float& degrees) {
                                      if (Engine::Object* o = target.Get()) {
                                          o->SetLocalRotation(degrees);
                                      }
                                  },
                                  start + m_RotateVector.z, m_RotateDuration)
                              .From(start)
                              .SetEase(Engine::Ease::Linear)
                              .SetLoops(SPIN_LOOPS, Engine::LoopType::Incremental)
                              .SetTarget(*this)
                              .OnComplete([this] { HandleSpinEnded(); });
    m_SpinTween = Engine::Handle<Engine::Tween>(spin);
}

void RVButtonView::KillSpin() {
    if (Engine::Tween* spin = m_SpinTween.Get()) {
        spin->Kill();
    }
    m_SpinTween = {};
}

void RVButtonView::HandleSpinEnded() {
    // Dropped first, so that a retry's KillSpin does not act on the tween that is just completing.
    m_SpinTween = {};
    if (m_RewardClaimed) {
        return;
    }
    if (!m_AdDisplayed) {
        HandleWatchAdPressed();
        return;
    }
    // Cleared so that the next press starts afresh and can retry if no advert is ready.
    m_AdDisplayed = false;
    if (UIButton* button = Button()) {
        button->SetInteractable(true);
    }
    if (Engine::Object* caption = m_PlayButtonTextRoot.Get()) {
        caption->SetActive(true);
    }
    if (Engine::Object* spinner = m_SpinnerIcon.Get()) {
        spinner->SetActive(false);
    }
}

void RVButtonView::StartCoutingDownRv() {
    m_IsCountingDown = true;
    m_CalculateCountingDown = m_DoubleRewardTimout;
    OnStartRvCountingDown.Invoke();
}

void RVButtonView::StopCoutingDownRv() {
    // The remaining time is kept, unlike in ResetCoutingDownRv, which refills it.
    m_IsCountingDown = false;
    OnStopRvCountingDown.Invoke();
}

void RVButtonView::ResetCoutingDownRv() {
    m_IsCountingDown = false;
    m_CalculateCountingDown = m_DoubleRewardTimout;
    OnResetRvCountingDown.Invoke();
}

void RVButtonView::OnUpdate() {
    if (!m_IsCountingDown) {
        return;
    }
    if (UILabel* label = m_DisplayCountingDown.Get()) {
        // Truncation shows whole seconds left: 5.98 reads 5, and the final second reads 0. The
        // label is written before the frame's time is subtracted, so the first frame shows the
        // full length.
        const int seconds = static_cast<int>(std::trunc(m_CalculateCountingDown));
        m_LocalizedFormatCountingDown = Engine::FormatText(m_LocalizedTextCountingDown, seconds);
        label->SetRawText(m_LocalizedFormatCountingDown);
    }
    m_CalculateCountingDown -= GetRuntime().GetTime().DeltaTime();
    if (m_CalculateCountingDown <= 0) {
        // Resetting first means listeners of the end event find the countdown stopped and
        // refilled, and one of them can start it again. The reset event therefore comes before the
        // end event.
        ResetCoutingDownRv();
        OnEndRvCountingDown.Invoke();
    }
}

void RVButtonView::HandleCountingDownEnded() {
    if (UILabel* label = m_DisplayCountingDown.Get()) {
        label->GetObject().SetActive(false);
    }
    GetObject().SetActive(false);
}

} // namespace Orvel
