/*
 * Shows one outfit entry and handles paying for it with gold or a rewarded advert. ItemCost
 * decides which buttons are visible, and the owning list groups its entries by the same value.
 * Both payment routes meet in PaymentSuccessful, which makes the outfit available, moves it to its
 * new group through the list's events and then takes it into use. Selection only changes the
 * border and the use button, while balance changes only swap the picture on the gold button.
 */
#include "screens/avatar/UIItemOutfit.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "platform/log/Log.h"
#include "progression/avatar/AvatarManager.h"
#include "progression/inventory/Inventory.h"
#include "screens/avatar/UIAvatarOutfitListController.h"
#include "services/ads/AdsManager.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/SimplePopupMessages.h"

namespace Orvel {
namespace ItemOutfitDetail {
constexpr std::string_view GOLD_FAILED_TITLE_KEY = "shop_gold_payment_failed_title";
constexpr std::string_view GOLD_FAILED_DESCRIPTION_KEY = "shop_gold_payment_failed_desc";

// Visibility and interactability change together, so a hidden button can't stay pressable.
// SetInteractable below is for the frame, which stays visible when it is locked.
void ShowButton(const Engine::Handle<UIButton>& handle, bool shown) {
    if (UIButton* button = handle.Get()) {
        button->GetObject().SetActive(shown);
        button->SetInteractable(shown);
    }
}

void SetInteractable(const Engine::Handle<UIButton>& handle, bool interactable) {
    if (UIButton* button = handle.Get()) {
        button->SetInteractable(interactable);
    }
}

void ShowLayer(const Engine::Handle<Engine::Image>& handle, const std::string& sprite) {
    if (Engine::Image* image = handle.Get()) {
        // A layer without a sprite is hidden, so the entry doesn't show whatever picture the
        // template carries there.
        image->GetObject().SetActive(!sprite.empty());
        if (!sprite.empty()) {
            image->SetSprite(sprite);
        }
    }
}
} // namespace ItemOutfitDetail

void UIItemOutfit::DescribeFields(Engine::Fields& fields) {
    UISelectItem::DescribeFields(fields);
    fields.Optional("ClaimAddBtnAd", m_ClaimAddBtnAd);
    fields.Optional("ClaimAddBtnGold", m_ClaimAddBtnGold);
    fields.Optional("ItemClaimBorder", m_ItemClaimBorder);
    fields.Optional("ItemBorder", m_ItemBorder);
    fields.Optional("ItemForeground", m_ItemForeground);
    fields.Optional("ItemBackground", m_ItemBackground);
    fields.Optional("ItemBackgroundLayer", m_ItemBackgroundLayer);
    fields.Optional("ItemBorderSprite", m_ItemBorderSprite);
    fields.Optional("AffordPayment", m_AffordPayment);
    fields.Optional("NotAllowPayment", m_NotAllowPayment);
}

void UIItemOutfit::DefaultDisplayItem(const Orvel::AvatarPartDefiniton* definition) {
    using namespace ItemOutfitDetail;
    // Stored before the check, so passing null also clears an earlier definition; EQClaim and
    // PaymentGold then do nothing.
    m_Definition = definition;
    if (definition == nullptr) {
        return;
    }
    ShowLayer(m_ItemForeground, definition->ItemForeground);
    ShowLayer(m_ItemBackground, definition->ItemBackground);
    ShowLayer(m_ItemBackgroundLayer, definition->ItemNextLeyer);
    Engine::Image* backdrop = m_ItemBackground.Get();
    const EditorAvatarDiagrams* catalogue = OrvelApp::Instance().GetAvatarManager().EditorAvatarDiagramsData();
    if (backdrop != nullptr && catalogue != nullptr && !definition->ItemBackground.empty()) {
        // The colour is looked up on a copy because the definition belongs to the catalogue and is
        // const here.
        AvatarItemColor colour = definition->ItemColor;
        colour.FindIDColor(*catalogue);
        backdrop->SetColor(colour.ColorItem);
    }
}

void UIItemOutfit::SetItemCost(Orvel::EAvatarItemCost kind, std::int64_t price) {
    // Has to be set before the view is built: the gold view calls CheckAffordPayment, which
    // returns at once unless ItemCost is already Gold.
    ItemCost = kind;
    switch (kind) {
    case EAvatarItemCost::None:
        SetupAvailableItemView();
        break;
    case EAvatarItemCost::Gold:
        SetupItemForGoldView(price);
        break;
    case EAvatarItemCost::Advertisement:
        SetupItemForRVView();
        break;
    }
}

// More than a change of view: EQClaim at the end also reports the outfit to the manager, so part
// and definition must be set by now.
void UIItemOutfit::SetupAvailableItemView() {
    using namespace ItemOutfitDetail;
    ShowButton(m_ClaimAddBtnAd, false);
    ShowButton(m_ClaimAddBtnGold, false);
    ShowButton(m_ItemClaimBtn, true);
    SetInteractable(m_ItemClaimBorder, true);
    EQClaim();
}

void UIItemOutfit::SetupItemForGoldView(std::int64_t price) {
    using namespace ItemOutfitDetail;
    // Kept because both the affordability check and the payment itself use this price later.
    m_Price = price;
    ShowButton(m_ClaimAddBtnAd, false);
    ShowButton(m_ClaimAddBtnGold, true);
    if (UIButton* gold = m_ClaimAddBtnGold.Get()) {
        if (UILabel* label = gold->Label()) {
            label->SetRawText(std::to_string(price));
        }
    }
    ShowButton(m_ItemClaimBtn, false);
    SetInteractable(m_ItemClaimBorder, false);
    if (OrvelApp::HasInstance()) {
        const Engine::BigInt balance = OrvelApp::Instance().GetInventory().GetCurrencyAmount(ECurrencyType::Gold);
        // Nothing has changed yet, so the current balance is passed as both old and new; the call
        // is only there to choose the button's first picture.
        CheckAffordPayment(ECurrencyType::Gold, balance, balance);
    }
}

void UIItemOutfit::SetupItemForRVView() {
    using namespace ItemOutfitDetail;
    ShowButton(m_ClaimAddBtnAd, true);
    SetupLocalization();
    ShowButton(m_ClaimAddBtnGold, false);
    ShowButton(m_ItemClaimBtn, false);
    SetInteractable(m_ItemClaimBorder, false);
}

void UIItemOutfit::SetupLocalization() {
    if (UIButton* ad = m_ClaimAddBtnAd.Get()) {
        if (UILabel* label = ad->Label()) {
            label->SetLocalizationKey(ITEM_OUTFIT_WATCH_AD);
        }
    }
}

void UIItemOutfit::SetupClaimButtonLocalization() {
    if (UIButton* use = m_ItemClaimBtn.Get()) {
        if (UILabel* label = use->Label()) {
            label->SetLocalizationKey(ITEM_OUTFIT_ITEM_USE);
        }
    }
}

// Hands the manager this entry's part and sprite ID. The data is a local, so the pointer is good
// only during the call.
void UIItemOutfit::EQClaim() {
    if (m_Definition == nullptr || !OrvelApp::HasInstance()) {
        return;
    }
    const AvatarManager::AvatarItemsData item{AvatarPart, m_Definition->ItemSpriteID};
    OrvelApp::Instance().GetAvatarManager().UpdateDataItems(&item);
}

void UIItemOutfit::CheckAffordPayment(ECurrencyType currency, const Engine::BigInt& /*before*/,
                                      const Engine::BigInt& after) {
    // The listener stays bound after a purchase, so changes in other currencies and outfits that
    // no longer cost gold are filtered out here.
    if (currency != ECurrencyType::Gold || ItemCost != EAvatarItemCost::Gold) {
        return;
    }
    UIButton* gold = m_ClaimAddBtnGold.Get();
    Engine::Image* image = gold != nullptr ? gold->GetObject().GetComponent<Engine::Image>() : nullptr;
    if (image != nullptr) {
        // A balance equal to the price is enough: at price 500, a balance of 500 shows the
        // affordable picture and 499 the other. The button stays pressable either way, and
        // PaymentGold checks again.
        image->SetSprite(Engine::BigInt(m_Price) > after ? m_NotAllowPayment.value : m_AffordPayment.value);
    }
}

void UIItemOutfit::PaymentGold() {
    if (m_Definition == nullptr) {
        return;
    }
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    // The check comes before any gold is taken, so a refused payment shows the popup and leaves
    // balance and outfit unchanged.
    if (!inventory.CanAfford(ECurrencyType::Gold, Engine::BigInt(m_Price))) {
        PaymentGoldError();
        return;
    }
    inventory.ConsumeCurrency(ECurrencyType::Gold, Engine::BigInt(m_Price));
    PaymentSuccessful();
}

void UIItemOutfit::PaymentGoldError() {
    ShowOkPopup(ItemOutfitDetail::GOLD_FAILED_TITLE_KEY, ItemOutfitDetail::GOLD_FAILED_DESCRIPTION_KEY);
}

void UIItemOutfit::HandlePaymentAd() {
    // One press asks for one advert; the button comes back when the advert has answered.
    ItemOutfitDetail::SetInteractable(m_ClaimAddBtnAd, false);
    // The advert may answer after this entry has been destroyed, for instance when the list was
    // rebuilt. The handle then yields null and the callback does nothing, where a captured this
    // would dangle.
    const Engine::Handle<UIItemOutfit> self(this);
    AdsManager::Instance().ShowRewardedAd([self](AdsManager::AdResult result) {
        if (UIItemOutfit* outfit = self.Get()) {
            outfit->HandleAdShowedResult(static_cast<int>(result));
        }
    });
}

// Takes the AdResult as an int and casts it back for the switch. Only Completed grants the outfit;
// after Failed or Skipped the cost stays as it was, so the player can press again.
void UIItemOutfit::HandleAdShowedResult(int result) {
    // The button comes back only while the outfit still costs an advert. After Completed,
    // PaymentSuccessful hides and disables it again.
    ItemOutfitDetail::SetInteractable(m_ClaimAddBtnAd, ItemCost == EAvatarItemCost::Advertisement);
    switch (static_cast<AdsManager::AdResult>(result)) {
    case AdsManager::AdResult::Failed:
        Log::Error("The ad failed to be shown.");
        ShowAdFailedPopup();
        break;
    case AdsManager::AdResult::Completed:
        Log::Info("The ad was successfully shown.");
        OrvelApp::Instance().GetAnalytics().LogAvatarPartRVClaim();
        PaymentSuccessful();
        break;
    case AdsManager::AdResult::Skipped:
        Log::Info("The ad was skipped before reaching the end.");
        ShowAdSkippedPopup();
        break;
    }
}

void UIItemOutfit::ShowAdSkippedPopup() {
    // The namespace qualifier is needed: inside the class the plain name finds this method, which
    // would then call itself without end. The same holds for ShowAdFailedPopup.
    Orvel::ShowAdSkippedPopup();
}

void UIItemOutfit::ShowAdFailedPopup() {
    Orvel::ShowAdFailedPopup();
}

// Shared end of the gold and advert routes. It also works without an owning list: the outfit
// becomes available and only the regrouping is skipped.
void UIItemOutfit::PaymentSuccessful() {
    UIAvatarOutfitListController* list = m_List.Get();
    if (list != nullptr) {
        // Must come before SetItemCost, because the list finds the old group through the cost the
        // outfit still has.
        list->OnClearSortItems.Invoke(this);
    }
    SetItemCost(EAvatarItemCost::None, 0);
    if (list != nullptr) {
        // Now that the cost is None, the outfit is added at the end of the available group: bought
        // when three outfits are available, it becomes the fourth.
        list->OnAddSortOutfitItems.Invoke(this);
    }
    EQClaim();
    if (list != nullptr) {
        // Sorting waits until the outfit has left its old group and joined the new one, so it
        // appears once in the display order.
        list->OnSortOutfitItems.Invoke();
    }
    if (m_Definition != nullptr) {
        OrvelApp::Instance().GetAnalytics().LogAvatarPartBuy(AvatarPartName(AvatarPart), m_Definition->ItemSpriteID);
    }
    HandleClaimButtonPressed();
}

// A selected outfit shows its border and loses its use button, and the frame is locked too, so it
// can't be chosen again while selected. Without a border image the entry keeps its buttons as they
// are.
void UIItemOutfit::ActiveColor() {
    Engine::Image* border = m_ItemBorder.Get();
    if (border == nullptr) {
        return;
    }
    border->GetObject().SetActive(true);
    border->SetSprite(m_ItemBorderSprite.value);
    if (UIButton* use = m_ItemClaimBtn.Get()) {
        use->GetObject().SetActive(false);
    }
    ItemOutfitDetail::SetInteractable(m_ItemClaimBorder, false);
}

void UIItemOutfit::DeactiveColor() {
    Engine::Image* border = m_ItemBorder.Get();
    if (border == nullptr) {
        return;
    }
    border->SetSprite(std::string());
    border->GetObject().SetActive(false);
    // Only an available outfit gets the use button and the frame back; otherwise deselecting an
    // unpaid one would offer it for use without payment.
    if (ItemCost == EAvatarItemCost::None) {
        ItemOutfitDetail::ShowButton(m_ItemClaimBtn, true);
        ItemOutfitDetail::SetInteractable(m_ItemClaimBorder, true);
    }
}

void UIItemOutfit::HandleGoldPressed(UIButton& /*button*/) {
    PaymentGold();
}

void UIItemOutfit::HandleAdPressed(UIButton& /*button*/) {
    HandlePaymentAd();
}

// Pressing the frame counts as pressing the use button. The frame is interactable only while the
// outfit is available and not selected, which keeps this route closed for unpaid ones.
void UIItemOutfit::HandleFramePressed(UIButton& /*button*/) {
    if (UIButton* use = m_ItemClaimBtn.Get()) {
        use->OnPressed.Invoke(*use);
    }
}

void UIItemOutfit::BindAction() {
    // Clears earlier registrations, so binding twice doesn't make one press pay or ask for an
    // advert twice.
    UnBindAction();
    SetupClaimButtonLocalization();
    OnSelectedItem.AddListener(ZarnTools::Callback<>(this, &UIItemOutfit::ActiveColor));
    OnNotSelectedItem.AddListener(ZarnTools::Callback<>(this, &UIItemOutfit::DeactiveColor));
    if (UIButton* gold = m_ClaimAddBtnGold.Get()) {
        gold->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIItemOutfit::HandleGoldPressed));
    }
    if (UIButton* ad = m_ClaimAddBtnAd.Get()) {
        ad->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIItemOutfit::HandleAdPressed));
    }
    if (UIButton* frame = m_ItemClaimBorder.Get()) {
        frame->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIItemOutfit::HandleFramePressed));
    }
    if (OrvelApp::HasInstance()) {
        // Each bound entry follows the shared balance: when it drops from 500 to 200, an outfit
        // priced at 400 switches to the picture for too little gold.
        OrvelApp::Instance().GetInventory().OnCurrencyChanged.AddListener(
            ZarnTools::Callback<ECurrencyType, Engine::BigInt, Engine::BigInt>(this,
                                                                               &UIItemOutfit::CheckAffordPayment));
    }
    BindActionSelect();
}

