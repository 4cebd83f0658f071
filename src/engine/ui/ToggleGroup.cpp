/*
 * Holds handles to the toggles that have joined and turns the others off when one goes on. A
 * toggle's Set calls NotifyToggleOn, which calls the others' setters with false; switching off
 * does not notify the group, so the exchange ends there.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::DescribeFields(Fields& fields) {
    fields.Optional("AllowSwitchOff", m_AllowSwitchOff);
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(m_Toggles, [](const Handle<Toggle>& t) { return t.IsEmpty(); });
    if (std::find(m_Toggles.begin(), m_Toggles.end(), Handle<Toggle>(toggle)) != m_Toggles.end()) {
        return;
    }
    // The first toggle that is on keeps its place; one that joins on after it is turned off.
    if (toggle.IsOn() && AnyTogglesOn()) {
        // With A on in the list, B arriving on goes off without raising its signal, and A is left
        // alone.
        toggle.SetIsOnWithoutNotify(false);
    }
    m_Toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(m_Toggles, [&toggle](const Handle<Toggle>& t) { return t.IsEmpty() || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, because a listener run by SetIsOn may enable, disable or regroup toggles and
    // so change m_Toggles during the loop.
    const std::vector<Handle<Toggle>> toggles = m_Toggles;
    for (const auto& handle : toggles) {
        Toggle* other = handle.Get();
        if (other == nullptr || other == &toggle) {
            continue;
        }
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const std::vector<Handle<Toggle>> toggles = m_Toggles;
    for (const auto& handle : toggles) {
        if (Toggle* toggle = handle.Get()) {
            if (notify) {
                toggle->SetIsOn(false);
            } else {
                toggle->SetIsOnWithoutNotify(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& handle : m_Toggles) {
        if (Toggle* toggle = handle.Get(); toggle != nullptr && toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::OnStart() {
    // Empty handles go first, since front() below is dereferenced without a check. If A and B
    // joined in that order and both are off, A goes on and raises its signal.
    std::erase_if(m_Toggles, [](const Handle<Toggle>& t) { return t.IsEmpty(); });
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty()) {
        m_Toggles.front()->SetIsOn(true);
    }
}

} // namespace Engine
