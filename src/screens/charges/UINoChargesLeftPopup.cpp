/*
 * Sells a charge of the type given to Initialize, for gold or for a rewarded advert. Initialize
 * stores the type, dresses the popup for it and binds the buttons; it must run before the popup is
 * used, since the price and the grant both depend on that type. A gold press pays and saves first,
 * an advert has to be completed, and both then end in Grant. m_Done marks the popup as settled, by
 * a grant or by closing, and stops whatever arrives later.
 */
#include "screens/charges/UINoChargesLeftPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/values/CompositeFormat.h"
#include "platform/log/Log.h"
#include "screens/charges/UIChargesRewardPanel.h"
#include "services/ads/AdsManager.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/SimplePopupMessages.h"

namespace Orvel {

void UINoChargesLeftPopup::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("CloseButton", m_CloseButton);
    fields.Required("RvButton", m_RvButton);
    fields.Required("GoldButton", m_GoldButton);
    fields.Required("DescriptionLabel", m_DescriptionLabel);
    fields.Required("HintTypeIcon", m_HintTypeIcon);
    fields.Required("HintSprite", m_HintSprite);
    fields.Required("SkipSprite", m_SkipSprite);
}

// Hints cost 100 and level skips 1000; another type falls back to m_PriceForCharge, 1500 by
// default. The label, the affordability test and the payment all call this, so they agree on the
// amount.
int UINoChargesLeftPopup::Price() const {
    switch (m_HintTypeToEarn) {
    case ETipType::Hint:
        return HINT_CHARGE_COST;
    case ETipType::SkipLevel:
        return SKIP_LEVEL_CHARGE_COST;
    default:
        return m_PriceForCharge;
    }
}

void UINoChargesLeftPopup::Initialize(ETipType type) {
    // The type is stored first because Price reads it on the next line.
    m_HintTypeToEarn = type;
    const int price = Price();
    if (Engine::Image* icon = m_HintTypeIcon.Get()) {
        // Every type other than Hint shows the skip sprite, so a new type would need its own case
        // here as well as in Price.
        icon->SetSprite(type == ETipType::Hint ? m_HintSprite.value : m_SkipSprite.value);
    }
    if (UILabel* description = m_DescriptionLabel.Get()) {
        description->SetLocalizationKey("no_charges_left_desc");
    }
    if (UIButton* gold = m_GoldButton.Get()) {
        if (UILabel* label = gold->Label()) {
            const LocalizationManager* localization = LocalizationManager::Instance();
            // Without a localization manager the plain word "buy" stands in. For a hint the format
            // then gives "buy 100".
            const std::string buy = localization != nullptr ? localization->GetLocalizedText("buy") : "buy";
            label->SetRawText(Engine::FormatText(GOLD_BUTTON_FORMAT, buy, price));
        }
        const bool affordable =
            OrvelApp::Instance().GetInventory().CanAfford(ECurrencyType::Gold, Engine::BigInt(price));
        // It stays pressable; a press without the gold does nothing.
        gold->SetVisualState(affordable ? EUIButtonState::Selected : EUIButtonState::Disabled, true);
    }
    if (UIButton* rv = m_RvButton.Get()) {
        if (UILabel* label = rv->Label()) {
            label->SetLocalizationKey("buy_free");
        }
        // Availability is read at this moment; an advert that becomes ready later does not bring
        // the button back until Initialize runs again.
        rv->GetObject().SetActive(AdsManager::Instance().CanShowRewardedAds());
    }
    Bind();
}

// Initialize may run again for another type: the texts and the price are refreshed, while the
// guard keeps the listeners from being added again.
void UINoChargesLeftPopup::Bind() {
    if (m_Bound) {
        return;
    }
    m_Bound = true;
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UINoChargesLeftPopup::HandleClosePressed));
    }
    if (UIButton* rv = m_RvButton.Get()) {
        rv->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UINoChargesLeftPopup::HandleRvPressed));
    }
    if (UIButton* gold = m_GoldButton.Get()) {
        gold->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UINoChargesLeftPopup::HandleGoldPressed));
    }
}