// Mirrors BindAction: each callback is rebuilt from the same object and method to match the one
// that was added. A listener added there needs its removal here, or the inventory could keep
// calling an entry that is gone.
void UIItemOutfit::UnBindAction() {
    OnSelectedItem.RemoveListener(ZarnTools::Callback<>(this, &UIItemOutfit::ActiveColor));
    OnNotSelectedItem.RemoveListener(ZarnTools::Callback<>(this, &UIItemOutfit::DeactiveColor));
    if (UIButton* gold = m_ClaimAddBtnGold.Get()) {
        gold->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIItemOutfit::HandleGoldPressed));
    }
    if (UIButton* ad = m_ClaimAddBtnAd.Get()) {
        ad->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIItemOutfit::HandleAdPressed));
    }
    if (UIButton* frame = m_ItemClaimBorder.Get()) {
        frame->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIItemOutfit::HandleFramePressed));
    }
    // During shutdown the application may already be gone, and with it the inventory to unbind
    // from.
    if (OrvelApp::HasInstance()) {
        OrvelApp::Instance().GetInventory().OnCurrencyChanged.RemoveListener(
            ZarnTools::Callback<ECurrencyType, Engine::BigInt, Engine::BigInt>(this,
                                                                               &UIItemOutfit::CheckAffordPayment));
    }
    UnBindActionSelect();
}

} // namespace Orvel
