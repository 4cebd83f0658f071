/*
 * Offers one more attempt and takes the payment for it. Initialize judges the gold button, writes
 * the texts and binds the buttons. Both ways to pay, gold and a rewarded advert, meet in
 * HandlePaid, which raises OnPaymentSuccessful, starts the countdown panel and hides the popup.
 * Declining raises OnClosePopup and hides it without a countdown. The action set by
 * SetActionAfterCountDown is read at the moment of payment, so it has to be set before the player
 * pays.
 */
#include "screens/charges/UIAdditionalAttemptPopup.h"

#include "screens/countdown/UITimeChallengeCountdown.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/RVButtonView.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/SimplePopupMessages.h"

namespace Orvel {

void UIAdditionalAttemptPopup::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Optional("TitleAdditionalAttempt", m_TitleAdditionalAttempt);
    fields.Required("WatchRvAdditionalAttempt", m_WatchRvAdditionalAttempt);
    fields.Required("GoldAdditionalAttempt", m_GoldAdditionalAttempt);
    fields.Required("ClosehRvAdditionalAttempt", m_ClosehRvAdditionalAttempt);
    fields.Optional("GoldPriceLabel", m_GoldPriceLabel);
}

// Affordability is judged at the moment of this call, against m_PaymentForAttempt (100 unless
// changed). The gold can change while the popup waits, so HandleGoldPressed tests it again before
// charging.
void UIAdditionalAttemptPopup::Initialize() {
    if (UIButton* gold = m_GoldAdditionalAttempt.Get()) {
        const bool affordable = OrvelApp::Instance().GetInventory().CanAfford(
            ECurrencyType::Gold, Engine::BigInt(static_cast<std::int64_t>(m_PaymentForAttempt)));
        if (!affordable) {
            gold->SetVisualState(EUIButtonState::Disabled, true);
            gold->SetInteractable(false);
        }
    }
    SetLocalization();
    BindAction();
}

void UIAdditionalAttemptPopup::SetLocalization() {
    if (UILabel* title = m_TitleAdditionalAttempt.Get()) {
        title->SetLocalizationKey(ADDITIONAL_ATTEMPT_TITLE);
    }
    if (RVButtonView* watch = m_WatchRvAdditionalAttempt.Get()) {
        if (UIButton* button = watch->Button(); button != nullptr && button->Label() != nullptr) {
            button->Label()->SetLocalizationKey("calendar_reward_claim_button");
        }
    }
    if (UIButton* gold = m_GoldAdditionalAttempt.Get()) {
        // The separate price label is optional; without it the price goes on the gold button's own
        // label. A price of 100 reads "100", with no currency name or format.
        UILabel* price = m_GoldPriceLabel ? m_GoldPriceLabel.Get() : gold->Label();
        if (price != nullptr) {
            price->SetRawText(std::to_string(m_PaymentForAttempt));
        }
    }
}

// m_Bound lets Initialize run more than once without adding the handlers again.
void UIAdditionalAttemptPopup::BindAction() {
    if (m_Bound) {
        return;
    }
    m_Bound = true;
    if (UIButton* close = m_ClosehRvAdditionalAttempt.Get()) {
        close->OnPressed.AddListener(
            ZarnTools::Callback<UIButton&>(this, &UIAdditionalAttemptPopup::HandleClosePressed));
    }
    if (RVButtonView* watch = m_WatchRvAdditionalAttempt.Get()) {
        watch->OnRvShowSuccess.AddListener(ZarnTools::Callback<>(this, &UIAdditionalAttemptPopup::HandlePaid));
    }
    if (UIButton* gold = m_GoldAdditionalAttempt.Get()) {
        gold->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIAdditionalAttemptPopup::HandleGoldPressed));
    }
}

// Removal builds fresh callbacks from the same object and method as BindAction, so the two lists
// have to stay in step: a handler added there needs its removal here. Clearing m_Bound lets a
// later Initialize bind again.
void UIAdditionalAttemptPopup::UnInitialize() {
    if (!m_Bound) {
        return;
    }
    m_Bound = false;
    if (UIButton* close = m_ClosehRvAdditionalAttempt.Get()) {
        close->OnPressed.RemoveListener(
            ZarnTools::Callback<UIButton&>(this, &UIAdditionalAttemptPopup::HandleClosePressed));
    }
    if (RVButtonView* watch = m_WatchRvAdditionalAttempt.Get()) {
        watch->OnRvShowSuccess.RemoveListener(ZarnTools::Callback<>(this, &UIAdditionalAttemptPopup::HandlePaid));
    }
    if (UIButton* gold = m_GoldAdditionalAttempt.Get()) {
        gold->OnPressed.RemoveListener(
            ZarnTools::Callback<UIButton&>(this, &UIAdditionalAttemptPopup::HandleGoldPressed));
    }
}

void UIAdditionalAttemptPopup::OnDestroy() {
    UnInitialize();
    UIPanel::OnDestroy();
}

// The popup is hidden here and its listeners stay bound, since UnInitialize is what removes them.
void UIAdditionalAttemptPopup::HandleClosePressed(UIButton& /*button*/) {
    OnClosePopup.Invoke(true);
    Hide();
}

void UIAdditionalAttemptPopup::HandleGoldPressed(UIButton& /*button*/) {
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    const Engine::BigInt price(static_cast<std::int64_t>(m_PaymentForAttempt));
    if (!inventory.CanAfford(ECurrencyType::Gold, price)) {
        ShowOkPopup("shop_gold_payment_failed_title", "shop_gold_payment_failed_desc");
        return;
    }
    // One price object serves both the test above and the charge, so the amount taken is the
    // amount tested. The gold goes before HandlePaid tells the listeners.
    inventory.ConsumeCurrency(ECurrencyType::Gold, price);
    HandlePaid();
}

// Reached from the gold press and directly from the advert's success event, so whatever a paid
// attempt must do belongs here and not in one of the two callers.
void UIAdditionalAttemptPopup::HandlePaid() {
    OnPaymentSuccessful.Invoke();
    StartCountdown();
    Hide();
}

void UIAdditionalAttemptPopup::StartCountdown() {
    UIManager* ui = UIManager::Existing();
    if (ui == nullptr) {
        return;
    }
    // The cast gives null both when no panel is registered under this ID and when it is of another
    // type; either way a new one is asked for.
    auto* countdown = dynamic_cast<UITimeChallengeCountdown*>(ui->GetPanel(PanelID::TimeChallengeCountdownPanel));
    if (countdown == nullptr) {
        countdown = ui->CreatePanel<UITimeChallengeCountdown>(PanelID::TimeChallengeCountdownPanel);
        if (countdown == nullptr) {
            return;
        }
        countdown->Show();
        countdown->Hide();
    }
    m_UITimeChallengeCountdown = Engine::Handle<UITimeChallengeCountdown>(countdown);
    countdown->Show();
    // The action is added before the count starts, so that the completion event cannot come ahead
    // of its listener. An empty action is not added.
    if (!m_ActionAfterCountdown.IsEmpty()) {
        countdown->OnCountdownCompleted.AddListener(m_ActionAfterCountdown);
    }
    countdown->StartCountingDown();
}

} // namespace Orvel
