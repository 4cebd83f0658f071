/*
 * Dresses the board picture in a pipe skin and a background supplied by the skins manager. The
 * same drawing step serves two sources: the current skins, at creation and when the editor closes,
 * and the active ones, whenever the manager reports an applied skin. Creation fetches the manager
 * first, because both drawing and binding skip it while the pointer is null. The edit button opens
 * the editor panel and listens for its closing, which puts the current skins back.
 */
#include "screens/skins/UIBoardPreview.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "progression/skins/SkinsManager.h"
#include "puzzle/board/PuzzleTypeNames.h"
#include "screens/skins/UIBoardEditor.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UIPipePreview::DescribeFields(Engine::Fields& fields) {
    fields.Required("PipeImage", m_PipeImage);
    fields.Required("Type", m_Type);
}

void UIPipePreview::SetupVew(const std::string& sprite) {
    if (Engine::Image* image = m_PipeImage.Get()) {
        image->SetSprite(sprite);
    }
}

void UIBoardPreview::DescribeFields(Engine::Fields& fields) {
    fields.Required("PipeViews", m_PipeViews);
    fields.Required("Background", m_Background);
    fields.Optional("EditButton", m_EditButton);
    fields.Optional("BoardTitleLabel", m_BoardTitleLabel);
}

void UIBoardPreview::OnCreate() {
    m_SkinsManager = &OrvelApp::Instance().GetSkinsManager();
    SetupLabels();
    SetupCurrentSkinsView();
    BindEvents();
}

void UIBoardPreview::OnDestroy() {
    UnBindEvents();
}

void UIBoardPreview::SetupLabels() {
    if (UIButton* edit = m_EditButton.Get()) {
        if (UILabel* label = edit->Label()) {
            label->SetLocalizationKey("player_profile_editor_avatar_btn");
        }
    }
    if (UILabel* title = m_BoardTitleLabel.Get()) {
        title->SetLocalizationKey("board_title");
    }
}

// Redraws just what it is given: a null pipe or background leaves the pictures already on screen.
// Each pipe view looks up a sprite by its own pipe type, and a view whose type finds none keeps
// its earlier sprite.
void UIBoardPreview::Show(const SkinItemData* pipe, const SkinItemData* background) {
    if (pipe != nullptr) {
        for (const auto& handle : m_PipeViews) {
            if (UIPipePreview* view = handle.Get()) {
                if (const auto sprite = SkinsUtils::GetSpriteByPipeType(view->GetPipeType(), pipe->Sprites)) {
                    view->SetupVew(*sprite);
                }
            }
        }
    }
    // The empty test has to come first, since front() on an empty vector is undefined.
    if (background != nullptr && !background->Sprites.empty()) {
        SetupBackgroundView(background->Sprites.front());
    }
}

void UIBoardPreview::SetupCurrentSkinsView() {
    if (m_SkinsManager != nullptr) {
        Show(m_SkinsManager->GetCurrentPipeSkin(), m_SkinsManager->GetCurrentBackground());
    }
}

void UIBoardPreview::SetupBoardView() {
    if (m_SkinsManager != nullptr) {
        Show(m_SkinsManager->GetActivePipeSkin(), m_SkinsManager->GetActiveBackground());
    }
}

void UIBoardPreview::SetupBackgroundView(const std::string& sprite) {
    if (Engine::Image* background = m_Background.Get()) {
        background->SetSprite(sprite);
    }
}

void UIBoardPreview::BindEvents() {
    if (m_SkinsManager != nullptr) {
        m_SkinsManager->OnSkinApplied.AddListener({this, &UIBoardPreview::SetupBoardView});
    }
    if (UIButton* edit = m_EditButton.Get()) {
        edit->OnClick.Connect(*this, [this] { HandleAvatarEditorPressed(); });
    }
}

void UIBoardPreview::UnBindEvents() {
    // The manager is a raw pointer obtained from the app, so it is used only while the app
    // instance still exists.
    if (m_SkinsManager != nullptr && OrvelApp::HasInstance()) {
        m_SkinsManager->OnSkinApplied.RemoveListener({this, &UIBoardPreview::SetupBoardView});
    }
    if (UIButton* edit = m_EditButton.Get()) {
        edit->OnClick.DisconnectAll(*this);
    }
    if (UIBoardEditor* editor = m_BoardEditor.Get()) {
        editor->OnBoardEditorClosed.RemoveListener({this, &UIBoardPreview::SetupCurrentSkinsView});
    }
}

void UIBoardPreview::HandleAvatarEditorPressed() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        return;
    }
    UIPanel* panel = ui->GetPanel(PanelID::BoardEditor);
    if (panel == nullptr) {
        panel = ui->CreatePanel(PanelID::BoardEditor);
    }
    // Dropping the subscription of an earlier press before adding a new one keeps repeated presses
    // from piling up listeners on the same panel.
    if (UIBoardEditor* previous = m_BoardEditor.Get()) {
        previous->OnBoardEditorClosed.RemoveListener({this, &UIBoardPreview::SetupCurrentSkinsView});
    }
    // The cast gives null for a null panel as well as for a panel of another type; the handle is
    // then emptied and nothing opens.
    auto* editor = dynamic_cast<UIBoardEditor*>(panel);
    m_BoardEditor = Engine::Handle<UIBoardEditor>(editor);
    if (editor != nullptr) {
        editor->OnBoardEditorClosed.AddListener({this, &UIBoardPreview::SetupCurrentSkinsView});
        editor->Show();
    }
}

} // namespace Orvel
