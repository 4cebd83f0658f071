/*
 * Funnels pointer clicks and direct calls through one check before raising the signal.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        OnClick.Invoke();
    }
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

} // namespace Engine
