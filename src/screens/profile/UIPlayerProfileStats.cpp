/*
 * Shows the saved player name, or a localized placeholder, and keeps it current while the avatar
 * editor is in use. Enabling the object refreshes the texts and connects the editor button;
 * disabling it disconnects that button. A press opens the editor panel and attaches listeners to
 * both the panel and the view inside it, and each of them leads back to UpdateUsername or to the
 * unbinding.
 */
#include "screens/profile/UIPlayerProfileStats.h"

#include "engine/data/Fields.h"
#include "screens/profile/PlainName.h"
#include "shell/menus/MenuScreens.h"
#include "toolkit/save/SaveManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UIPlayerProfileStats::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("UsernameDisplay", m_UsernameDisplay);
    fields.Required("EditorAvatarBtn", m_EditorAvatarBtn);
}

void UIPlayerProfileStats::OnEnable() {
    Initialized();
}

void UIPlayerProfileStats::OnDisable() {
    // Releases only the button. The editor's listeners stay, so a name changed while this object
    // is hidden still reaches the label.
    UnInitialized();
}

void UIPlayerProfileStats::OnDestroy() {
    UnInitialized();
    UnBindUpdateDateEditorAvatar();
    if (UIPanel* editor = m_EditorPanel.Get()) {
        editor->OnPanelClose.RemoveListener({this, &UIPlayerProfileStats::HandleEditorPanelClosed});
    }
}

void UIPlayerProfileStats::Initialized() {
    // Keeps a repeated call from connecting the button twice.
    UnInitialized();
    UpdateUsername();
    EditorBtnText();
    if (UIButton* button = m_EditorAvatarBtn.Get()) {
        m_EditorListener = button->OnClick.Connect(*this, [this] { HandleAvatarEditorPressed(); });
    }
}

void UIPlayerProfileStats::UnInitialized() {
    if (UIButton* button = m_EditorAvatarBtn.Get(); button != nullptr && m_EditorListener != 0) {
        button->OnClick.Disconnect(m_EditorListener);
    }
    m_EditorListener = 0;
}

void UIPlayerProfileStats::UpdateUsername() {
    UILabel* label = m_UsernameDisplay.Get();
    if (label == nullptr) {
        return;
    }
    const ZarnTools::SaveManager& save = ZarnTools::SaveManager::Get();
    const std::string name = save.IsKeyExist(USERNAME_KEY) ? save.LoadString(USERNAME_KEY) : std::string();
    // A missing key and a saved empty name end up the same, with the placeholder. A real name is
    // the player's own text and no localization key, so it takes the other path.
    if (name.empty()) {
        label->SetLocalizationKey(PLAYER_PROFILE_USERNAME_DISPLAY);
    } else {
        PlainName::Show(*label, name);
    }
}

void UIPlayerProfileStats::EditorBtnText() {
    if (UIButton* button = m_EditorAvatarBtn.Get()) {
        if (UILabel* label = button->Label()) {
            label->SetLocalizationKey(PLAYER_PROFILE_EDITOR_AVATAR_BTN);
        }
    }
}

void UIPlayerProfileStats::HandleAvatarEditorPressed() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        return;
    }
    UIPanel* panel = ui->GetPanel(PanelID::AvatarEditor);
    if (panel == nullptr) {
        panel = ui->CreatePanel(PanelID::AvatarEditor);
    }
    // The old listeners have to go before the handles are overwritten, since the handles are the
    // only way back to them. Opening the same panel twice would otherwise call the handlers twice.
    UnBindUpdateDateEditorAvatar();
    if (UIPanel* previous = m_EditorPanel.Get()) {
        previous->OnPanelClose.RemoveListener({this, &UIPlayerProfileStats::HandleEditorPanelClosed});
    }
    m_EditorPanel = Engine::Handle<UIPanel>(panel);
    if (panel != nullptr) {
        panel->OnPanelClose.AddListener({this, &UIPlayerProfileStats::HandleEditorPanelClosed});
    }
    m_UIAvatarEditor = ScreenView<AvatarEditorView>(panel);
    BindUpdateDateEditorAvatar();
}

// Stays attached after the panel closes; the next press of the button or OnDestroy removes it.
void UIPlayerProfileStats::HandleEditorPanelClosed(PanelID /*id*/) {
    UpdateUsername();
}

void UIPlayerProfileStats::BindUpdateDateEditorAvatar() {
    if (AvatarEditorView* editor = m_UIAvatarEditor.Get()) {
        editor->OnUsernameUpdate.AddListener({this, &UIPlayerProfileStats::UpdateUsername});
        // The editor's own closing removes both listeners, this one included, while OnCloseEditor
        // is still being invoked.
        editor->OnCloseEditor.AddListener({this, &UIPlayerProfileStats::UnBindUpdateDateEditorAvatar});
    }
}

void UIPlayerProfileStats::UnBindUpdateDateEditorAvatar() {
    if (AvatarEditorView* editor = m_UIAvatarEditor.Get()) {
        editor->OnUsernameUpdate.RemoveListener({this, &UIPlayerProfileStats::UpdateUsername});
        editor->OnCloseEditor.RemoveListener({this, &UIPlayerProfileStats::UnBindUpdateDateEditorAvatar});
    }
}

} // namespace Orvel
