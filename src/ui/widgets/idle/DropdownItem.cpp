/*
 * Binds a choice's data to its button and passes presses on as OnItemSelected. Initialize,
 * SetSelected and SetLocked change the stored state, then ShowState writes it to the lock icon and
 * the button. A press does not mark the item as selected by itself; the listener does that through
 * SetSelected.
 */
#include "ui/widgets/idle/DropdownItem.h"

#include "engine/core/Object.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void DropdownItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("Button", m_Button);
    fields.Optional("LockIcon", m_LockIcon);
}

void DropdownItem::Initialize(const DropdownItemData& data, int index) {
    m_Data = data;
    m_Index = index;
    UIButton* button = m_Button.Get();
    if (button == nullptr) {
        return;
    }
    // Initialize may run again with new data; the flag keeps the button bound once, so one press
    // is not reported twice.
    if (!m_Bound) {
        button->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &DropdownItem::HandlePressed));
        m_Bound = true;
    }
    if (UILabel* label = button->Label()) {
        label->SetLocalizationKey(data.LocalizationKey);
    }
    ShowState();
}

void DropdownItem::SetSelected(bool selected) {
    m_Selected = selected;
    ShowState();
}

void DropdownItem::SetLocked(bool locked) {
    m_Data.IsLocked = locked;
    ShowState();
}

void DropdownItem::ShowState() {
    if (Engine::Object* lock = m_LockIcon.Get()) {
        lock->SetActive(m_Data.IsLocked);
    }
    if (UIButton* button = m_Button.Get()) {
        button->SetInteractable(!m_Data.IsLocked);
        // Locked wins over selected: a chosen item that gets locked looks disabled, and m_Selected
        // brings the selected look back on unlocking.
        const EUIButtonState state = m_Data.IsLocked ? EUIButtonState::Disabled
                                     : m_Selected    ? EUIButtonState::Selected
                                                     : EUIButtonState::Idle;
        button->SetVisualState(state, false);
    }
}

void DropdownItem::HandlePressed(UIButton& /*button*/) {
    if (!m_Data.IsLocked) {
        OnItemSelected.Invoke(*this);
    }
}

void DropdownItem::OnDestroy() {
    if (UIButton* button = m_Button.Get(); button != nullptr && m_Bound) {
        button->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &DropdownItem::HandlePressed));
    }
}

} // namespace Orvel
