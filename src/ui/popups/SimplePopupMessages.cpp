/*
 * Shows the shared message box in OK mode and attaches a listener that closes it through the UI
 * manager once it answers. Without a manager or a popup, the request ends silently.
 */
#include "ui/popups/SimplePopupMessages.h"

#include "ui/panels/UIManager.h"
#include "ui/popups/UISimplePopup.h"

namespace Orvel {
namespace SimplePopupMessagesDetail {

// Yes and No both close the popup, as its close button answers No even in OK mode. The panel is
// looked up again because it may have gone by the time the answer arrives.
void ClosePopupOnAnswer(ESimplePopupResult /*result*/) {
    if (UIManager* manager = UIManager::Existing()) {
        if (manager->GetPanel(PanelID::SimplePopup) != nullptr) {
            manager->ClosePanel(PanelID::SimplePopup);
        }
    }
}

} // namespace SimplePopupMessagesDetail

void ShowOkPopup(std::string_view titleKey, std::string_view descrKey) {
    UIManager* manager = UIManager::Existing();
    UISimplePopup* popup = manager != nullptr ? manager->GetSimplePopupPanel() : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->Initialize(EPopupMode::Ok, titleKey, descrKey, true, true);
    // A popup asked again while it is open keeps one closing listener, not two.
    const ZarnTools::Callback<ESimplePopupResult> close(&SimplePopupMessagesDetail::ClosePopupOnAnswer);
    popup->OnPopupResult.RemoveListener(close);
    popup->OnPopupResult.AddListener(close);
}

void ShowAdFailedPopup() {
    ShowOkPopup("shop_fail_ad_title", "shop_fail_ad_descr");
}

void ShowAdSkippedPopup() {
    ShowOkPopup("shop_skipped_ad_title", "shop_skipped_ad_descr");
}

} // namespace Orvel
