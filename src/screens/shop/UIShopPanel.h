#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "screens/shop/UIShopCategory.h"
#include "shell/menus/MenuScreens.h"
#include "toolkit/events/Event.h"
#include "ui/carousel/UICarouselMenuItem.h"

namespace Engine {
class Object;
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Orvel {

class PopupAnimation;
class UIButton;

/// A button of the shop page's row that scrolls the list to its category.
class UIShopButtonView : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    EShopCategory ShopCategory() const { return m_ShopCategory; }
    UIButton* Button();
    void ShowSpecialOfferMarker();
    void HideSpecialOfferMarker();

private:
    Engine::Handle<Engine::Object> m_SpecialOfferRoot;
    EShopCategory m_ShopCategory = EShopCategory::None;
    Engine::Handle<UIButton> m_Button;
};

/// The hub's shop page of the premium tier: a scrolled list of categories (the free daily gold and the
/// calendar) under a row of buttons that scroll to them.
class UIShopPanel : public UICarouselMenuItem, public ShopPageView {
public:
    /// Raised when the close animation of the back key ends; nothing listens.
    ZarnTools::Event<> OnClosePressed;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize() override;
    void UnInitialize() override {}
    void ScrollTo(EShopCategory category);
    UIShopCategory* GetCategory(EShopCategory category) const;
    const std::vector<Engine::Handle<UIShopCategory>>& Categories() const { return m_Categories; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void HandleButtonPressed(UIButton& button);
    void HandleBackAction();
    void HandleCloseAnimationEnd();

    Engine::Handle<PopupAnimation> m_PopupAnimation;
    std::vector<Engine::Handle<UIShopButtonView>> m_CategoryButtons;
    std::vector<Engine::Handle<UIShopCategory>> m_Categories;
    Engine::Handle<Engine::RectTransform> m_ScrollContentRoot;
    Engine::Handle<Engine::ScrollRect> m_ScrollRect;
    bool m_Initialized = false;
};

/// The shop page as the hub's carousel places it.
class UIMainHubShopSectionPanel : public UIShopPanel {};

} // namespace Orvel
