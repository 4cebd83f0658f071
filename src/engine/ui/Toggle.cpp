/*
 * Keeps an on/off value in step with the graphic that shows it and with the group that limits it.
 * Clicks and the public setters end in Set, which stores the value, has the group turn the others
 * off, updates the graphic and then raises the signal.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::DescribeFields(Fields& fields) {
    Selectable::DescribeFields(fields);
    fields.Optional("IsOn", m_IsOn);
    fields.Optional("Graphic", m_Graphic);
    fields.Optional("Group", m_Group);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    m_Graphic = Handle<Graphic>(graphic);
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == m_Group.Get()) {
        return;
    }
    // Only an active, enabled toggle is on a group's list; an inactive one just swaps the handle
    // and joins in OnEnable.
    if (ToggleGroup* old = m_Group.Get(); old != nullptr && IsActiveAndEnabled()) {
        old->Unregister(*this);
    }
    m_Group = Handle<ToggleGroup>(group);
    if (group != nullptr && IsActiveAndEnabled()) {
        group->Register(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = m_Group.Get()) {
        group->Register(*this);
    }
    // DescribeFields writes m_IsOn without passing through Set, so the graphic is matched to the
    // value here.
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = m_Group.Get()) {
        group->Unregister(*this);
    }
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    const ToggleGroup* group = m_Group.Get();
    if (m_IsOn && group != nullptr && !group->AllowSwitchOff()) {
        return; // the one that is on stays on until another is chosen
    }
    SetIsOn(!m_IsOn);
}

void Toggle::Set(bool on, bool notify) {
    if (m_IsOn == on) {
        return;
    }
    // Stored before the group is told, so listeners of the toggles it turns off already see this
    // one on.
    m_IsOn = on;
    if (ToggleGroup* group = m_Group.Get(); on && group != nullptr) {
        group->NotifyToggleOn(*this, notify);
    }
    ShowGraphic();
    if (notify) {
        OnValueChanged.Invoke(on);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = m_Graphic.Get()) {
        graphic->SetEnabled(m_IsOn);
    }
}

} // namespace Engine
