/*
 * Gives an outside caller separate switches for the parts of a praise message: its text, effect,
 * touch button and animation. The panel decides nothing about timing; it passes a press on through
 * OnContinuePressed and reports through CheckIsShowingMessage whether something is still switched
 * on.
 */
#include "screens/praise/UIMessageSmallerMirelda.h"

#include "engine/core/Object.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/PopupAnimation.h"

namespace Orvel {

// The fields are optional, which is why the methods below test their handle before use and do
// nothing when the part is absent.
void UIMessageSmallerMirelda::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Optional("VFXSystem", m_VFXSystem);
    fields.Optional("MireldaMessage", m_MireldaMessage);
    fields.Optional("MireldaMessageBtn", m_MireldaMessageBtn);
    fields.Optional("AnimationMessage", m_AnimationMessage);
}

void UIMessageSmallerMirelda::OnStart() {
    UIPanel::OnStart();
    if (UIButton* button = m_MireldaMessageBtn.Get()) {
        button->OnPressed.AddListener(
            ZarnTools::Callback<UIButton&>(this, &UIMessageSmallerMirelda::HandleContinuePressed));
    }
}

void UIMessageSmallerMirelda::OnDestroy() {
    if (UIButton* button = m_MireldaMessageBtn.Get()) {
        // Must name the same object and method as the AddListener call in OnStart, or the button
        // would keep a callback into a destroyed panel.
        button->OnPressed.RemoveListener(
            ZarnTools::Callback<UIButton&>(this, &UIMessageSmallerMirelda::HandleContinuePressed));
    }
    // Drops the outside subscribers too, so they need not unsubscribe from a panel that is going
    // away.
    OnContinuePressed.RemoveAllListeners();
    UIPanel::OnDestroy();
}

void UIMessageSmallerMirelda::HandleContinuePressed(UIButton& /*button*/) {
    OnContinuePressed.Invoke();
}

void UIMessageSmallerMirelda::TweenOpen() {
    if (PopupAnimation* animation = m_AnimationMessage.Get()) {
        animation->OpenAnimation();
    }
}

void UIMessageSmallerMirelda::TweenClose() {
    if (PopupAnimation* animation = m_AnimationMessage.Get()) {
        animation->CloseAnimation(0);
    }
}

void UIMessageSmallerMirelda::SetTextKey(std::string_view key) {
    if (UILabel* message = m_MireldaMessage.Get()) {
        message->SetLocalizationKey(key);
    }
}

void UIMessageSmallerMirelda::SwitchVFX(bool enabled) {
    if (Engine::Object* effect = m_VFXSystem.Get()) {
        effect->SetActive(enabled);
    }
}

// Switches the line alone. The continue button has its own switch in SwitchTouchScreen, so one can
// be on while the other is off.
void UIMessageSmallerMirelda::SwtichStatusMessage(bool enabled) {
    if (UILabel* message = m_MireldaMessage.Get()) {
        message->GetObject().SetActive(enabled);
    }
}

void UIMessageSmallerMirelda::SwitchTouchScreen(bool enabled) {
    if (UIButton* button = m_MireldaMessageBtn.Get()) {
        button->GetObject().SetActive(enabled);
    }
}

// Reads the active flags that SwtichStatusMessage and SwitchTouchScreen set, not the state of the
// animation or the effect. With the line off and the button on, the answer is still true.
bool UIMessageSmallerMirelda::CheckIsShowingMessage() const {
    const UILabel* message = m_MireldaMessage.Get();
    const UIButton* button = m_MireldaMessageBtn.Get();
    if (message == nullptr && button == nullptr) {
        return false;
    }
    if (message != nullptr && message->GetObject().IsActiveSelf()) {
        return true;
    }
    return button != nullptr && button->GetObject().IsActiveSelf();
}

} // namespace Orvel
