/*
 * Builds a column of items from data, tracks the chosen index and opens or closes the column by
 * animating its height. A title press toggles the column; an item press comes back through
 * HandleItemSelected, which updates the marks, tells the listeners and closes. Expand, Collapse
 * and the toggle share AnimateTo, whose tween also turns the icon. The open height depends on the
 * items built, so Initialize has to run before an expansion can show any.
 */
#include "ui/widgets/idle/DropdownList.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/widgets/idle/DropdownItem.h"

namespace Orvel {

void DropdownList::DescribeFields(Engine::Fields& fields) {
    fields.Required("TitleButton", m_TitleButton);
    fields.Optional("TitleLabel", m_TitleLabel);
    fields.Optional("ExpandIcon", m_ExpandIcon);
    fields.Required("ItemsRoot", m_ItemsRoot);
    fields.Required("ItemTemplate", m_ItemTemplate);
}

void DropdownList::OnCreate() {
    if (UIButton* title = m_TitleButton.Get()) {
        title->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &DropdownList::HandleTitlePressed));
    }
    if (Engine::RectTransform* items = m_ItemsRoot.Get()) {
        // The column starts closed, matching m_Expanded being false.
        items->SetHeight(0);
    }
}

void DropdownList::OnDestroy() {
    if (UIButton* title = m_TitleButton.Get()) {
        title->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &DropdownList::HandleTitlePressed));
    }
}

void DropdownList::Initialize(const DropdownListData& data) {
    if (UILabel* title = m_TitleLabel.Get()) {
        title->SetLocalizationKey(data.TitleKey);
    }
    // Items of an earlier call are destroyed first, so a second Initialize replaces the choices
    // instead of adding to them.
    for (const auto& item : m_Items) {
        if (DropdownItem* live = item.Get()) {
            live->GetObject().Destroy();
        }
    }
    m_Items.clear();
    auto* loader = GetRuntime().GetService<Engine::DataLoader>();
    Engine::RectTransform* root = m_ItemsRoot.Get();
    for (std::size_t i = 0; loader != nullptr && root != nullptr && i < data.Items.size(); ++i) {
        Engine::Object* object = loader->Instantiate(m_ItemTemplate.value, &root->GetObject());
        DropdownItem* item = object != nullptr ? object->GetComponent<DropdownItem>() : nullptr;
        if (item == nullptr) {
            // A failed item is left out, yet the others keep their index in the data: if item 1 of
            // 3 fails, the rest report 0 and 2.
            continue;
        }
        item->Initialize(data.Items[i], static_cast<int>(i));
        item->OnItemSelected.AddListener(ZarnTools::Callback<DropdownItem&>(this, &DropdownList::HandleItemSelected));
        m_Items.emplace_back(item);
    }
    Select(data.SelectedIndex);
}

// Marks by stored index, not by position in m_Items. An index without an item, such as -1, clears
// the marks. OnItemSelected is not raised here, so a selection made in code stays silent.
void DropdownList::Select(int index) {
    m_SelectedIndex = index;
    for (const auto& item : m_Items) {
        if (DropdownItem* live = item.Get()) {
            live->SetSelected(live->Index() == index);
        }
    }
}

void DropdownList::SetLocked(int index, bool locked) {
    for (const auto& item : m_Items) {
        if (DropdownItem* live = item.Get(); live != nullptr && live->Index() == index) {
            live->SetLocked(locked);
        }
    }
}

void DropdownList::HandleTitlePressed(UIButton& /*button*/) {
    ToggleExpanded();
}

void DropdownList::HandleItemSelected(DropdownItem& item) {
    // The selection is stored before the event goes out, so listeners that read SelectedIndex get
    // the new value.
    Select(item.Index());
    OnItemSelected.Invoke(item.Index());
    Collapse();
}

void DropdownList::Expand() {
    AnimateTo(true);
}

void DropdownList::Collapse() {
    AnimateTo(false);
}

void DropdownList::ToggleExpanded() {
    AnimateTo(!m_Expanded);
}

void DropdownList::AnimateTo(bool expanded) {
    // Set at once, not when the tween ends, so a second title press during the motion reverses it.
    m_Expanded = expanded;
    if (Engine::Tween* running = m_Tween.Get()) {
        running->Kill();
    }
    Engine::RectTransform* items = m_ItemsRoot.Get();
    if (items == nullptr) {
        return;
    }
    // Motion starts from the present height and angle, so a reversal halfway does not jump. Three
    // items open to 80 * 3 = 240; closing from 240 passes 120 at t = 0.5.
    const float fromHeight = items->Size().y;
    const float toHeight = expanded ? ITEM_HEIGHT * static_cast<float>(m_Items.size()) : 0;
    Engine::Object* icon = m_ExpandIcon.Get();
    const float fromAngle = icon != nullptr ? icon->LocalRotation() : 0;
    const float toAngle = expanded ? EXPANDED_ICON_ANGLE : 0;
    const Engine::Handle<Engine::RectTransform> itemsHandle(items);
    const Engine::Handle<Engine::Object> iconHandle(icon);
    m_Tween = Engine::Handle<Engine::Tween>(
        GetRuntime()
            .Tweens()
            .Progress(EXPAND_SECONDS,
                      [=](float t) {
                          if (Engine::RectTransform* rect = itemsHandle.Get()) {
                              rect->SetHeight(fromHeight + (toHeight - fromHeight) * t);
                          }
                          if (Engine::Object* arrow = iconHandle.Get()) {
                              arrow->SetLocalRotation(fromAngle + (toAngle - fromAngle) * t);
                          }
                      })
            .SetTarget(*this));
}

} // namespace Orvel
