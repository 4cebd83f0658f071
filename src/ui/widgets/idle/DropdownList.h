#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "toolkit/events/Event.h"
#include "ui/widgets/idle/DropdownData.h"

namespace Engine {
class Object;
class RectTransform;
} // namespace Engine

namespace Orvel {

class UIButton;
class UILabel;
class DropdownItem;

/// A title button that opens a column of choices below it; choosing one closes it again.
class DropdownList : public Engine::Component {
public:
    static constexpr float ITEM_HEIGHT = 80;
    static constexpr float EXPAND_SECONDS = 0.33f;
    static constexpr float EXPANDED_ICON_ANGLE = -90;

    ZarnTools::Event<int> OnItemSelected;

    void DescribeFields(Engine::Fields& fields) override;

    /// Builds one item of the item template per choice, under the items root.
    void Initialize(const DropdownListData& data);
    void Expand();
    void Collapse();
    void ToggleExpanded();
    void Select(int index);
    void SetLocked(int index, bool locked);
    bool IsExpanded() const { return m_Expanded; }
    int SelectedIndex() const { return m_SelectedIndex; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleTitlePressed(UIButton& button);
    void HandleItemSelected(DropdownItem& item);
    void AnimateTo(bool expanded);

    Engine::Handle<UIButton> m_TitleButton;
    Engine::Handle<UILabel> m_TitleLabel;
    Engine::Handle<Engine::Object> m_ExpandIcon;
    Engine::Handle<Engine::RectTransform> m_ItemsRoot;
    Engine::TemplateName m_ItemTemplate;
    std::vector<Engine::Handle<DropdownItem>> m_Items;
    Engine::Handle<Engine::Tween> m_Tween;
    int m_SelectedIndex = -1;
    bool m_Expanded = false;
};

} // namespace Orvel
