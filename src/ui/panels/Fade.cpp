/*
 * Animates the alpha of a canvas group towards a visible or a hidden value. FadeIn and FadeOut
 * both lead to Run, which first clears earlier fades, then sets the target at once or starts a
 * tween and keeps its handle. When the tween completes, its handler drops that handle, switches
 * the group's input if asked, and calls the caller's callback with m_IsExecutingOnDoneCallback
 * raised around it.
 */
#include "ui/panels/Fade.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "platform/log/Log.h"

namespace Orvel {

void Fade::DescribeFields(Engine::Fields& fields) {
    fields.Optional("CanvasGroup", m_CanvasGroup);
    fields.Optional("VisibleAlfa", m_VisibleAlfa);
    fields.Optional("HiddenAlfa", m_HiddenAlfa);
    fields.Optional("FadeAnimationTime", FadeAnimationTime);
    fields.Optional("FadeOutAnimationTime", FadeOutAnimationTime);
}

void Fade::OnCreate() {
    CanvasGroup();
}

void Fade::OnDestroy() {
    ClearTweens();
}

Engine::CanvasGroup* Fade::CanvasGroup() {
    // The lookup repeats while the handle is empty, so the group is found even when a call comes
    // before OnCreate, and a group set through the fields takes precedence.
    if (!m_CanvasGroup) {
        m_CanvasGroup = GetObject().GetComponent<Engine::CanvasGroup>();
    }
    return m_CanvasGroup.Get();
}

void Fade::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = CanvasGroup()) {
        group->SetAlpha(alpha);
    }
}

void Fade::ClearTweens() {
    if (Engine::Tween* fadeIn = m_FadeIn.Get(); fadeIn != nullptr && fadeIn->IsAlive()) {
        fadeIn->Kill(true);
    }
    m_FadeIn.Reset();
    if (Engine::Tween* fadeOut = m_FadeOut.Get(); fadeOut != nullptr && fadeOut->IsAlive()) {
        fadeOut->Kill(true);
    }
    m_FadeOut.Reset();
}

void Fade::FadeIn(DoneCallback doneCallback, bool immediate, float delay, bool makeInteractableOnShow) {
    Run(true, std::move(doneCallback), immediate, delay, makeInteractableOnShow);
}

void Fade::FadeOut(DoneCallback doneCallback, bool immediate, float delay, bool disableInteractableOnHide) {
    Run(false, std::move(doneCallback), immediate, delay, disableInteractableOnHide);
}

void Fade::Run(bool fadeIn, DoneCallback doneCallback, bool immediate, float delay, bool changeInteractivity) {
    ClearTweens();
    const float target = fadeIn ? m_VisibleAlfa : m_HiddenAlfa;
    Engine::CanvasGroup* group = CanvasGroup();
    // Without a group there is nothing to animate, so the callback still runs, before Run returns,
    // and a caller waiting on it is not left hanging.
    if (immediate || group == nullptr) {
        SetAlpha(target);
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    // Getter and setter share a handle, so a group destroyed in mid-fade reads as 0 and is not
    // written to.
    Engine::Handle<Engine::CanvasGroup> groupHandle(group);
    Engine::Tween& tween = GetRuntime()
                               .Tweens()
                               .To<float>([groupHandle] { return groupHandle ? groupHandle->Alpha() : 0.0f; },
                                          [groupHandle](const float& alpha) {
                                              if (groupHandle) {
                                                  groupHandle->SetAlpha(alpha);
                                              }
                                          },
                                          target, fadeIn ? FadeAnimationTime : FadeOutAnimationTime)
                               .SetDelay(delay)
                               .SetTarget(*this);
    Engine::Handle<Fade> self(this);
    tween.OnComplete([self, fadeIn, changeInteractivity, done = std::move(doneCallback)] {
        // If the fader is gone, neither the input switch nor the callback happens.
        Fade* fade = self.Get();
        if (fade == nullptr) {
            return;
        }
        (fadeIn ? fade->m_FadeIn : fade->m_FadeOut).Reset();
        if (changeInteractivity) {
            if (Engine::CanvasGroup* g = fade->CanvasGroup()) {
                // A finished fade-in passes true and a finished fade-out false, so a hidden group
                // stops catching touches.
                g->SetInteractable(fadeIn);
                g->SetBlocksRaycasts(fadeIn);
            }
        }
        if (done) {
            fade->m_IsExecutingOnDoneCallback = true;
            done();
            // The callback may destroy this fader, so the flag is lowered through the handle and
            // not through `fade`.
            if (Fade* still = self.Get()) {
                still->m_IsExecutingOnDoneCallback = false;
            }
        }
    });
    (fadeIn ? m_FadeIn : m_FadeOut) = Engine::Handle<Engine::Tween>(tween);
}

void Fade::OverrideVisibleAlfa(float alfa) {
    // Held between 0 and 1, so 1.4 becomes 1. Run reads the value when a fade starts.
    m_VisibleAlfa = std::clamp(alfa, 0.0f, 1.0f);
}
void Fade::OverrideHiddenAlfa(float alfa) {
    m_HiddenAlfa = std::clamp(alfa, 0.0f, 1.0f);
}

bool Fade::CheckForCallbackExecution() const {
    if (m_IsExecutingOnDoneCallback) {
        Log::Error("Tring to execute another action during callback ");
        return true;
    }
    return false;
}

} // namespace Orvel
