#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "shell/menus/ScreenView.h"

namespace Engine {
class Image;
}

namespace Orvel {

enum class EPipeType : std::int32_t;
class SkinItemData;
class SkinsManager;
class UIBoardEditor;
class UIButton;
class UILabel;

/// One pipe picture of the board preview, drawn with the skin's sprite for its pipe type.
class UIPipePreview : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    EPipeType GetPipeType() const { return m_Type; }
    void SetupVew(const std::string& sprite);

private:
    Engine::Handle<Engine::Image> m_PipeImage;
    EPipeType m_Type{};
};

/// The board as the player has dressed it: three pipe pictures over the background, and the button to the skin
/// editor. While the editor is open it follows the previewed skins, and shows the saved ones once it closes.
class UIBoardPreview : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void SetupLabels();
    void SetupCurrentSkinsView();
    void SetupBoardView();
    void SetupBackgroundView(const std::string& sprite);
    void HandleAvatarEditorPressed();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BindEvents();
    void UnBindEvents();
    void Show(const SkinItemData* pipe, const SkinItemData* background);

    std::vector<Engine::Handle<UIPipePreview>> m_PipeViews;
    Engine::Handle<Engine::Image> m_Background;
    Engine::Handle<UIButton> m_EditButton;
    Engine::Handle<UILabel> m_BoardTitleLabel;
    SkinsManager* m_SkinsManager = nullptr;
    Engine::Handle<UIBoardEditor> m_BoardEditor;
};

} // namespace Orvel
