/*
 * Shows the held amount and the cap of the Vellorite currency as one text and opens the EnergyInfo
 * panel on a press. The start hooks into the inventory's currency event and the button; a
 * Vellorite change then rewrites the label through Refresh. A press blocks the button until the
 * panel reports its closing, and the teardown takes back the listeners that were added.
 */
#include "screens/settings/idle/EnergyCounter.h"

#include "engine/core/Object.h"
#include "engine/values/CompositeFormat.h"
#include "progression/adverts/idle/EnergyManager.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {
namespace {

// Adding and removing both build their callback here, so the two calls name the same object and
// method.
ZarnTools::Callback<ECurrencyType, Engine::BigInt, Engine::BigInt> EnergyCounterListener(EnergyCounter* counter,
                                                                                         auto method) {
    return {counter, method};
}

} // namespace

void EnergyCounter::DescribeFields(Engine::Fields& fields) {
    fields.Required("EnergyLabel", m_EnergyLabel);
    fields.Optional("Button", m_Button);
}

void EnergyCounter::OnStart() {
    // With the feature off nothing is subscribed, and m_ListensToInventory stays false for
    // OnDestroy.
    if (!EnergyManager::ENERGY_FEATURE_ENABLED) {
        GetObject().SetActive(false);
        return;
    }
    OrvelApp::Instance().GetInventory().OnCurrencyChanged.AddListener(
        EnergyCounterListener(this, &EnergyCounter::HandleCurrencyChanged));
    m_ListensToInventory = true;
    if (UIButton* button = m_Button.Get()) {
        m_ButtonListener = button->OnClick.Connect(*this, [this] { HandleButtonPressed(); });
    }
    // The event tells only of later changes, so the first text is written here.
    Refresh();
}

void EnergyCounter::OnDestroy() {
    // The app may already be gone when this counter is destroyed, hence HasInstance before
    // Instance.
    if (m_ListensToInventory && OrvelApp::HasInstance()) {
        OrvelApp::Instance().GetInventory().OnCurrencyChanged.RemoveListener(
            EnergyCounterListener(this, &EnergyCounter::HandleCurrencyChanged));
    }
    m_ListensToInventory = false;
    if (UIButton* button = m_Button.Get(); button != nullptr && m_ButtonListener != 0) {
        button->OnClick.Disconnect(m_ButtonListener);
    }
    m_ButtonListener = 0;
    if (UIManager* manager = UIManager::Instance()) {
        if (UIPanel* popup = manager->GetPanel(PanelID::EnergyInfo)) {
            popup->OnPanelClose.RemoveListener(ZarnTools::Callback<PanelID>(this, &EnergyCounter::HandlePopupClosed));
        }
    }
}

void EnergyCounter::Refresh() {
    UILabel* label = m_EnergyLabel.Get();
    if (label == nullptr) {
        return;
    }
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    const Engine::BigInt amount = inventory.GetCurrencyAmount(ECurrencyType::Vellorite);
    const Engine::BigInt max = inventory.GetCurrencyMaxAmount(ECurrencyType::Vellorite);
    // With 30 held and a cap of 100 the label reads "30 / 100".
    label->SetRawText(Engine::FormatText(ENERGY_FORMAT, amount.ToString(), max.ToString()));
}

void EnergyCounter::HandleCurrencyChanged(ECurrencyType type, const Engine::BigInt& /*before*/,
                                          const Engine::BigInt& /*after*/) {
    if (type == ECurrencyType::Vellorite) {
        Refresh();
    }
}

void EnergyCounter::HandleButtonPressed() {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) {
        return;
    }
    UIPanel* popup = manager->GetPanel(PanelID::EnergyInfo);
    // An EnergyInfo panel that already exists is reused; CreatePanel runs only when GetPanel finds
    // none.
    if (popup == nullptr) {
        popup = manager->CreatePanel(PanelID::EnergyInfo);
    }
    if (popup == nullptr) {
        return;
    }
    // The button is blocked only once there is a panel; otherwise no close event would come to
    // free it again.
    if (UIButton* button = m_Button.Get()) {
        button->SetInteractable(false);
    }
    popup->OnPanelClose.AddListener(ZarnTools::Callback<PanelID>(this, &EnergyCounter::HandlePopupClosed));
    popup->Show();
}

void EnergyCounter::HandlePopupClosed(PanelID /*panel*/) {
    if (UIButton* button = m_Button.Get()) {
        button->SetInteractable(true);
    }
}

} // namespace Orvel
