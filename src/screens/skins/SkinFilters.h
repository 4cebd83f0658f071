#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "progression/skins/SkinItemData.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Image;
class Object;
} // namespace Engine

namespace Orvel {

class UIButton;

/// The picture of one section of the skin editor's filter bar.
class SkinsFilterItem : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    const std::string& Sprite() const { return m_Sprite.value; }
    ESkinType Type() const { return m_Type; }

private:
    Engine::SpriteName m_Sprite;
    ESkinType m_Type = ESkinType::PipeEnding;
};

/// The picture of each section of the skin editor's filter bar.
class SkinsFilterRegistry : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// The sprite of the first entry of the type, or none.
    std::optional<std::string> GetSprite(ESkinType type) const;

private:
    std::vector<Engine::Handle<SkinsFilterItem>> m_SkinFilterItems;
};

/// One section button of the filter bar.
class UIBoardFilterItem : public Engine::Component {
public:
    ZarnTools::Event<ESkinType> OnSectionClicked;

    void DescribeFields(Engine::Fields& fields) override;

    void SetProperties(ESkinType type);
    void SetButtonVisualState(bool selected);
    UIButton* Button() const { return m_ItemButton.Get(); }
    ESkinType Type() const { return m_Type; }

protected:
    void OnDestroy() override;

private:
    Engine::Handle<UIButton> m_ItemButton;
    Engine::Handle<SkinsFilterRegistry> m_SkinsFiltersRegistry;
    Engine::Handle<Engine::Image> m_ItemBookmarksDecoration;
    Engine::Handle<Engine::Object> m_SelectedView;
    ESkinType m_Type = ESkinType::PipeEnding;
};

/// The filter bar: one section per skin type the editor offers, pipe endings first.
class UISkinItemFilterController : public Engine::Component {
public:
    ZarnTools::Event<ESkinType> OnSelectionChanged;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize();
    void HandleFilterClicked(ESkinType type);
    void SetDefaultFilter();
    std::vector<UIBoardFilterItem*> GetFilterItems() const;

protected:
    void OnDestroy() override;

private:
    void BindEvents();
    void UnBindEvents();

    Engine::TemplateName m_BoardFilterItem;
    std::vector<ESkinType> m_SkinTypes{ESkinType::PipeEnding, ESkinType::Background};
    std::optional<std::vector<Engine::Handle<UIBoardFilterItem>>> m_BoardFilterItems;
};

} // namespace Orvel
