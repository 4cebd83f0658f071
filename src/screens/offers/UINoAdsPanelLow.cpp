/*
 * Builds a popup that trades one rewarded advert for a bundle of rewards, and runs it from the
 * first label to the closing. OnCreate fills the labels and connects the buttons, then OnStart
 * lays the panel out and writes the gold. From there two paths lead to Close: a refusal plays the
 * closing animation, whose end event closes the panel, while a watched or failed advert goes
 * through HandleAdResult to a result popup whose answer closes it. Callbacks that can arrive late
 * are either held through a handle or removed in OnDestroy.
 */
#include "screens/offers/UINoAdsPanelLow.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/ui/UiLayout.h"
#include "engine/values/CompositeFormat.h"
#include "services/ads/AdsManager.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopupAnimation.h"
#include "ui/popups/UISimplePopup.h"

namespace Orvel {
namespace NoAdsPanelDetail {
constexpr std::string_view TITLE_KEY = "no_ads_title";
// Fixed text, not computed from NO_ADS_MINUTES, so the two must be changed together or the label
// promises a different time than GrantReward gives.
constexpr std::string_view REMOVE_ADS_TEXT = "10 min";
constexpr std::string_view FREE_SKIP_KEY = "no_ads_popup_free_skip_desc";
constexpr std::string_view NO_THANKS_KEY = "no_ads_thanks_button";
constexpr std::string_view BUY_KEY = "buy_free";
constexpr std::string_view SUCCESS_TITLE_KEY = "no_ads_popup_payment_succes_title";
constexpr std::string_view SUCCESS_KEY = "no_ads_popup_payment_succes_desc";
constexpr std::string_view FAILED_TITLE_KEY = "no_ads_popup_payment_failed_title";
constexpr std::string_view FAILED_KEY = "no_ads_popup_payment_failed_desc";
} // namespace NoAdsPanelDetail

void UINoAdsPanelLow::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("TitleText", m_TitleText);
    fields.Required("PopupAnimation", m_PopupAnimation);
    fields.Required("BuyButton", m_BuyButton);
    fields.Required("CloseButton", m_CloseButton);
    fields.Required("NoThanksButton", m_NoThanksButton);
    fields.Required("CurrencyGainLabel", m_CurrencyGainLabel);
    fields.Required("RemoveAdsLabel", m_RemoveAdsLabel);
    fields.Required("FreeSkipLabel", m_FreeSkipLabel);
    fields.Required("NoThanksLabel", m_NoThanksLabel);
}

void UINoAdsPanelLow::OnCreate() {
    using namespace NoAdsPanelDetail;
    UIPanel::OnCreate();
    // Set before OnStart runs SetupView. The label and GrantReward both read this member, so the
    // amount shown is the amount paid.
    m_GoldToAdd = GOLD_TO_ADD;
    if (UILabel* title = m_TitleText.Get()) {
        title->SetLocalizationKey(TITLE_KEY);
    }
    if (UILabel* removeAds = m_RemoveAdsLabel.Get()) {
        removeAds->SetRawText(REMOVE_ADS_TEXT);
    }
    if (UILabel* skips = m_FreeSkipLabel.Get()) {
        const LocalizationManager* localization = LocalizationManager::Instance();
        // Without a localization manager the key itself stands in for the translated words, so the
        // label still gets a text.
        const std::string skip =
            localization != nullptr ? localization->GetLocalizedText(FREE_SKIP_KEY) : std::string(FREE_SKIP_KEY);
        // With a translation of "Skips" the label reads "3x Skips".
        skips->SetRawText(Engine::FormatText(FREE_SKIPS_FORMAT, skip));
    }
    if (UILabel* noThanks = m_NoThanksLabel.Get()) {
        noThanks->SetLocalizationKey(NO_THANKS_KEY);
    }
    if (UIButton* buy = m_BuyButton.Get()) {
        if (UILabel* label = buy->Label()) {
            label->SetLocalizationKey(BUY_KEY);
        }
        buy->OnClick.Connect(*this, [this] { HandleBuyPressed(); });
    }
    // Both buttons mean a refusal and share one handler, so the two ways out behave and are logged
    // alike.
    for (UIButton* button : {m_CloseButton.Get(), m_NoThanksButton.Get()}) {
        if (button != nullptr) {
            button->OnClick.Connect(*this, [this] { HandleClosePressed(); });
        }
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        // A refusal closes the panel from here, once the animation has ended, and not from the
        // button handler. Closing in the handler would cut the animation off.
        animation->OnCloseAnimationEnd.AddListener(ZarnTools::Callback<>(this, &UINoAdsPanelLow::Close));
    }
    AdsManager::Instance().HideBannerAd();
}

void UINoAdsPanelLow::OnStart() {
    UIPanel::OnStart();
    Engine::UiLayoutSystem::LayoutSubtree(GetObject());
    SetupView();
}

