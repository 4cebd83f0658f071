/*
 * Finds the button on its own object once, at creation, and offers a handler that turns a button
 * press into OnPressed, with the item itself as argument.
 */
#include "ui/carousel/UICarouselItem.h"

#include "engine/core/Object.h"
#include "ui/controls/UIButton.h"

namespace Orvel {

void UICarouselItem::OnCreate() {
    m_Button = Engine::Handle<UIButton>(GetObject().GetComponent<UIButton>());
}

void UICarouselItem::OnDestroy() {
    if (UIButton* button = m_Button.Get()) {
        button->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UICarouselItem::HandleButtonPressed));
    }
}

void UICarouselItem::HandleButtonPressed(UIButton& /*button*/) {
    OnPressed.Invoke(*this);
}

} // namespace Orvel
