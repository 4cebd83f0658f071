/*
 * Builds the entries of a shop category and carries their buy presses up to it. SpawnItem makes an
 * item from a template, hands it its data and records it in m_Items, which the other category
 * methods walk. A press goes from the buy button to the item's HandleBuyPressed, on through
 * OnItemPressed, and reaches the category's virtual HandleItemPressed. Initialize subscribes only
 * to items already in m_Items, so spawning has to come first.
 */
#include "screens/shop/UIShopCategory.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/Image.h"
#include "platform/log/Log.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UIShopCategoryItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("BuyButton", m_BuyButton);
    fields.Optional("IconImage", m_IconImage);
    fields.Optional("MoneyCostLabel", m_MoneyCostLabel);
    fields.Optional("CurrencyGainLabel", m_CurrencyGainLabel);
}

UIButton* UIShopCategoryItem::BuyButton() const {
    return m_BuyButton.Get();
}

void UIShopCategoryItem::Initialize(const ShopCategoryItemData& data) {
    // May run again with new data: m_Bound keeps the press handler from being added a second time,
    // while Data and the view are still replaced. If the button is missing, m_Bound stays false
    // and a later call can bind it.
    if (UIButton* buy = m_BuyButton.Get(); buy != nullptr && !m_Bound) {
        buy->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIShopCategoryItem::HandleBuyPressed));
        m_Bound = true;
    }
    // SetupView takes no argument and reads Data, so the copy must come first.
    Data = data;
    SetupView();
}

void UIShopCategoryItem::SetupView() {
    if (UILabel* gain = m_CurrencyGainLabel.Get(); gain != nullptr && Data.CurrencyReward) {
        gain->SetRawText(Data.CurrencyReward->Amount().ToString());
    }
}

void UIShopCategoryItem::SetButtonInteractable(bool interactable) {
    if (UIButton* buy = m_BuyButton.Get()) {
        buy->SetInteractable(interactable);
    }
}

// Removes the handler by building an equal callback from the same object and method. Clearing
// m_Bound lets Initialize bind again. The category and OnDestroy both call this, so it may run
// twice for one item.
void UIShopCategoryItem::UnInitialize() {
    if (UIButton* buy = m_BuyButton.Get()) {
        buy->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIShopCategoryItem::HandleBuyPressed));
    }
    m_Bound = false;
}

void UIShopCategoryItem::HandleBuyPressed(UIButton& /*button*/) {
    OnItemPressed.Invoke(*this);
}

void UIShopCategory::DescribeFields(Engine::Fields& fields) {
    fields.Optional("GridItemTemplate", m_GridItemTemplate);
    fields.Optional("WideItemTemplate", m_WideItemTemplate);
    fields.Optional("GridItemsRoot", m_GridItemsRoot);
    fields.Optional("VerticalItemsRoot", m_VerticalItemsRoot);
    fields.Optional("TitleLabel", m_TitleLabel);
    fields.Optional("TitleBgImage", m_TitleBgImage);
}

void UIShopCategory::Initialize() {
    for (const Engine::Handle<UIShopCategoryItem>& item : m_Items) {
        if (UIShopCategoryItem* live = item.Get()) {
            live->OnItemPressed.AddListener(
                ZarnTools::Callback<UIShopCategoryItem&>(this, &UIShopCategory::HandleItemPressed));
        }
    }
}

void UIShopCategory::UnInitialize() {
    for (const Engine::Handle<UIShopCategoryItem>& item : m_Items) {
        if (UIShopCategoryItem* live = item.Get()) {
            live->OnItemPressed.RemoveListener(
                ZarnTools::Callback<UIShopCategoryItem&>(this, &UIShopCategory::HandleItemPressed));
            live->UnInitialize();
        }
    }
}

UIShopCategoryItem* UIShopCategory::SpawnItem(const ShopCategoryItemData& data,
                                              const Engine::TemplateName& itemTemplate, Engine::Object* root) {
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    Engine::Object* object =
        loader != nullptr && root != nullptr ? loader->Instantiate(itemTemplate.value, root) : nullptr;
    UIShopCategoryItem* item = object != nullptr ? object->GetComponent<UIShopCategoryItem>() : nullptr;
    // A missing loader, a null root, a failed instantiation and an object without the component
    // all arrive here as null, so one message covers the four cases.
    if (item == nullptr) {
        Log::Error("The shop item template " + itemTemplate.value + " makes no shop item");
        return nullptr;
    }
    item->Initialize(data);
    m_Items.emplace_back(item);
    return item;
}

void UIShopCategory::SetButtonsInteractable(bool interactable) {
    for (const Engine::Handle<UIShopCategoryItem>& item : m_Items) {
        if (UIShopCategoryItem* live = item.Get()) {
            live->SetButtonInteractable(interactable);
        }
    }
}

void UIShopCategory::SetTitle(const std::string& key) {
    if (UILabel* title = m_TitleLabel.Get()) {
        title->SetLocalizationKey(key);
    }
}

} // namespace Orvel
