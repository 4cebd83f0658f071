/*
 * Lets the player edit a name and leave the avatar editor by its confirm or exit button.
 * Confirming stores a name that isn't empty, raises OnClaimChanges and closes the panel, while
 * exit closes it without saving. The name is kept in the SaveManager under USERNAME and put back
 * into the field by Initialize. The panel listens to its own OnUsernameUpdate, which is how a save
 * brings up the popup.
 */
#include "screens/avatar/UIAvatarEditor.h"

#include "engine/data/Fields.h"
#include "engine/ui/InputField.h"
#include "toolkit/save/SaveManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/SimplePopupMessages.h"

namespace Orvel {
namespace AvatarEditorDetail {
constexpr std::string_view TITLE_KEY = "avatar_editor_title";
constexpr std::string_view CONFIRM_KEY = "avatar_editor_confirm";
constexpr std::string_view NAME_SAVED_TITLE_KEY = "saving_username_done_title";
constexpr std::string_view NAME_SAVED_DESCRIPTION_KEY = "saving_username_done_description";
} // namespace AvatarEditorDetail

void UIAvatarEditor::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("ClaimChangesButton", m_ClaimChangesButton);
    fields.Required("ExitButton", m_ExitButton);
    fields.Required("InputUsername", m_InputUsername);
    fields.Optional("PlaceholderUsername", m_PlaceholderUsername);
    fields.Optional("Title", m_Title);
}

void UIAvatarEditor::OnStart() {
    UIPanel::OnStart();
    Initialize();
}

void UIAvatarEditor::Initialize() {
    BindAction();
    SetPlaceHolderUsername();
    if (UILabel* title = m_Title.Get()) {
        title->SetLocalizationKey(AvatarEditorDetail::TITLE_KEY);
    }
    if (UIButton* confirm = m_ClaimChangesButton.Get()) {
        if (UILabel* label = confirm->Label()) {
            label->SetLocalizationKey(AvatarEditorDetail::CONFIRM_KEY);
        }
    }
}

void UIAvatarEditor::BindAction() {
    // Makes a repeated call harmless; a second listener on the confirm button would save the name
    // and close the panel twice for one press.
    UnBindAction();
    if (UIButton* confirm = m_ClaimChangesButton.Get()) {
        confirm->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIAvatarEditor::HandleConfirmPressed));
    }
    if (UIButton* exit = m_ExitButton.Get()) {
        exit->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIAvatarEditor::HandleExitPressed));
    }
    OnUsernameUpdate.AddListener(ZarnTools::Callback<>(this, &UIAvatarEditor::ShowPopupSaveUsername));
}

// The callbacks are built anew here, so they are matched by object and method. A listener added in
// BindAction needs its counterpart here, or each rebind adds another.
void UIAvatarEditor::UnBindAction() {
    if (UIButton* confirm = m_ClaimChangesButton.Get()) {
        confirm->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIAvatarEditor::HandleConfirmPressed));
    }
    if (UIButton* exit = m_ExitButton.Get()) {
        exit->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIAvatarEditor::HandleExitPressed));
    }
    OnUsernameUpdate.RemoveListener(ZarnTools::Callback<>(this, &UIAvatarEditor::ShowPopupSaveUsername));
}

void UIAvatarEditor::SetPlaceHolderUsername() {
    if (UILabel* placeholder = m_PlaceholderUsername.Get()) {
        placeholder->SetLocalizationKey(USERNAME_PLACEHOLDER);
    }
    ZarnTools::SaveManager& save = ZarnTools::SaveManager::Get();
    // Without a stored name the field keeps its content. A stored one is set without notifying, so
    // restoring it doesn't pass for an edit by the player.
    if (Engine::InputField* input = m_InputUsername.Get(); input != nullptr && save.IsKeyExist(USERNAME)) {
        // The field shows the stored name as plain text, cut to its character limit.
        input->SetTextWithoutNotify(save.LoadString(USERNAME));
    }
}

void UIAvatarEditor::SaveUsername(const std::string& username) {
    ZarnTools::SaveManager::Get().SaveString(USERNAME, username);
    // Raised after the write, so a listener that reads the stored name gets the new one.
    OnUsernameUpdate.Invoke();
}

// Removes the stored name only: the text in the field stays, and OnUsernameUpdate isn't raised.
void UIAvatarEditor::DeleteUsername() {
    ZarnTools::SaveManager& save = ZarnTools::SaveManager::Get();
    if (save.IsKeyExist(USERNAME)) {
        save.DeleteKey(USERNAME);
    }
}

void UIAvatarEditor::AcceptChangeHandle() {
    Engine::InputField* input = m_InputUsername.Get();
    // An empty field leaves the earlier stored name in place and shows no popup. A name that
    // wasn't changed is saved again and does show it.
    if (input != nullptr && !input->Text().empty()) {
        SaveUsername(input->Text());
    }
}

void UIAvatarEditor::HandleChangesConfirmed() {
    AcceptChangeHandle();
    // Raised even when the empty field meant that no name was saved, so it signals the
    // confirmation and not a new name.
    OnClaimChanges.Invoke();
    CloseEditor();
}

void UIAvatarEditor::ShowPopupSaveUsername() {
    ShowOkPopup(AvatarEditorDetail::NAME_SAVED_TITLE_KEY, AvatarEditorDetail::NAME_SAVED_DESCRIPTION_KEY);
}

void UIAvatarEditor::CloseEditor() {
    // Listeners hear of the closing before the manager is asked to close the panel, and they hear
    // of it even when no manager exists.
    OnCloseEditor.Invoke();
    if (UIManager* manager = UIManager::Existing()) {
        manager->ClosePanel(PanelID::AvatarEditor);
    }
}

void UIAvatarEditor::HandleConfirmPressed(UIButton& /*button*/) {
    HandleChangesConfirmed();
}

void UIAvatarEditor::HandleExitPressed(UIButton& /*button*/) {
    CloseEditor();
}

} // namespace Orvel
