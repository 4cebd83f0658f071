#pragma once

#include <cstdint>

#include "engine/data/Fields.h"
#include "engine/values/BigInt.h"
#include "progression/avatar/AvatarCatalogue.h"
#include "progression/currency/ECurrencyType.h"
#include "screens/avatar/UISelection.h"

namespace Engine {
class Image;
}

namespace Orvel {

class UIAvatarOutfitListController;

/// One outfit of the avatar editor's list: available to try on, for sale for gold, or unlocked by an advert.
class UIItemOutfit : public UISelectItem {
public:
    static constexpr std::string_view ITEM_OUTFIT_WATCH_AD = "item_outfit_watch_add";
    static constexpr std::string_view ITEM_OUTFIT_ITEM_USE = "item_outfit_item_use";

    void DescribeFields(Engine::Fields& fields) override;

    /// Shows the definition's layers, the backdrop tinted by its colour.
    void DefaultDisplayItem(const AvatarPartDefiniton* definition);
    void SetItemCost(EAvatarItemCost kind, std::int64_t price);
    void SetupAvailableItemView();
    void SetupItemForGoldView(std::int64_t price);
    void SetupItemForRVView();
    void SetupLocalization();
    void SetupClaimButtonLocalization();
    /// Makes the outfit owned (a free one as soon as it is listed).
    void EQClaim();
    void CheckAffordPayment(ECurrencyType currency, const Engine::BigInt& before, const Engine::BigInt& after);
    void PaymentGold();
    void PaymentSuccessful();
    void PaymentGoldError();
    void HandlePaymentAd();
    void HandleAdShowedResult(int result);
    void ShowAdSkippedPopup();
    void ShowAdFailedPopup();
    void ActiveColor();
    void DeactiveColor();
    void BindAction();
    void UnBindAction();
    void Initialize() { BindAction(); }
    void UnInitialize() { UnBindAction(); }

    /// The catalogue definition shown.
    const AvatarPartDefiniton* Definition() const { return m_Definition; }
    EAvatarPart AvatarPart = EAvatarPart::None;
    /// How the outfit is unlocked now; `None` once it is owned.
    EAvatarItemCost ItemCost = EAvatarItemCost::None;
    UIAvatarOutfitListController* OwningList() const { return m_List.Get(); }
    void SetOwningList(UIAvatarOutfitListController& list) { m_List = &list; }

protected:
    void OnEnable() override { BindAction(); }
    void OnDestroy() override { UnBindAction(); }

private:
    void HandleGoldPressed(UIButton& button);
    void HandleAdPressed(UIButton& button);
    void HandleFramePressed(UIButton& button);

    Engine::Handle<UIButton> m_ClaimAddBtnAd;
    Engine::Handle<UIButton> m_ClaimAddBtnGold;
    Engine::Handle<UIButton> m_ItemClaimBorder;
    Engine::Handle<Engine::Image> m_ItemBorder;
    Engine::Handle<Engine::Image> m_ItemForeground;
    Engine::Handle<Engine::Image> m_ItemBackground;
    Engine::Handle<Engine::Image> m_ItemBackgroundLayer;
    Engine::SpriteName m_ItemBorderSprite;
    Engine::SpriteName m_AffordPayment;
    Engine::SpriteName m_NotAllowPayment;
    const AvatarPartDefiniton* m_Definition = nullptr;
    std::int64_t m_Price = 0;
    Engine::Handle<UIAvatarOutfitListController> m_List;
};

} // namespace Orvel
