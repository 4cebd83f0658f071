/*
 * Shows an item by setting its fader's alpha to 1, or by waiting on a delay tween that then starts
 * the fader's own fade-in.
 */
#include "ui/panels/DelayedShowBehaviour.h"

#include "engine/core/Runtime.h"
#include "ui/panels/Fade.h"

namespace Orvel {

void DelayedShowBehaviour::Show(bool immediate) {
    Fade* fade = GetFade();
    if (fade == nullptr) {
        return;
    }
    if (immediate) {
        fade->SetAlpha(1);
        return;
    }
    // A second delayed call replaces the wait of the first, so their fade-ins do not both start.
    StopDelayedShow();
    if (m_HideUntilShown) {
        fade->SetAlpha(0);
    }
    // The callback holds a handle, not `this`, and does nothing once the item is gone.
    Engine::Handle<DelayedShowBehaviour> self(this);
    m_ShowRoutine = Engine::Handle<Engine::Tween>(GetRuntime().Tweens().Delay(m_ShowDelay, [self] {
        if (DelayedShowBehaviour* item = self.Get()) {
            item->m_ShowRoutine.Reset();
            if (Fade* live = item->GetFade()) {
                live->FadeIn(nullptr, false, 0, false);
            }
        }
    }));
    m_ShowRoutine->SetTarget(*this);
}

void DelayedShowBehaviour::StopDelayedShow() {
    if (Engine::Tween* routine = m_ShowRoutine.Get()) {
        routine->Kill(false);
    }
    m_ShowRoutine.Reset();
}

} // namespace Orvel
