#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A control that raises `OnClick` when tapped; it shrinks a little while held.
class Button : public Selectable, public IPointerClickHandler {
public:
    static constexpr float HELD_SCALE = 0.95f;

    Button() { m_PressScale = HELD_SCALE; }

    /// Raises the click as a tap would, when the button is active and interactable.
    void Click();
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> OnClick;
};

} // namespace Engine
