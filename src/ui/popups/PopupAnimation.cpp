/*
 * Drives popup transitions with animator triggers and timed routines, not by watching the animator
 * itself. One flag covers a whole transition, including the wait before a close, and a request
 * made while it is set is dropped. A close runs through an optional wait, the close trigger, the
 * close delay and then the end event.
 */
#include "ui/popups/PopupAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "toolkit/core/CoroutineExtensions.h"
#include "ui/popups/UIAnimUtils.h"

namespace Orvel {

void PopupAnimation::DescribeFields(Engine::Fields& fields) {
    fields.Optional("CloseDelay", m_CloseDelay);
    fields.Optional("OpenDelay", m_OpenDelay);
    fields.Optional("PopupAnimator", m_PopupAnimator);
    fields.Optional("StartWithOpen", StartWithOpen);
}

Engine::Animator* PopupAnimation::PopupAnimator() {
    // The layout may leave the animator out; one on the same object is then looked up. If there is
    // none, `Fire` does nothing, yet the waits and the end event still run.
    if (m_PopupAnimator.IsEmpty()) {
        m_PopupAnimator = Engine::Handle<Engine::Animator>(GetObject().GetComponent<Engine::Animator>());
    }
    return m_PopupAnimator.Get();
}

void PopupAnimation::Fire(std::string_view trigger) {
    if (Engine::Animator* animator = PopupAnimator()) {
        animator->SetTrigger(trigger);
    }
}

void PopupAnimation::OnStart() {
    if (StartWithOpen) {
        TriggerOpenAnimation();
    }
}

void PopupAnimation::OpenAnimation() {
    if (m_IsAnimating || !IsActiveAndEnabled()) {
        return;
    }
    m_IsAnimating = true;
    Fire(UIAnimUtils::POPUP_OPEN_TRIGGER);
    m_AnimatingRoutine = StartRoutine(AnimateDelayed(m_OpenDelay, false));
}

void PopupAnimation::CloseAnimation(float delay) {
    if (m_IsAnimating || !IsActiveAndEnabled()) {
        return;
    }
    m_IsAnimating = true;
    if (delay > 0) {
        // With the default close delay of 0.17, a `delay` of 0.5 fires the trigger after 0.5 s and
        // the end event after about 0.67 s.
        m_InvokeDelayedRoutine = StartRoutine(InvokeDelayed(delay));
    } else {
        StartClose();
    }
}

void PopupAnimation::StartClose() {
    Fire(UIAnimUtils::POPUP_CLOSE_TRIGGER);
    m_AnimatingRoutine = StartRoutine(AnimateDelayed(m_CloseDelay, true));
}

Engine::Routine PopupAnimation::InvokeDelayed(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    m_InvokeDelayedRoutine = {};
    StartClose();
}

Engine::Routine PopupAnimation::AnimateDelayed(float seconds, bool closing) {
    co_await Engine::Wait::Seconds(seconds);
    // Listeners run before the flag is cleared, so an open or close they request from here is
    // dropped.
    if (closing) {
        OnCloseAnimationEnd.Invoke();
    }
    m_IsAnimating = false;
}

void PopupAnimation::TriggerOpenAnimation() {
    Fire(UIAnimUtils::POPUP_OPEN_TRIGGER);
}

void PopupAnimation::SetIdle() {
    Fire(UIAnimUtils::POPUP_IDLE_TRIGGER);
}

void PopupAnimation::OnDisable() {
    // Its routines end with the object; a popup hidden halfway takes requests again once it is shown.
    CoroutineExtensions::KillCoroutine(*this, m_AnimatingRoutine);
    CoroutineExtensions::KillCoroutine(*this, m_InvokeDelayedRoutine);
    m_IsAnimating = false;
}

void PopupAnimation::OnDestroy() {
    CoroutineExtensions::KillCoroutine(*this, m_AnimatingRoutine);
    CoroutineExtensions::KillCoroutine(*this, m_InvokeDelayedRoutine);
}

} // namespace Orvel
