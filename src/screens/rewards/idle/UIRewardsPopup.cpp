/*
 * Shows a reward whose amount can be doubled once, and pays it into the inventory on closing.
 * Initialize fills the labels, keeps its own copy of the reward and binds the buttons; OnUpdate
 * then decides each frame whether the advert button is offered. Pressing that button starts a
 * delayed routine that doubles the kept reward, and the claim and close buttons both lead to
 * ClosePopup, which pays whatever the kept reward holds by then. The flags wasRewardDoubled and
 * m_IsClosing are never set back, so one popup object doubles and pays at most once.
 */
#include "screens/rewards/idle/UIRewardsPopup.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "progression/inventory/Inventory.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/core/ServiceLinks.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/UINumberLabel.h"
#include "ui/popups/PopupAnimation.h"

namespace Orvel {
namespace {

// Read from the player's profile on each call, so every count-up uses the unit format set at that
// time.
EUnitFormat RewardsPopupFormat() {
    return static_cast<EUnitFormat>(OrvelApp::Instance().GetPlayerProfile().GetUnitFormatting());
}

void RewardsPopupSetRaw(const Engine::Handle<UILabel>& label, const std::string& text) {
    if (UILabel* live = label.Get()) {
        live->SetRawText(text);
    }
}

void RewardsPopupSetInteractable(const Engine::Handle<UIButton>& button, bool interactable) {
    if (UIButton* live = button.Get()) {
        live->SetInteractable(interactable);
    }
}

} // namespace

void UIRewardsPopup::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("Title", m_Title);
    fields.Optional("SubTitle", m_SubTitle);
    fields.Optional("Description", m_Description);
    fields.Optional("ClaimButtonLabel", m_ClaimButtonLabel);
    fields.Optional("WatchAdDescription", m_WatchAdDescription);
    fields.Required("RewardCurrencyAmountLabel", m_RewardCurrencyAmountLabel);
    fields.Required("ClaimRewardButton", m_ClaimRewardButton);
    fields.Required("CloseButton", m_CloseButton);
    fields.Required("WatchAdButton", m_WatchAdButton);
    fields.Optional("PopupAnimation", m_PopupAnimation);
}

void UIRewardsPopup::Initialize(const RewardPopupData& data) {
    if (UILabel* watchDescription = m_WatchAdDescription.Get()) {
        watchDescription->GetObject().SetActive(data.WatchAdDescriptionEnabled);
    }
    RewardsPopupSetRaw(m_Title, data.TitleRaw);
    RewardsPopupSetRaw(m_SubTitle, data.SubTitleRaw);
    RewardsPopupSetRaw(m_Description, data.DescriptionRaw);
    if (UILabel* claim = m_ClaimButtonLabel.Get()) {
        claim->SetLocalizationKey(CLAIM_KEY);
    }
    if (UIButton* watch = m_WatchAdButton.Get(); watch != nullptr && watch->Label() != nullptr) {
        watch->Label()->SetLocalizationKey(WATCH_AD_KEY);
    }
    m_Reward = data.RewardDefinition;
    if (m_Reward.Currency) {
        // Kept apart from m_Reward because the second count-up and the doubling report need the
        // amount before doubling. A reward of 100 counts from 0 to 100 here, then from 100 to 200
        // once doubled.
        m_InitialAmount = m_Reward.Currency->Amount();
        if (UINumberLabel* amount = m_RewardCurrencyAmountLabel.Get()) {
            amount->SetTextFormatting(std::string(CURRENCY_FORMAT));
            amount->ChangeValue(Engine::BigInt(0), m_InitialAmount, RewardsPopupFormat());
        }
    }
    // Claiming appears only after doubling; until then the close button is the way to take the
    // single reward.
    if (UIButton* claim = m_ClaimRewardButton.Get()) {
        claim->Hide();
    }
    UpdateAdButtonState();
    Bind();
    if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
        analytics->LogRewardedAdPanelEntered(PANEL_LOG_NAME);
    }
    adWaitingTimer = AdWaitingTimeoutCD;
}

void UIRewardsPopup::Bind() {
    // Initialize may run more than once, and a second set of listeners would handle each press
    // twice.
    if (m_Bound) {
        return;
    }
    m_Bound = true;
    for (UIButton* button : {m_ClaimRewardButton.Get(), m_CloseButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.AddListener({this, &UIRewardsPopup::HandleClosePressed});
        }
    }
    if (UIButton* watch = m_WatchAdButton.Get()) {
        watch->OnPressed.AddListener({this, &UIRewardsPopup::HandleWatchAdPressed});
    }
    // With an animation, the panel closes when the animation ends; ClosePopup calls Close itself
    // only when there is none.
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.AddListener({this, &UIRewardsPopup::Close});
    }
}

