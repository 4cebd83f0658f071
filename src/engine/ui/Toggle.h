#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class ToggleGroup;

/// A control that is on or off; a tap flips it. Its graphic (a tick, a lit tab) shows while it is on. In a
/// group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    void DescribeFields(Fields& fields) override;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Graphic* CheckGraphic() const { return m_Graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

    /// Raised with the new value whenever it changes (not by `SetIsOnWithoutNotify`).
    Signal<bool> OnValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool m_IsOn = false;
    Handle<Graphic> m_Graphic;
    Handle<ToggleGroup> m_Group;
};

} // namespace Engine