// Mirrors Bind and must cover the same buttons. The guard makes it do nothing when the popup was
// never initialized.
void UINoChargesLeftPopup::Unbind() {
    if (!m_Bound) {
        return;
    }
    m_Bound = false;
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnPressed.RemoveListener(
            ZarnTools::Callback<UIButton&>(this, &UINoChargesLeftPopup::HandleClosePressed));
    }
    if (UIButton* rv = m_RvButton.Get()) {
        rv->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UINoChargesLeftPopup::HandleRvPressed));
    }
    if (UIButton* gold = m_GoldButton.Get()) {
        gold->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UINoChargesLeftPopup::HandleGoldPressed));
    }
}

void UINoChargesLeftPopup::OnDestroy() {
    Unbind();
    UIPanel::OnDestroy();
}

void UINoChargesLeftPopup::HandleClosePressed(UIButton& /*button*/) {
    // Set before closing, so a press or an advert result that still arrives finds the popup
    // settled and grants nothing.
    m_Done = true;
    Close();
}

// Does not test m_Done itself; the callers do that first. The flag is set before anything else, so
// that nothing set off by the calls below can lead to a second grant. The charge is added before
// the reward panel, which just displays it.
void UINoChargesLeftPopup::Grant() {
    m_Done = true;
    OrvelApp::Instance().GetGlobalGameplayCore().ChargeSystem().AddCharges(m_HintTypeToEarn, m_ChargesToBuy);
    UIChargesRewardPanel::ShowAddedCharges(m_ChargesToBuy, m_HintTypeToEarn);
    Close();
}

void UINoChargesLeftPopup::HandleGoldPressed(UIButton& /*button*/) {
    if (m_Done) {
        return;
    }
    // The balance is tested afresh, since the button stays pressable even when Initialize found
    // too little gold.
    const Engine::BigInt price(Price());
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    if (!inventory.CanAfford(ECurrencyType::Gold, price)) {
        return;
    }
    inventory.ConsumeCurrency(ECurrencyType::Gold, price);
    // The spent gold is written with the charge, so that a closed game keeps both or neither changed for long.
    inventory.SaveLocal();
    Grant();
}

void UINoChargesLeftPopup::HandleRvPressed(UIButton& button) {
    if (m_Done) {
        return;
    }
    // One press asks for one advert; the button comes back if it does not pay.
    button.SetInteractable(false);
    // The gold button stays live while the advert plays. If the player buys with gold meanwhile,
    // Grant sets m_Done and the advert's result is ignored; if the popup is destroyed, the handle
    // gives null.
    const Engine::Handle<UINoChargesLeftPopup> self(this);
    AdsManager::Instance().ShowRewardedAd([self](AdsManager::AdResult result) {
        if (UINoChargesLeftPopup* popup = self.Get()) {
            popup->HandleAdResult(static_cast<int>(result));
        }
    });
}

void UINoChargesLeftPopup::HandleAdResult(int result) {
    if (m_Done) {
        return;
    }
    // Any result that reaches an unsettled popup frees the button, so after a failed or skipped
    // advert the player can try again or pay with gold.
    if (UIButton* rv = m_RvButton.Get()) {
        rv->SetInteractable(true);
    }
    switch (static_cast<AdsManager::AdResult>(result)) {
    case AdsManager::AdResult::Completed:
        // Grant closes the popup, so what follows it here uses no members.
        Grant();
        Log::Info("The ad was successfully shown.");
        break;
    case AdsManager::AdResult::Failed:
        Log::Error("The ad failed to be shown.");
        ShowAdFailedPopup();
        break;
    case AdsManager::AdResult::Skipped:
        Log::Info("The ad was skipped before reaching the end.");
        ShowAdSkippedPopup();
        break;
    }
}

} // namespace Orvel