// Mirrors Bind pair by pair, so a listener added there must be removed here too.
void UIRewardsPopup::Unbind() {
    if (!m_Bound) {
        return;
    }
    m_Bound = false;
    for (UIButton* button : {m_ClaimRewardButton.Get(), m_CloseButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.RemoveListener({this, &UIRewardsPopup::HandleClosePressed});
        }
    }
    if (UIButton* watch = m_WatchAdButton.Get()) {
        watch->OnPressed.RemoveListener({this, &UIRewardsPopup::HandleWatchAdPressed});
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.RemoveListener({this, &UIRewardsPopup::Close});
    }
}

void UIRewardsPopup::OnUpdate() {
    UIPanel::OnUpdate();
    // The timer keeps falling below zero, which does no harm because it is only tested for being
    // zero or less.
    adWaitingTimer -= GetRuntime().GetTime().DeltaTime();
    UpdateAdButtonState();
}

void UIRewardsPopup::UpdateAdButtonState() {
    AdsManager& ads = AdsManager::Instance();
    // Asks for the advert on every update until the reward is doubled, after which none is needed.
    if (!wasRewardDoubled) {
        ads.LoadWelcomeInterstitial();
    }
    // A slow advert service must not hold the offer back for ever.
    const bool offered = (ads.CanShowWelcomeInterstitialAd() || adWaitingTimer <= 0) && !wasRewardDoubled;
    if (UIButton* watch = m_WatchAdButton.Get()) {
        watch->SetInteractable(offered);
        watch->SetState(offered ? EUIButtonState::Idle : EUIButtonState::Disabled);
    }
}

void UIRewardsPopup::HandleWatchAdPressed(UIButton& /*button*/) {
    if (wasRewardDoubled || m_IsClosing) {
        return;
    }
    if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
        analytics->LogPlayerDoubledReturnReward(m_InitialAmount);
    }
    // Set before the buttons change, because UpdateAdButtonState recomputes the advert button
    // every frame and would otherwise enable it again.
    wasRewardDoubled = true;
    // Closing is blocked while the doubling is pending, so the single amount is not paid out
    // during the delay.
    RewardsPopupSetInteractable(m_CloseButton, false);
    RewardsPopupSetInteractable(m_WatchAdButton, false);
    RewardsPopupSetInteractable(m_ClaimRewardButton, true);
    AdsManager& ads = AdsManager::Instance();
    // The button may have been offered by the timeout alone. In that case no advert is shown, and
    // the doubling still follows.
    if (ads.CanShowWelcomeInterstitialAd()) {
        ads.ShowInterstitialAd(false);
    }
    m_DoubleRoutine = StartRoutine(DoubleRewardAfterDelay());
}

Engine::Routine UIRewardsPopup::DoubleRewardAfterDelay() {
    co_await Engine::Wait::Seconds(RewardAcquireDelay);
    // The routine is about to end by itself, so its handle is dropped and OnDestroy has nothing
    // left to stop.
    m_DoubleRoutine = {};
    if (m_Reward.Currency) {
        const Currency& current = *m_Reward.Currency;
        // Worked out before the assignment below, since `current` refers to the very object that
        // is replaced there.
        const Engine::BigInt doubled = current.Amount() * Engine::BigInt(2);
        m_Reward.Currency = Currency(current.CurrencyType(), doubled);
        if (UINumberLabel* amount = m_RewardCurrencyAmountLabel.Get()) {
            amount->ChangeValue(m_InitialAmount, doubled, RewardsPopupFormat());
        }
    }
    if (UIButton* claim = m_ClaimRewardButton.Get()) {
        claim->Show();
        claim->SetInteractable(true);
    }
    if (UIButton* watch = m_WatchAdButton.Get()) {
        watch->Hide();
    }
}

void UIRewardsPopup::HandleClosePressed(UIButton& /*button*/) {
    ClosePopup();
}

void UIRewardsPopup::ClosePopup() {
    if (m_IsClosing) {
        return;
    }
    // Set before paying, so a second press, or a press on the other button, cannot grant the
    // reward again.
    m_IsClosing = true;
    RewardsPopupSetInteractable(m_ClaimRewardButton, false);
    RewardsPopupSetInteractable(m_CloseButton, false);
    if (m_Reward.Currency) {
        const Currency& reward = *m_Reward.Currency;
        if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
            analytics->LogPlayerCollectedReturnReward(reward.Amount());
        }
        Inventory& inventory = OrvelApp::Instance().GetInventory();
        // Paid and saved before the closing animation starts, so leaving the game during the
        // animation does not lose the reward.
        inventory.AddCurrency(reward.CurrencyType(), reward.Amount());
        inventory.SaveLocal();
    }
    FadeOut(nullptr, false);
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->CloseAnimation(0);
    } else {
        Close();
    }
}

void UIRewardsPopup::OnDestroy() {
    Unbind();
    // A doubling still waiting must not resume on a destroyed popup.
    StopRoutine(m_DoubleRoutine);
    UIPanel::OnDestroy();
}

} // namespace Orvel
