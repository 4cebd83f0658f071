/*
 * Swaps an image's sprite whenever the button's visual state event fires. It subscribes on
 * creation and unsubscribes on destruction, and between events the image keeps whatever sprite it
 * has.
 */
#include "ui/controls/UIImageButtonView.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Orvel {

void UIImageButtonView::DescribeFields(Engine::Fields& fields) {
    fields.Required("Image", m_Image);
    fields.Optional("SelectedSprite", m_SelectedSprite);
    fields.Optional("IdleSprite", m_IdleSprite);
    fields.Optional("DisabledSprite", m_DisabledSprite);
    fields.Optional("Button", m_Button);
}

UIButton* UIImageButtonView::Button() {
    if (m_Button.IsEmpty()) {
        m_Button = Engine::Handle<UIButton>(GetObject().GetComponent<UIButton>());
    }
    return m_Button.Get();
}

void UIImageButtonView::OnCreate() {
    if (UIButton* button = Button()) {
        // The current state is not applied here, so the first sprite change waits for
        // SetVisualState; UIButton::SetState raises no event and leaves the image alone.
        button->OnVisualStateChanged.AddListener(
            ZarnTools::Callback<EUIButtonState>(this, &UIImageButtonView::SetState));
    }
}

void UIImageButtonView::OnDestroy() {
    // The cached handle is read directly, as a button never found was never subscribed to.
    if (UIButton* button = m_Button.Get()) {
        // A callback built from the same object and method identifies the listener added in
        // OnCreate.
        button->OnVisualStateChanged.RemoveListener(
            ZarnTools::Callback<EUIButtonState>(this, &UIImageButtonView::SetState));
    }
}

void UIImageButtonView::SetState(EUIButtonState state) {
    Engine::Image* image = m_Image.Get();
    if (image == nullptr) {
        return;
    }
    switch (state) {
    case EUIButtonState::Idle:
        image->SetSprite(m_IdleSprite.value);
        break;
    case EUIButtonState::Selected:
        image->SetSprite(m_SelectedSprite.value);
        break;
    case EUIButtonState::Disabled:
        image->SetSprite(m_DisabledSprite.value);
        break;
    }
}

} // namespace Orvel
