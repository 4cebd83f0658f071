/*
 * Shows one purchasable offer and switches between two faces: a buy button with a price while the
 * offer is locked, and a play button once it is active. Initialize takes the data, hooks the
 * listeners and draws the view. After that, button presses and the data's unlock event lead back
 * to SetupView, which rebuilds the whole view from the data's current state. UnInitialize undoes
 * the hooks and also runs from OnDestroy.
 */
#include "screens/unlocks/PayPerPlayPanel.h"

#include "engine/core/Object.h"
#include "progression/unlocks/PayPerPlayData.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/SimplePopupMessages.h"

namespace Orvel {

// The two Optional fields may be absent from a layout, so their handles can be empty. SetupView
// and BindButtons test what each handle yields before using it.
void PayPerPlayPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("BuyForCurrencyButton", m_BuyForCurrencyButton);
    fields.Required("PlayButton", m_PlayButton);
    fields.Required("DescriptionLabel", m_DescriptionLabel);
    fields.Required("CloseButton", m_CloseButton);
    fields.Required("CloseLabel", m_CloseLabel);
    fields.Required("PlayLabel", m_PlayLabel);
    fields.Optional("PriceLabel", m_PriceLabel);
    fields.Optional("CornerCloseButton", m_CornerCloseButton);
}

// With null data the panel stops before binding or drawing anything, and the button handlers stay
// as an earlier call left them. With real data the description key has to be stored before
// SetupView runs, because SetupView reads it from the member.
void PayPerPlayPanel::Initialize(std::shared_ptr<PayPerPlayData> data, std::string_view descriptionKey) {
    // The opener may hand over another offer while this one is open; the old one is let go first.
    UnbindData();
    m_Data = std::move(data);
    m_DescriptionKey = descriptionKey;
    if (m_Data == nullptr) {
        return;
    }
    m_Data->OnContentProductUnlocked.AddListener(
        ZarnTools::Callback<PayPerPlayData&>(this, &PayPerPlayPanel::HandleContentUnlocked));
    BindButtons();
    SetupView(*m_Data);
    OrvelApp::Instance().GetAnalytics().LogHardModePanelOpened();
}

// Buttons outlive a change of offer, so the flag keeps a second Initialize from adding the same
// handlers again, which could make one press act twice. The data listener is swapped separately
// through UnbindData.
void PayPerPlayPanel::BindButtons() {
    if (m_ButtonsBound) {
        return;
    }
    m_ButtonsBound = true;
    if (UIButton* buy = m_BuyForCurrencyButton.Get()) {
        buy->OnPressed.AddListener(
            ZarnTools::Callback<UIButton&>(this, &PayPerPlayPanel::HandleBuyForCurrencyButtonPressed));
    }
    if (UIButton* play = m_PlayButton.Get()) {
        play->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &PayPerPlayPanel::HandlePlayButtonPressed));
    }
    for (UIButton* close : {m_CloseButton.Get(), m_CornerCloseButton.Get()}) {
        if (close != nullptr) {
            close->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &PayPerPlayPanel::HandleClosePressed));
        }
    }
}

// On the first Initialize there is no earlier data, hence the null check. The pointer itself is
// kept here; Initialize replaces it.
void PayPerPlayPanel::UnbindData() {
    if (m_Data != nullptr) {
        m_Data->OnContentProductUnlocked.RemoveAllListeners();
    }
}

// The data and play listeners are cleared on each call, but the buttons are touched only if
// BindButtons ran. Clearing the flag lets a later Initialize bind them again.
void PayPerPlayPanel::UnInitialize() {
    UnbindData();
    OnPlayPressed.RemoveAllListeners();
    if (!m_ButtonsBound) {
        return;
    }
    m_ButtonsBound = false;
    if (UIButton* buy = m_BuyForCurrencyButton.Get()) {
        buy->OnPressed.RemoveListener(
            ZarnTools::Callback<UIButton&>(this, &PayPerPlayPanel::HandleBuyForCurrencyButtonPressed));
    }
    if (UIButton* play = m_PlayButton.Get()) {
        play->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &PayPerPlayPanel::HandlePlayButtonPressed));
    }
    for (UIButton* close : {m_CloseButton.Get(), m_CornerCloseButton.Get()}) {
        if (close != nullptr) {
            close->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &PayPerPlayPanel::HandleClosePressed));
        }
    }
}

void PayPerPlayPanel::OnDestroy() {
    UnInitialize();
    UIPanel::OnDestroy();
}

// Can be called repeatedly, since it sets the visibility of both buttons each time instead of
// relying on the previous state. The price is written only while the offer is locked.
void PayPerPlayPanel::SetupView(PayPerPlayData& data) {
    const bool active = data.IsActive();
    UIButton* play = m_PlayButton.Get();
    UIButton* buy = m_BuyForCurrencyButton.Get();
    if (play != nullptr) {
        active ? play->Show() : play->Hide();
    }
    if (buy != nullptr) {
        active ? buy->Hide() : buy->Show();
    }
    if (active) {
        if (UILabel* caption = m_PlayLabel.Get()) {
            caption->SetLocalizationKey("play_button");
        }
    } else if (buy != nullptr) {
        // Layouts without a separate price label show the cost on the buy button's own label.
        UILabel* price = m_PriceLabel ? m_PriceLabel.Get() : buy->Label();
        if (price != nullptr) {
            price->SetRawText(data.CurrencyCost().Amount().ToString());
        }
    }
    if (UILabel* close = m_CloseLabel.Get()) {
        close->SetLocalizationKey("give_up");
    }
    if (UILabel* description = m_DescriptionLabel.Get()) {
        description->SetLocalizationKey(m_DescriptionKey);
    }
    if (buy != nullptr) {
        // It stays pressable; a press without the gold only refreshes the view.
        const bool affordable = OrvelApp::Instance().GetInventory().CanAfford(data.CurrencyCost());
        buy->SetVisualState(affordable ? EUIButtonState::Selected : EUIButtonState::Disabled, true);
    }
}

void PayPerPlayPanel::HandleBuyForCurrencyButtonPressed(UIButton& /*button*/) {
    if (m_Data == nullptr) {
        return;
    }
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    // Once unlocked the gold button is gone; a press that still arrives must not charge twice.
    if (!m_Data->IsActive() && inventory.CanAfford(m_Data->CurrencyCost())) {
        inventory.ConsumeCurrency(m_Data->CurrencyCost());
        OrvelApp::Instance().GetAnalytics().LogHardModeBoughtForGold();
        PerformBuyProduct();
    }
    SetupView(*m_Data);
}

// Expects the caller to have checked m_Data and taken the payment. It redraws directly, so the
// switch to the play button does not depend on the unlock event being raised.
void PayPerPlayPanel::PerformBuyProduct() {
    m_Data->ActivateProduct();
    SetupView(*m_Data);
    ShowOkPopup("no_ads_popup_payment_succes_title", "hard_mode_popup_success_title");
}

void PayPerPlayPanel::HandleContentUnlocked(PayPerPlayData& data) {
    SetupView(data);
}

// The panel neither starts the content nor closes itself here; whoever listens to OnPlayPressed
// decides what follows.
void PayPerPlayPanel::HandlePlayButtonPressed(UIButton& /*button*/) {
    OnPlayPressed.Invoke();
}

void PayPerPlayPanel::HandleClosePressed(UIButton& /*button*/) {
    Close();
}

} // namespace Orvel
