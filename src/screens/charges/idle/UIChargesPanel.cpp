/*
 * Plays a rewarded advert when the add button is pressed and answers the result with a log entry,
 * plus a popup if it failed or was skipped. There is no start hook here, so the button does
 * nothing until the owner calls Initialize.
 */
#include "screens/charges/idle/UIChargesPanel.h"

#include "platform/log/Log.h"
#include "services/ads/AdsManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/SimplePopupMessages.h"

namespace Orvel {

void UIChargesPanel::DescribeFields(Engine::Fields& fields) {
    Engine::Component::DescribeFields(fields);
    fields.Optional("ChargesAmountLabel", m_ChargesAmountLabel);
    fields.Required("AddChargesButton", m_AddChargesButton);
    fields.Optional("ChargesToAdd", m_ChargesToAdd);
}

void UIChargesPanel::Initialize() {
    if (m_Initialized) {
        return;
    }
    m_Initialized = true;
    if (UIButton* add = m_AddChargesButton.Get()) {
        add->OnPressed.AddListener({this, &UIChargesPanel::HandleAddChargesPressed});
    }
}

// Runs whether or not Initialize did, so the callback handed over may never have been added.
void UIChargesPanel::OnDestroy() {
    if (UIButton* add = m_AddChargesButton.Get()) {
        add->OnPressed.RemoveListener({this, &UIChargesPanel::HandleAddChargesPressed});
    }
}

void UIChargesPanel::HandleAddChargesPressed(UIButton& /*button*/) {
    // The advert can outlast this component; the handle turns a late result into nothing.
    const Engine::Handle<UIChargesPanel> self(this);
    AdsManager::Instance().ShowRewardedAd([self](AdsManager::AdResult result) {
        if (UIChargesPanel* panel = self.Get()) {
            panel->HandleAdResult(static_cast<int>(result));
        }
    });
}

// Takes an int, so the header needs no knowledge of AdsManager; the cast restores the enum.
void UIChargesPanel::HandleAdResult(int result) {
    switch (static_cast<AdsManager::AdResult>(result)) {
    case AdsManager::AdResult::Completed:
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
