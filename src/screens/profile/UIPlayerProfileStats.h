#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "shell/menus/ScreenView.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class AvatarEditorView;
class UIButton;
class UILabel;

/// The profile box's name and the button to the avatar editor. It reads the saved name each time it shows and
/// follows the editor it opened until that editor closes.
class UIPlayerProfileStats : public UIPanel {
public:
    static constexpr std::string_view PLAYER_PROFILE_USERNAME_DISPLAY = "player_profile_username_display";
    static constexpr std::string_view PLAYER_PROFILE_EDITOR_AVATAR_BTN = "player_profile_editor_avatar_btn";
    static constexpr std::string_view USERNAME_KEY = "username";

    void DescribeFields(Engine::Fields& fields) override;

    void Initialized();
    void UnInitialized();
    void UpdateUsername();
    void EditorBtnText();
    void HandleAvatarEditorPressed();
    void BindUpdateDateEditorAvatar();
    void UnBindUpdateDateEditorAvatar();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Handle<UILabel> m_UsernameDisplay;
    Engine::Handle<UIButton> m_EditorAvatarBtn;
    void HandleEditorPanelClosed(PanelID id);

    ScreenView<AvatarEditorView> m_UIAvatarEditor;
    /// The editor's panel, whose closing shows the name again whichever way the editor ended.
    Engine::Handle<UIPanel> m_EditorPanel;
    Engine::Signal<>::ConnectionId m_EditorListener = 0;
};

} // namespace Orvel
