/*
 * Draws one shop entry from its RvShopData. SetupView picks the gold or no-ads look and the lock
 * and check marks, and remembers the data so that the owner can call it again after a state
 * change. The data is not owned and must outlive its use through Data().
 */
#include "screens/rvshop/UIRvShopItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "progression/rvshop/RvShopData.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace {

// An empty sprite name leaves the present image in place instead of blanking it.
void RvItemSetSprite(const Engine::Handle<Engine::Image>& image, const Engine::SpriteName& sprite) {
    if (Engine::Image* live = image.Get(); live != nullptr && !sprite.value.empty()) {
        live->SetSprite(sprite.value);
    }
}

void RvItemSetShown(Engine::Object* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

} // namespace

void UIRvShopItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("AmountLabel", m_AmountLabel);
    fields.Required("MainIcon", m_MainIcon);
    fields.Optional("Background", m_Background);
    fields.Optional("InnerBackground", m_InnerBackground);
    fields.Optional("CurrencyIcon", m_CurrencyIcon);
    fields.Optional("CheckIcon", m_CheckIcon);
    fields.Optional("GoldIconSprite", m_GoldIconSprite);
    fields.Optional("GoldBackgroundSprite", m_GoldBackgroundSprite);
    fields.Optional("GoldInnerBackgroundSprite", m_GoldInnerBackgroundSprite);
    fields.Optional("NoAdsIconSprite", m_NoAdsIconSprite);
    fields.Optional("NoAdsBackgroundSprite", m_NoAdsBackgroundSprite);
    fields.Optional("NoAdsInnerBackgroundSprite", m_NoAdsInnerBackgroundSprite);
    fields.Optional("LockShadow", m_LockShadow);
}

void UIRvShopItem::SetupView(RvShopData& data) {
    m_Data = &data;
    // Every type other than Gold gets the no-ads look, without an amount or currency icon.
    const bool gold = data.Type == ERvItemType::Gold;
    RvItemSetSprite(m_Background, gold ? m_GoldBackgroundSprite : m_NoAdsBackgroundSprite);
    RvItemSetSprite(m_InnerBackground, gold ? m_GoldInnerBackgroundSprite : m_NoAdsInnerBackgroundSprite);
    if (UILabel* amount = m_AmountLabel.Get()) {
        amount->GetObject().SetActive(gold);
        if (gold) {
            amount->SetRawText(data.Amount);
        }
    }
    RvItemSetSprite(m_MainIcon, data.ItemSprite);
    // An entry shows the lock while it is neither done nor active, nothing while it is active, and
    // the check once done, even if it is no longer active.
    RvItemSetShown(m_LockShadow.Get(), !data.Done() && !data.IsActive());
    // The icon is optional, so its handle is tested before its object is reached.
    RvItemSetShown(m_CheckIcon ? &m_CheckIcon->GetObject() : nullptr, data.Done());
    RvItemSetShown(m_CurrencyIcon ? &m_CurrencyIcon->GetObject() : nullptr, gold);
}

} // namespace Orvel
