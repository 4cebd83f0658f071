#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "progression/avatar/AvatarCatalogue.h"
#include "screens/avatar/UISelection.h"

namespace Engine {
class Image;
}

namespace Orvel {

class UIMainHubPanel;

/// A bookmark of the avatar editor: one avatar part, drawn raised while chosen.
class UIAvatarFilterItem : public UISelectItem {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// Keeps the part and shows its bookmark icon, and its decoration when one is given.
    void DefaultPropertiesBookmarks(EAvatarPart part, const std::string& spriteMarks,
                                    const std::string& spriteDecorationNew);
    EAvatarPart Part() const { return m_Part; }
    void ActiveColor();
    void DeactiveColor();
    void BindAction();
    void UnBindAction();
    void Initialize() { BindAction(); }
    void UnInitialize() { UnBindAction(); }

protected:
    void OnEnable() override { BindAction(); }
    void OnDestroy() override { UnBindAction(); }

private:
    Engine::Handle<Engine::Image> m_ItemBgc;
    Engine::Handle<Engine::Image> m_ItemForeground;
    Engine::Handle<Engine::Image> m_ItemBookmarks;
    Engine::Handle<Engine::Image> m_ItemBookmarksDecoration;
    EAvatarPart m_Part = EAvatarPart::None;
};

/// The row of bookmarks, one per part of the catalogue; the hub's bottom bar hides while it is up.
class UIAvatarItemFilterController : public UISelectBoxController {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void CreateBookmarks(const EditorAvatarDiagrams* catalogue);
    /// Selects the first bookmark and hides the hub's buttons.
    void Initialize();
    void UnInitialize();
    UIMainHubPanel* GetMainHubPanel() const { return m_MainHubPanel.Get(); }

private:
    Engine::TemplateName m_AvatarFilterItem;
    Engine::Handle<UIMainHubPanel> m_MainHubPanel;
};

} // namespace Orvel
