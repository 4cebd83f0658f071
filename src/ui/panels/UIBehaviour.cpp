/*
 * Runs fades through the fader on the same object, setting the alpha to the opposite end before
 * each one.
 */
#include "ui/panels/UIBehaviour.h"

#include "engine/core/Object.h"
#include "ui/panels/Fade.h"

namespace Orvel {

Fade* UIBehaviour::GetFade() {
    if (!m_Fade) {
        m_Fade = GetObject().GetComponent<Fade>();
    }
    return m_Fade.Get();
}

void UIBehaviour::FadeIn(DoneCallback onDone, bool instant) {
    // Without a fader the call does nothing, and onDone is not called.
    if (Fade* fade = GetFade()) {
        fade->SetAlpha(0);
        fade->FadeIn(std::move(onDone), instant, 0, false);
    }
}

void UIBehaviour::FadeOut(DoneCallback onDone, bool instant) {
    if (Fade* fade = GetFade()) {
        fade->SetAlpha(1);
        fade->FadeOut(std::move(onDone), instant, 0, false);
    }
}

} // namespace Orvel
