/*
 * Runs a notice popup whose confirm and corner buttons lead to one shared press handler. The
 * caller passes the title and description as localization keys, while the confirm caption is set
 * on creation. The first press latches m_Closing and starts the closing animation, whose end event
 * calls Close; without an animation the panel closes at once.
 */
#include "screens/calendar/UICalendarUnlockedPopup.h"

#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/PopupAnimation.h"

namespace Orvel {

void UICalendarUnlockedPopup::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("TitleLabel", m_TitleLabel);
    fields.Required("DescriptionLabel", m_DescriptionLabel);
    fields.Required("ConfirmButton", m_ConfirmButton);
    fields.Optional("CornerCloseButton", m_CornerCloseButton);
    fields.Optional("PopupAnimation", m_PopupAnimation);
}

void UICalendarUnlockedPopup::OnCreate() {
    UIPanel::OnCreate();
    if (UIButton* confirm = m_ConfirmButton.Get()) {
        if (UILabel* label = confirm->Label()) {
            label->SetLocalizationKey(CONFIRM_KEY);
        }
    }
    // The corner button is an optional field, so a null entry in this list is normal and is passed
    // over.
    for (UIButton* button : {m_ConfirmButton.Get(), m_CornerCloseButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.AddListener(
                ZarnTools::Callback<UIButton&>(this, &UICalendarUnlockedPopup::HandleConfirmPressed));
        }
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.AddListener(ZarnTools::Callback<>(this, &UICalendarUnlockedPopup::Close));
    }
}

void UICalendarUnlockedPopup::SetLocalizationKeys(std::string_view title, std::string_view description) {
    if (UILabel* label = m_TitleLabel.Get()) {
        label->SetLocalizationKey(title);
    }
    if (UILabel* label = m_DescriptionLabel.Get()) {
        label->SetLocalizationKey(description);
    }
}

void UICalendarUnlockedPopup::HandleConfirmPressed(UIButton& /*button*/) {
    if (m_Closing) {
        return;
    }
    // Set before the buttons are disabled, so a further press on either one returns early. Nothing
    // here clears it again, so one instance goes through one closing.
    m_Closing = true;
    for (UIButton* each : {m_ConfirmButton.Get(), m_CornerCloseButton.Get()}) {
        if (each != nullptr) {
            each->SetInteractable(false);
        }
    }
    PopupAnimation* animation = m_PopupAnimation.Get();
    // With no animation there is no end event to call Close, so it has to be called directly.
    if (animation == nullptr) {
        Close();
        return;
    }
    animation->CloseAnimation(0);
    FadeOut(nullptr, false);
}

void UICalendarUnlockedPopup::OnDestroy() {
    for (UIButton* button : {m_ConfirmButton.Get(), m_CornerCloseButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.RemoveListener(
                ZarnTools::Callback<UIButton&>(this, &UICalendarUnlockedPopup::HandleConfirmPressed));
        }
    }
    // Listeners are removed before the base teardown, using the same object and method pairs that
    // OnCreate registered.
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.RemoveListener(ZarnTools::Callback<>(this, &UICalendarUnlockedPopup::Close));
    }
    UIPanel::OnDestroy();
}

} // namespace Orvel
