/*
 * Runs the shop page: it binds the category buttons, the back key and the close animation, and
 * scrolls the list to a chosen category. A press passes from HandleButtonPressed, which finds the
 * view beside the button, to ScrollTo, which finds the category and turns its place into a scroll
 * position. The back key starts the close animation, whose end raises OnClosePressed.
 * Subscriptions are made once in Initialize and last until OnDestroy, because UnInitialize does
 * nothing.
 */
#include "screens/shop/UIShopPanel.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "platform/log/Log.h"
#include "services/ads/AdsManager.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/input/InputManager.h"
#include "ui/controls/UIButton.h"
#include "ui/popups/PopupAnimation.h"

namespace Orvel {

void UIShopButtonView::DescribeFields(Engine::Fields& fields) {
    fields.Optional("SpecialOfferRoot", m_SpecialOfferRoot);
    fields.Required("ShopCategory", m_ShopCategory);
    fields.Optional("Button", m_Button);
}

// A layout may leave the button field out: the call then looks for a button on the view's own
// object and keeps the handle. The result can still be null, and the panel checks for that.
UIButton* UIShopButtonView::Button() {
    if (!m_Button) {
        m_Button = Engine::Handle<UIButton>(GetObject().GetComponent<UIButton>());
    }
    return m_Button.Get();
}

void UIShopButtonView::ShowSpecialOfferMarker() {
    if (Engine::Object* marker = m_SpecialOfferRoot.Get()) {
        marker->SetActive(true);
    }
}

void UIShopButtonView::HideSpecialOfferMarker() {
    if (Engine::Object* marker = m_SpecialOfferRoot.Get()) {
        marker->SetActive(false);
    }
}

void UIShopPanel::DescribeFields(Engine::Fields& fields) {
    UICarouselMenuItem::DescribeFields(fields);
    fields.Optional("PopupAnimation", m_PopupAnimation);
    fields.Optional("CategoryButtons", m_CategoryButtons);
    fields.Required("Categories", m_Categories);
    fields.Required("ScrollContentRoot", m_ScrollContentRoot);
    fields.Required("ScrollRect", m_ScrollRect);
}

void UIShopPanel::OnCreate() {
    Initialize();
}

void UIShopPanel::Initialize() {
    // Guards only the subscriptions. The analytics entry and the hiding of the banner below run on
    // each call, so a repeated Initialize logs another visit without doubling the handlers.
    if (!m_Initialized) {
        m_Initialized = true;
        for (const Engine::Handle<UIShopCategory>& category : m_Categories) {
            if (UIShopCategory* live = category.Get()) {
                live->Initialize();
            }
        }
        if (PopupAnimation* popup = m_PopupAnimation.Get()) {
            popup->OnCloseAnimationEnd.AddListener(ZarnTools::Callback<>(this, &UIShopPanel::HandleCloseAnimationEnd));
        }
        for (const Engine::Handle<UIShopButtonView>& view : m_CategoryButtons) {
            if (UIButton* button = view ? view->Button() : nullptr) {
                button->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIShopPanel::HandleButtonPressed));
            }
        }
        ZarnTools::InputManager::Instance().OnBackAction.AddListener(
            ZarnTools::Callback<>(this, &UIShopPanel::HandleBackAction));
    }
    OrvelApp::Instance().GetAnalytics().LogRewardedAdPanelEntered("default");
    AdsManager::Instance().HideBannerAd();
}

UIShopCategory* UIShopPanel::GetCategory(EShopCategory category) const {
    for (const Engine::Handle<UIShopCategory>& item : m_Categories) {
        if (UIShopCategory* live = item.Get(); live != nullptr && live->GetCategory() == category) {
            return live;
        }
    }
    return nullptr;
}

void UIShopPanel::ScrollTo(EShopCategory category) {
    UIShopCategory* target = GetCategory(category);
    Engine::ScrollRect* scroll = m_ScrollRect.Get();
    const Engine::RectTransform* content = m_ScrollContentRoot.Get();
    if (target == nullptr || scroll == nullptr || content == nullptr || scroll->Viewport() == nullptr) {
        return;
    }
    const auto* place = target->GetObject().GetComponent<Engine::RectTransform>();
    const float y = place != nullptr ? place->AnchoredPosition().y : 0;
    // Only the part of the content taller than the viewport can scroll. With content 3000 high, a
    // viewport of 1000 and the category at y -500, scrollable is 2000 and the position is 1 - 0.25
    // = 0.75; a category at y 0 gives 1. Content that fits the viewport takes 0, which also avoids
    // dividing by zero.
    const float scrollable = content->Size().y - scroll->Viewport()->Size().y;
    scroll->SetVerticalNormalizedPosition(scrollable > 0 ? 1 - std::fabs(y / scrollable) : 0);
}

void UIShopPanel::HandleButtonPressed(UIButton& button) {
    const auto* view = button.GetObject().GetComponent<UIShopButtonView>();
    if (view == nullptr) {
        Log::Error("Button does not have expected UIShopButtonView");
        return;
    }
    ScrollTo(view->ShopCategory());
}

// Only starts the animation; OnClosePressed follows from HandleCloseAnimationEnd.
void UIShopPanel::HandleBackAction() {
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->CloseAnimation(0);
    }
}

void UIShopPanel::HandleCloseAnimationEnd() {
    OnClosePressed.Invoke();
}

// Reacts the same way to gaining and losing focus, since the flag is ignored. ResolveStatus is
// empty in the base category, so only categories that override it do anything here.
void UIShopPanel::OnApplicationFocus(bool /*focused*/) {
    for (const Engine::Handle<UIShopCategory>& category : m_Categories) {
        if (UIShopCategory* live = category.Get()) {
            live->ResolveStatus();
        }
    }
}

void UIShopPanel::OnDestroy() {
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->OnCloseAnimationEnd.RemoveListener(ZarnTools::Callback<>(this, &UIShopPanel::HandleCloseAnimationEnd));
    }
    for (const Engine::Handle<UIShopButtonView>& view : m_CategoryButtons) {
        if (UIButton* button = view ? view->Button() : nullptr) {
            button->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIShopPanel::HandleButtonPressed));
        }
    }
    // The input manager is a shared instance, not part of this page, so a listener left there
    // would still refer to the destroyed panel.
    ZarnTools::InputManager::Instance().OnBackAction.RemoveListener(
        ZarnTools::Callback<>(this, &UIShopPanel::HandleBackAction));
}

} // namespace Orvel
