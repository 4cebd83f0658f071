#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "progression/skins/SkinItemData.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Object;
}

namespace Orvel {

class UIButton;
class UISkinItemFilterController;
class UISkinItemView;

/// The editor's list of the skins of one type, in database order.
class UIBoardEditorTab : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(ESkinType type);
    void InitializeSkins(ESkinType type);
    void GenerateItems(const std::vector<SkinItemData*>& skins);
    void HandleSkinApplied();
    void UnInitialize();
    std::vector<UISkinItemView*> Items() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BindEvents();
    void UnBindEvents();

    Engine::TemplateName m_SkinItemView;
    Engine::Handle<Engine::Object> m_ContentRoot;
    std::vector<SkinItemData*> m_Skins;
    std::optional<std::vector<Engine::Handle<UISkinItemView>>> m_GeneratedItems;
};

/// The board skin editor (`BoardEditor`): a filter bar of skin types over the list of that type's skins. Confirm
/// makes the previewed skins current (only owned ones become so) and closes; exit closes without doing so.
class UIBoardEditor : public UIPanel {
public:
    ZarnTools::Event<> OnBoardEditorClosed;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize();
    void HandleSectionChanged(ESkinType type);
    void HandleChangesConfirmed();
    void CloseEditor();

    UIBoardEditorTab* Tab() const { return m_BoardEditorTab.Get(); }
    UISkinItemFilterController* Filters() const { return m_FilterController.Get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void BindAction();
    void UnBindAction();

    Engine::Handle<UIButton> m_ClaimChangesButton;
    Engine::Handle<UIButton> m_ExitButton;
    Engine::Handle<UISkinItemFilterController> m_FilterController;
    Engine::Handle<UIBoardEditorTab> m_BoardEditorTab;
    bool m_Bound = false;
};

} // namespace Orvel
