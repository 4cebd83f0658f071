#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {

class Toggle;

/// Makes its toggles exclusive: at most one is on, and exactly one unless switching off is allowed.
class ToggleGroup : public Component {
public:
    void DescribeFields(Fields& fields) override;

    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    /// Toggles join when they become active with this group set, and leave when they go.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// Turns every other toggle off, as when `toggle` was switched on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void SetAllTogglesOff(bool notify = true);
    bool AnyTogglesOn() const;
    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;

protected:
    void OnStart() override;

private:
    bool m_AllowSwitchOff = false;
    std::vector<Handle<Toggle>> m_Toggles;
};

} // namespace Engine
