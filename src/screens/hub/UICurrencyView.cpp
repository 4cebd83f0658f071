/*
 * Shows the amount of one currency and keeps it current through the inventory's change event.
 * Initialize connects and writes the present amount at once; later changes arrive in
 * HandleCurrencyChanged, which hands the old and the new amount to the label. UnInitialize undoes
 * the connections, both at the start of Initialize and on destruction.
 */
#include "screens/hub/UICurrencyView.h"

#include "engine/core/Object.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/numbers/UINumberLabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

// Read from the profile at each use, so a changed setting shows with the next amount written.
EUnitFormat CurrencyViewFormat() {
    return static_cast<EUnitFormat>(OrvelApp::Instance().GetPlayerProfile().GetUnitFormatting());
}

// Adding and removing both build their callback here, so the two match. The method comes in as an
// argument because it is private and can't be named outside the class.
ZarnTools::Callback<ECurrencyType, Engine::BigInt, Engine::BigInt> CurrencyListener(UICurrencyView* view, auto method) {
    return {view, method};
}

} // namespace

void UICurrencyView::DescribeFields(Engine::Fields& fields) {
    fields.Optional("AddCurrencyButton", m_AddCurrencyButton);
    fields.Required("CurrencyLabel", m_CurrencyLabel);
    fields.Optional("CurrencyType", m_CurrencyType);
}

void UICurrencyView::OnStart() {
    Initialize();
}

void UICurrencyView::OnDestroy() {
    UnInitialize();
}

void UICurrencyView::Initialize() {
    UnInitialize();
    if (UIButton* add = m_AddCurrencyButton.Get()) {
        add->Show();
        m_AddListener = add->OnClick.Connect(*this, [this] { HandleAddPressed(); });
    }
    OrvelApp& app = OrvelApp::Instance();
    app.GetInventory().OnCurrencyChanged.AddListener(CurrencyListener(this, &UICurrencyView::HandleCurrencyChanged));
    m_ListensToInventory = true;
    if (UINumberLabel* label = m_CurrencyLabel.Get()) {
        label->SetValue(app.GetInventory().GetCurrencyAmount(m_CurrencyType), CurrencyViewFormat());
    }
}

void UICurrencyView::UnInitialize() {
    // The app may be gone before the view is destroyed; then there is no inventory to leave.
    if (m_ListensToInventory && OrvelApp::HasInstance()) {
        OrvelApp::Instance().GetInventory().OnCurrencyChanged.RemoveListener(
            CurrencyListener(this, &UICurrencyView::HandleCurrencyChanged));
    }
    m_ListensToInventory = false;
    if (UIButton* add = m_AddCurrencyButton.Get(); add != nullptr && m_AddListener != 0) {
        add->OnClick.Disconnect(m_AddListener);
    }
    m_AddListener = 0;
}

void UICurrencyView::SetAddCurrencyButtonVisibility(bool visible) {
    if (UIButton* add = m_AddCurrencyButton.Get()) {
        add->GetObject().SetActive(visible);
    }
}

void UICurrencyView::HandleCurrencyChanged(ECurrencyType type, const Engine::BigInt& before,
                                           const Engine::BigInt& after) {
    // The event carries the currency, so a view of gold ignores a change of another one.
    if (type != m_CurrencyType) {
        return;
    }
    if (UINumberLabel* label = m_CurrencyLabel.Get()) {
        label->ChangeValue(before, after, CurrencyViewFormat());
    }
}

void UICurrencyView::HandleAddPressed() {
    // Raised before the lookup, so a listener that opens the GoldInstant panel itself prevents a
    // second one.
    OnAddCurrencyPressed.Invoke(m_CurrencyType);
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr || manager->GetPanel(PanelID::GoldInstant) != nullptr) {
        return;
    }
    if (UIPanel* popup = manager->CreatePanel(PanelID::GoldInstant)) {
        popup->Show();
    }
}

} // namespace Orvel
