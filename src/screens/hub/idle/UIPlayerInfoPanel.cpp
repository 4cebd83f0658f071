/*
 * Shows three currency amounts, filled from the player profile on creation and then updated by the
 * inventory's change event. CounterOf picks the label on both paths, so another currency needs a
 * case there as well as an entry in OnCreate's list.
 */
#include "screens/hub/idle/UIPlayerInfoPanel.h"

#include "engine/data/Fields.h"
#include "shell/app/OrvelApp.h"
#include "ui/numbers/UINumberLabel.h"

namespace Orvel {
namespace {

EUnitFormat PlayerInfoFormat() {
    // Read at each update, so a new unit setting reaches a counter the next time its amount
    // changes. The cast needs the profile's stored values to match EUnitFormat.
    return static_cast<EUnitFormat>(OrvelApp::Instance().GetPlayerProfile().GetUnitFormatting());
}

ZarnTools::Callback<ECurrencyType, Engine::BigInt, Engine::BigInt> PlayerInfoListener(UIPlayerInfoPanel* panel,
                                                                                      auto method) {
    // Adding and removing both build their callback here, so they name the same panel and method.
    return {panel, method};
}

} // namespace

void UIPlayerInfoPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("PlayerCoins", m_PlayerCoins);
    fields.Required("PlayerDiamonds", m_PlayerDiamonds);
    fields.Required("PlayerEnergy", m_PlayerEnergy);
}

void UIPlayerInfoPanel::OnCreate() {
    UIPanel::OnCreate();
    OrvelApp& app = OrvelApp::Instance();
    PlayerProfile& profile = app.GetPlayerProfile();
    for (ECurrencyType type : {ECurrencyType::Gold, ECurrencyType::Battery, ECurrencyType::Vellorite}) {
        if (UINumberLabel* counter = CounterOf(type)) {
            counter->SetValue(profile.GetCurrencyAmount(type), PlayerInfoFormat());
        }
    }
    app.GetInventory().OnCurrencyChanged.AddListener(
        PlayerInfoListener(this, &UIPlayerInfoPanel::HandleCurrencyChanged));
    m_ListensToInventory = true;
}

void UIPlayerInfoPanel::OnDestroy() {
    // Checks for the app first, as it may be gone before the panel during shutdown.
    if (m_ListensToInventory && OrvelApp::HasInstance()) {
        OrvelApp::Instance().GetInventory().OnCurrencyChanged.RemoveListener(
            PlayerInfoListener(this, &UIPlayerInfoPanel::HandleCurrencyChanged));
    }
    m_ListensToInventory = false;
}

UINumberLabel* UIPlayerInfoPanel::CounterOf(ECurrencyType type) const {
    switch (type) {
    case ECurrencyType::Gold:
        return m_PlayerCoins.Get();
    // Field names and currencies differ here: the diamonds label shows Battery and the energy
    // label shows Vellorite.
    case ECurrencyType::Battery:
        return m_PlayerDiamonds.Get();
    case ECurrencyType::Vellorite:
        return m_PlayerEnergy.Get();
    // Changes to other currencies have no counter and are ignored.
    default:
        return nullptr;
    }
}

void UIPlayerInfoPanel::HandleCurrencyChanged(ECurrencyType type, const Engine::BigInt& before,
                                              const Engine::BigInt& after) {
    if (UINumberLabel* counter = CounterOf(type)) {
        counter->ChangeValue(before, after, PlayerInfoFormat());
    }
}

} // namespace Orvel
