#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "shell/menus/MenuScreens.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class InputField;
}

namespace Orvel {

class UIButton;
class UILabel;

/// The avatar editor popup: the player's name and the part editor. Confirm saves the name and wears what was tried
/// on; exit drops the try-ons. Outfits bought here stay owned either way. The view raises the saved name and the
/// closing for the profile.
class UIAvatarEditor : public UIPanel, public AvatarEditorView {
public:
    static constexpr std::string_view USERNAME_PLACEHOLDER = "username_placeholder";
    static constexpr std::string_view USERNAME = "username";

    /// The outfit list wears what was tried on.
    ZarnTools::Event<> OnClaimChanges;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize() { UnBindAction(); }
    void BindAction();
    void UnBindAction();
    void SetPlaceHolderUsername();
    void SaveUsername(const std::string& username);
    void DeleteUsername();
    void AcceptChangeHandle();
    void HandleChangesConfirmed();
    void ShowPopupSaveUsername();
    void CloseEditor();

protected:
    void OnStart() override;
    void OnDestroy() override { UnBindAction(); }

private:
    void HandleConfirmPressed(UIButton& button);
    void HandleExitPressed(UIButton& button);

    Engine::Handle<UIButton> m_ClaimChangesButton;
    Engine::Handle<UIButton> m_ExitButton;
    Engine::Handle<Engine::InputField> m_InputUsername;
    Engine::Handle<UILabel> m_PlaceholderUsername;
    Engine::Handle<UILabel> m_Title;
};

} // namespace Orvel