void UINoAdsPanelLow::SetupView() {
    if (UILabel* gold = m_CurrencyGainLabel.Get()) {
        gold->SetRawText(Engine::FormatText(GOLD_BONUS_FORMAT, m_GoldToAdd));
    }
}

void UINoAdsPanelLow::OnDestroy() {
    for (UIButton* button : {m_BuyButton.Get(), m_CloseButton.Get(), m_NoThanksButton.Get()}) {
        if (button != nullptr) {
            button->OnClick.DisconnectAll(*this);
        }
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        // The callback is built from the same object and method as in OnCreate, which is how the
        // listener to remove is identified.
        animation->OnCloseAnimationEnd.RemoveListener(ZarnTools::Callback<>(this, &UINoAdsPanelLow::Close));
    }
}

void UINoAdsPanelLow::HandleClosePressed() {
    OrvelApp::Instance().GetAnalytics().LogStarterPackLater();
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->CloseAnimation(0);
    }
    FadeOut(nullptr, false);
    // The panel stays alive while its closing animation plays; switching the buttons off keeps a
    // second press from logging the refusal again or starting an advert.
    SetButtonsInteractable(false);
}

void UINoAdsPanelLow::HandleBuyPressed() {
    AdsManager& ads = AdsManager::Instance();
    if (ads.CanShowRewardedAds()) {
        // The advert reports back later, when the panel may be gone. The lambda therefore holds a
        // handle, not `this`, and a result for a destroyed panel is dropped.
        Engine::Handle<UINoAdsPanelLow> self(this);
        ads.ShowRewardedAd([self](AdsManager::AdResult result) {
            if (UINoAdsPanelLow* panel = self.Get()) {
                // Completed is the one result that pays; the others take the failure path.
                panel->HandleAdResult(result == AdsManager::AdResult::Completed);
            }
        });
    }
    // Counts the press, not the advert: it is logged even when no rewarded advert can be shown.
    OrvelApp::Instance().GetAnalytics().LogLowStarterPackBuyAttempt();
}

// Fades the panel but leaves it open, because it still has to receive the answer of the result
// popup. The reward is granted before that popup appears, so it does not depend on how or when the
// player answers.
void UINoAdsPanelLow::HandleAdResult(bool completed) {
    using namespace NoAdsPanelDetail;
    FadeOut(nullptr, false);
    if (completed) {
        GrantReward();
        ShowResultPopup(SUCCESS_TITLE_KEY, SUCCESS_KEY);
    } else {
        ShowResultPopup(FAILED_TITLE_KEY, FAILED_KEY);
    }
}

void UINoAdsPanelLow::GrantReward() {
    const Engine::TimeSpan period = Engine::TimeSpan::FromMinutes(NO_ADS_MINUTES);
    if (AdsManager::GetNoAdsForcedStatus()) {
        AdsManager::SetTimeNoAdsForced(period);
    } else {
        AdsManager::AddingTimeNoAdsForced(period);
    }
    OrvelApp& app = OrvelApp::Instance();
    app.GetInventory().AddCurrency(ECurrencyType::Gold, Engine::BigInt(m_GoldToAdd));
    app.GetGlobalGameplayCore().ChargeSystem().AddCharges(ETipType::SkipLevel, FREE_SKIPS);
    app.GetPlayerProfile().PlayerStatistics.AddToStatistic(EPlayerStatisticType::StarterPackUsed, Engine::BigInt(1));
}

void UINoAdsPanelLow::ShowResultPopup(std::string_view titleKey, std::string_view descriptionKey) {
    UIManager* manager = UIManager::Instance();
    UISimplePopup* popup = manager != nullptr ? manager->GetSimplePopupPanel() : nullptr;
    if (popup == nullptr) {
        // With no popup there will be no answer to wait for, so the panel closes at once instead
        // of staying behind faded out.
        Close();
        return;
    }
    popup->Initialize(EPopupMode::Ok, titleKey, descriptionKey, true, true);
    popup->OnPopupResult.AddListener(
        ZarnTools::Callback<ESimplePopupResult>(this, &UINoAdsPanelLow::HandleResultPopupAnswered));
}

// The answer's value is ignored, since the popup was opened in Ok mode and merely reports an
// outcome. The popup is closed first, then the panel that was waiting for it.
void UINoAdsPanelLow::HandleResultPopupAnswered(ESimplePopupResult /*result*/) {
    if (UIManager* manager = UIManager::Instance()) {
        manager->ClosePanel(PanelID::SimplePopup);
    }
    Close();
}

void UINoAdsPanelLow::SetButtonsInteractable(bool interactable) {
    for (UIButton* button : {m_BuyButton.Get(), m_CloseButton.Get(), m_NoThanksButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(interactable);
        }
    }
}

} // namespace Orvel
