#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "ui/panels/UIBehaviour.h"

namespace Orvel {

/// A list item that shows at once or fades in after its own delay, so that a list appears item by item.
class DelayedShowBehaviour : public UIBehaviour {
public:
    void SetShowDelay(float seconds) { m_ShowDelay = seconds; }
    /// At once, or faded in after the show delay.
    void Show(bool immediate);

protected:
    /// Cancels a fade-in still waiting; items call it when destroyed.
    void StopDelayedShow();

    /// Whether a delayed show first makes the item transparent, rather than fading in from the alpha it has.
    bool m_HideUntilShown = false;
    float m_ShowDelay = 0;

private:
    Engine::Handle<Engine::Tween> m_ShowRoutine;
};

} // namespace Orvel
