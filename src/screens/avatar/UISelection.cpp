/*
 * Turns taps on a list's entries into a single selection. A press on an entry's claim button
 * raises that entry's own OnSelectedItem, then OnSelected, which the list answers by telling the
 * other entries they are not selected and then reporting the choice. The entry has to be bound to
 * its button and the list to its entries before a tap gets through, so the list binds first and
 * makes its first-look choice afterwards.
 */
#include "screens/avatar/UISelection.h"

#include "engine/data/Fields.h"
#include "ui/controls/UIButton.h"

namespace Orvel {

void UISelectItem::DescribeFields(Engine::Fields& fields) {
    Component::DescribeFields(fields);
    fields.Optional("ItemClaimBtn", m_ItemClaimBtn);
}

void UISelectItem::BindActionSelect() {
    OnInitializeFirstLookItem.Invoke();
    if (UIButton* button = m_ItemClaimBtn.Get()) {
        // Removing the same callback before adding it keeps one listener however often binding
        // runs; two would report a single tap twice.
        const ZarnTools::Callback<UIButton&> listener(this, &UISelectItem::HandleClaimPressed);
        button->OnPressed.RemoveListener(listener);
        button->OnPressed.AddListener(listener);
    }
}

void UISelectItem::UnBindActionSelect() {
    if (UIButton* button = m_ItemClaimBtn.Get()) {
        button->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UISelectItem::HandleClaimPressed));
    }
}

void UISelectItem::HandleClaimPressed(UIButton& /*button*/) {
    HandleClaimButtonPressed();
}

void UISelectItem::HandleClaimButtonPressed() {
    OnSelectedItem.Invoke();
    ActionCallbackSelectItem();
}

void UISelectBoxController::DescribeFields(Engine::Fields& fields) {
    Component::DescribeFields(fields);
    fields.Optional("IndexFirstLookSelect", m_IndexFirstLookSelect);
}

void UISelectBoxController::InitlaizeSelect() {
    BindActionSelect();
    FirstLookSelect();
}

void UISelectBoxController::UnInitializeSelect() {
    UnBindActionSelect();
    ClearSelectItems();
}

void UISelectBoxController::FirstLookSelect() {
    // An index outside the list selects nothing: with three entries 0 to 2 are valid, while -1 and
    // 3 return here. An empty list returns too, even with the default index 0.
    if (m_IndexFirstLookSelect < 0 || static_cast<std::size_t>(m_IndexFirstLookSelect) >= m_ListSelectItems.size()) {
        return;
    }
    if (UISelectItem* item = m_ListSelectItems[static_cast<std::size_t>(m_IndexFirstLookSelect)].Get()) {
        if (UIButton* button = item->GetItemClaimBtn()) {
            button->Click();
        }
    }
}

void UISelectBoxController::BindActionSelect() {
    const ZarnTools::Callback<UISelectItem*> listener(this, &UISelectBoxController::HandleItemSelected);
    for (const auto& handle : m_ListSelectItems) {
        if (UISelectItem* item = handle.Get()) {
            item->OnSelected.RemoveListener(listener);
            item->OnSelected.AddListener(listener);
        }
    }
}

void UISelectBoxController::UnBindActionSelect() {
    const ZarnTools::Callback<UISelectItem*> listener(this, &UISelectBoxController::HandleItemSelected);
    for (const auto& handle : m_ListSelectItems) {
        if (UISelectItem* item = handle.Get()) {
            item->OnSelected.RemoveListener(listener);
        }
    }
}

void UISelectBoxController::HandleItemSelected(UISelectItem* item) {
    ChangeItemsToInactive(item);
    OnCurrentSelectedItemCallback.Invoke(item);
}

void UISelectBoxController::ChangeItemsToInactive(const UISelectItem* item) {
    for (const auto& handle : m_ListSelectItems) {
        // Entries whose handle no longer resolves are skipped, and the chosen one is left out so
        // that it keeps its selected look.
        if (UISelectItem* other = handle.Get(); other != nullptr && other != item) {
            other->NotSelectedChane();
        }
    }
}

} // namespace Orvel
