/*
 * Builds the skin editor's filter bar and reports which section is chosen. The controller makes
 * one button per entry of m_SkinTypes, and each takes its picture from the registry by skin type.
 * A click passes from the button through OnSectionClicked to HandleFilterClicked, which marks the
 * matching section and raises OnSelectionChanged. The optional m_BoardFilterItems doubles as the
 * built flag: Initialize fills it once and UnInitialize empties it so that the bar can be built
 * again.
 */
#include "screens/skins/SkinFilters.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/Image.h"
#include "ui/controls/UIButton.h"

namespace Orvel {

void SkinsFilterItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("Sprite", m_Sprite);
    fields.Required("Type", m_Type);
}

void SkinsFilterRegistry::DescribeFields(Engine::Fields& fields) {
    fields.Required("SkinFilterItems", m_SkinFilterItems);
}

std::optional<std::string> SkinsFilterRegistry::GetSprite(ESkinType type) const {
    for (const Engine::Handle<SkinsFilterItem>& entry : m_SkinFilterItems) {
        if (const SkinsFilterItem* item = entry.Get(); item != nullptr && item->Type() == type) {
            return item->Sprite();
        }
    }
    return std::nullopt;
}

void UIBoardFilterItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("ItemButton", m_ItemButton);
    fields.Optional("SkinsFiltersRegistry", m_SkinsFiltersRegistry);
    fields.Optional("ItemBookmarksDecoration", m_ItemBookmarksDecoration);
    fields.Required("SelectedView", m_SelectedView);
}

void UIBoardFilterItem::SetProperties(ESkinType type) {
    m_Type = type;
    Engine::Image* decoration = m_ItemBookmarksDecoration.Get();
    const SkinsFilterRegistry* registry = m_SkinsFiltersRegistry.Get();
    if (decoration != nullptr && registry != nullptr) {
        // A type without a registry entry keeps the picture that the template came with.
        if (const std::optional<std::string> sprite = registry->GetSprite(type)) {
            decoration->SetSprite(*sprite);
        }
    }
    if (UIButton* button = m_ItemButton.Get()) {
        // Old connections go first, so calling SetProperties again still leaves one click handler.
        // The lambda reads m_Type at the time of the click and so reports the latest type.
        button->OnClick.DisconnectAll(*this);
        button->OnClick.Connect(*this, [this] { OnSectionClicked.Invoke(m_Type); });
    }
}

void UIBoardFilterItem::SetButtonVisualState(bool selected) {
    if (Engine::Object* view = m_SelectedView.Get()) {
        view->SetActive(selected);
    }
}

void UIBoardFilterItem::OnDestroy() {
    if (UIButton* button = m_ItemButton.Get()) {
        button->OnClick.DisconnectAll(*this);
    }
}

void UISkinItemFilterController::DescribeFields(Engine::Fields& fields) {
    fields.Required("BoardFilterItem", m_BoardFilterItem);
}

void UISkinItemFilterController::Initialize() {
    if (m_BoardFilterItems) {
        return;
    }
    // Set before the loop, so the bar counts as built even if no item could be made, and a later
    // Initialize returns at once.
    m_BoardFilterItems.emplace();
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    for (const ESkinType type : m_SkinTypes) {
        Engine::Object* object =
            loader != nullptr ? loader->Instantiate(m_BoardFilterItem.value, &GetObject()) : nullptr;
        UIBoardFilterItem* item = object != nullptr ? object->GetComponent<UIBoardFilterItem>() : nullptr;
        if (item != nullptr) {
            item->SetProperties(type);
            m_BoardFilterItems->emplace_back(item);
        }
    }
    BindEvents();
    // Comes last because it needs the items to mark them. It also raises OnSelectionChanged, which
    // a listener added after Initialize does not receive.
    SetDefaultFilter();
}

void UISkinItemFilterController::BindEvents() {
    for (UIBoardFilterItem* item : GetFilterItems()) {
        item->OnSectionClicked.AddListener({this, &UISkinItemFilterController::HandleFilterClicked});
    }
}

void UISkinItemFilterController::UnBindEvents() {
    for (UIBoardFilterItem* item : GetFilterItems()) {
        item->OnSectionClicked.RemoveListener({this, &UISkinItemFilterController::HandleFilterClicked});
    }
}

void UISkinItemFilterController::SetDefaultFilter() {
    // This type has to stay in m_SkinTypes, or the bar would start with no section marked.
    HandleFilterClicked(ESkinType::PipeEnding);
}

void UISkinItemFilterController::HandleFilterClicked(ESkinType type) {
    for (UIBoardFilterItem* item : GetFilterItems()) {
        item->SetButtonVisualState(item->Type() == type);
    }
    OnSelectionChanged.Invoke(type);
}

// Returns a fresh list of the items still alive, and an empty one before Initialize, so callers
// can loop without null checks.
std::vector<UIBoardFilterItem*> UISkinItemFilterController::GetFilterItems() const {
    std::vector<UIBoardFilterItem*> items;
    if (m_BoardFilterItems) {
        for (const auto& handle : *m_BoardFilterItems) {
            if (UIBoardFilterItem* item = handle.Get()) {
                items.push_back(item);
            }
        }
    }
    return items;
}

void UISkinItemFilterController::UnInitialize() {
    UnBindEvents();
    for (UIBoardFilterItem* item : GetFilterItems()) {
        item->GetObject().Destroy();
    }
    // Reset only after unbinding and destroying, since both find the items through this list.
    m_BoardFilterItems.reset();
}

void UISkinItemFilterController::OnDestroy() {
    UnBindEvents();
}

} // namespace Orvel
