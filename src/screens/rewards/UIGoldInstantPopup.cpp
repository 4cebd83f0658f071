/*
 * Pays a fixed sum of gold once its rewarded advert reports success, then closes itself. OnCreate
 * fills in the texts and subscribes to the advert button and the close button, and OnDestroy takes
 * those subscriptions back. The sum in the description and the sum credited both come from
 * m_InstantGold, so the two agree. Leaving by the close button pays nothing.
 */
#include "screens/rewards/UIGoldInstantPopup.h"

#include "engine/values/CompositeFormat.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/RVButtonView.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UIGoldInstantPopup::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("Title", m_Title);
    fields.Optional("Description", m_Description);
    fields.Required("WatchAdButton", m_WatchAdButton);
    fields.Required("CloseButton", m_CloseButton);
}

void UIGoldInstantPopup::OnCreate() {
    UIPanel::OnCreate();
    if (RVButtonView* watch = m_WatchAdButton.Get()) {
        if (UIButton* button = watch->Button(); button != nullptr && button->Label() != nullptr) {
            button->Label()->SetLocalizationKey("calendar_reward_claim_button");
        }
        watch->OnRvShowSuccess.AddListener(ZarnTools::Callback<>(this, &UIGoldInstantPopup::HandleAdWatched));
    }
    if (UILabel* title = m_Title.Get()) {
        title->SetLocalizationKey("instant_gold_boost_title");
    }
    if (UILabel* description = m_Description.Get()) {
        const LocalizationManager* localization = LocalizationManager::Instance();
        // With no localization manager the label keeps the text it already has.
        if (localization != nullptr) {
            description->SetRawText(
                Engine::FormatText(localization->GetLocalizedText("instant_gold_boost_desc"), m_InstantGold));
        }
    }
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIGoldInstantPopup::HandleClosePressed));
    }
}

void UIGoldInstantPopup::OnDestroy() {
    if (RVButtonView* watch = m_WatchAdButton.Get()) {
        watch->OnRvShowSuccess.RemoveAllListeners();
    }
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIGoldInstantPopup::HandleClosePressed));
    }
    UIPanel::OnDestroy();
}

// Runs when the advert button reports success. With the default of 200, Gold rises by 200 and the
// inventory is saved before the popup closes, so the payment does not wait for a later save.
void UIGoldInstantPopup::HandleAdWatched() {
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    inventory.AddCurrency(ECurrencyType::Gold, Engine::BigInt(static_cast<std::int64_t>(m_InstantGold)));
    inventory.SaveLocal();
    if (RVButtonView* watch = m_WatchAdButton.Get()) {
        // Once paid, the listener goes, so a further success event from this button does not pay
        // again.
        watch->OnRvShowSuccess.RemoveAllListeners();
    }
    Close();
}

void UIGoldInstantPopup::HandleClosePressed(UIButton& /*button*/) {
    Close();
}

} // namespace Orvel
