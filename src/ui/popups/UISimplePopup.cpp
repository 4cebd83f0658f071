/*
 * Runs a message box from creation to answer. Creation binds the buttons, `Initialize` fills in
 * texts and mode, and a press goes through `Answer`, which locks the buttons, fires the close
 * trigger and fades out. The result is raised when the fade ends; nothing here closes the panel,
 * which is left to the listener.
 */
#include "ui/popups/UISimplePopup.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/Fade.h"
#include "ui/popups/UIAnimUtils.h"

namespace Orvel {
namespace SimplePopupDetail {

// With no localization manager the key itself becomes the text, so a title asked for as
// "shop_fail_ad_title" shows those very characters.
std::string TextOf(std::string_view text, bool isKey) {
    if (!isKey) {
        return std::string(text);
    }
    const LocalizationManager* localization = LocalizationManager::Instance();
    return localization != nullptr ? localization->GetLocalizedText(text) : std::string(text);
}

// The label receives the key, not resolved text, unlike the title and description, which get their
// finished text from `TextOf`.
void SetLabelKey(UIButton* button, std::string_view key) {
    if (UILabel* label = button != nullptr ? button->Label() : nullptr) {
        label->SetLocalizationKey(key);
    }
}

} // namespace SimplePopupDetail

void UISimplePopup::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("Title", m_Title);
    fields.Required("Description", m_Description);
    fields.Required("ConfirmButton", m_ConfirmButton);
    fields.Required("CancelButton", m_CancelButton);
    fields.Required("CloseButton", m_CloseButton);
    fields.Optional("Animator", m_Animator);
}

void UISimplePopup::OnCreate() {
    UIPanel::OnCreate();
    BindButtons();
}

void UISimplePopup::OnDestroy() {
    // Unbinding goes through the button handles, so it comes before the base class takes the panel
    // down.
    UnbindButtons();
    OnPopupResult.RemoveAllListeners();
    UIPanel::OnDestroy();
}

void UISimplePopup::BindButtons() {
    if (UIButton* confirm = m_ConfirmButton.Get()) {
        // `UnbindButtons` finds this listener by building the same object and method pair, so a
        // handler changed here must change there too.
        confirm->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UISimplePopup::HandleConfirmPressed));
    }
    for (UIButton* button : {m_CancelButton.Get(), m_CloseButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UISimplePopup::HandleCancelPressed));
        }
    }
}

void UISimplePopup::UnbindButtons() {
    if (UIButton* confirm = m_ConfirmButton.Get()) {
        confirm->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UISimplePopup::HandleConfirmPressed));
    }
    for (UIButton* button : {m_CancelButton.Get(), m_CloseButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UISimplePopup::HandleCancelPressed));
        }
    }
}

void UISimplePopup::Initialize(EPopupMode mode, std::string_view titleKey, std::string_view descrKey, bool isTitleKey,
                               bool isDescrKey) {
    if (Engine::Label* title = m_Title.Get()) {
        title->SetText(SimplePopupDetail::TextOf(titleKey, isTitleKey));
    }
    if (Engine::Label* description = m_Description.Get()) {
        description->SetText(SimplePopupDetail::TextOf(descrKey, isDescrKey));
    }
    UIButton* cancel = m_CancelButton.Get();
    // Only the cancel button is hidden. The close button stays, so a listener in OK mode can
    // receive Yes from confirm or No from close.
    if (mode == EPopupMode::Ok) {
        if (cancel != nullptr) {
            cancel->GetObject().SetActive(false);
        }
        SimplePopupDetail::SetLabelKey(m_ConfirmButton.Get(), ACCEPT_KEY);
        return;
    }
    // A popup asked again while it is open may have hidden its cancel button for an earlier OK.
    if (cancel != nullptr) {
        cancel->GetObject().SetActive(true);
    }
    SimplePopupDetail::SetLabelKey(m_ConfirmButton.Get(), YES_KEY);
    SimplePopupDetail::SetLabelKey(cancel, NO_KEY);
}

void UISimplePopup::HandleConfirmPressed(UIButton& /*button*/) {
    Answer(ESimplePopupResult::Yes);
}

void UISimplePopup::HandleCancelPressed(UIButton& /*button*/) {
    Answer(ESimplePopupResult::No);
}

void UISimplePopup::DisableButtons() {
    for (UIButton* button : {m_ConfirmButton.Get(), m_CancelButton.Get(), m_CloseButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
}

void UISimplePopup::Answer(ESimplePopupResult result) {
    // Locking the buttons comes first: a second press during the fade would start another fade and
    // raise a second result.
    DisableButtons();
    if (Engine::Animator* animator = m_Animator.Get()) {
        animator->SetTrigger(UIAnimUtils::POPUP_CLOSE_TRIGGER);
    }
    Orvel::Fade* fade = GetFade();
    if (fade == nullptr) {
        // Without a fader there is nothing to wait for.
        OnPopupResult.Invoke(result);
        return;
    }
    // The fade ends later, when the popup may already be destroyed. The callback therefore holds a
    // handle and drops the result if it no longer resolves, where a plain `this` would dangle.
    const Engine::Handle<UISimplePopup> self(this);
    fade->FadeOut(
        [self, result] {
            if (UISimplePopup* popup = self.Get()) {
                popup->OnPopupResult.Invoke(result);
            }
        },
        false, 0, false);
}

} // namespace Orvel
