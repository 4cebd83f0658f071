/*
 * Drives an animator from the toggle's value by comparing it each late update with the value last
 * shown. OnStart places the animator in the resting state, and later changes send a trigger,
 * whatever caused them. Label, animator and fader are looked up on the toggle's object when first
 * needed and then cached.
 */
#include "ui/controls/UIToggleButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/Fade.h"

namespace Orvel {

void UIToggleButton::OnCreate() {
    Engine::Toggle::OnCreate();
    m_Label = Engine::Handle<UILabel>(GetObject().GetComponentInChildren<UILabel>(true));
}

void UIToggleButton::OnStart() {
    // Recorded before the first comparison, so a toggle that starts on rests in its state and does
    // not play the change to it.
    m_ShownOn = IsOn();
    Engine::Animator* animator = Animator();
    const std::string_view rest = IsOn() ? ON_STATE : OFF_STATE;
    // A controller without the resting state is left in whatever state it has.
    if (animator != nullptr && animator->Controller() != nullptr && animator->Controller()->StateIndex(rest) >= 0) {
        animator->Play(rest);
    }
}

void UIToggleButton::OnLateUpdate() {
    Engine::Toggle::OnLateUpdate();
    // Only the value at this point counts: a switch on and back off between two late updates sends
    // no trigger.
    if (IsOn() == m_ShownOn) {
        return;
    }
    m_ShownOn = IsOn();
    if (Engine::Animator* animator = Animator()) {
        animator->SetTrigger(m_ShownOn ? ON_TRIGGER : OFF_TRIGGER);
    }
}

UILabel* UIToggleButton::Label() {
    if (m_Label.IsEmpty()) {
        m_Label = Engine::Handle<UILabel>(GetObject().GetComponentInChildren<UILabel>(true));
    }
    return m_Label.Get();
}

void UIToggleButton::SetLabel(UILabel* label) {
    m_Label = Engine::Handle<UILabel>(label);
}

Engine::Animator* UIToggleButton::Animator() {
    if (m_Animator.IsEmpty()) {
        m_Animator = Engine::Handle<Engine::Animator>(GetObject().GetComponent<Engine::Animator>());
    }
    return m_Animator.Get();
}

Orvel::Fade* UIToggleButton::Fade() {
    if (m_Fade.IsEmpty()) {
        m_Fade = Engine::Handle<Orvel::Fade>(GetObject().GetComponent<Orvel::Fade>());
    }
    return m_Fade.Get();
}

void UIToggleButton::Show() {
    SetInteractable(true);
    GetObject().SetActive(true);
}

void UIToggleButton::Hide() {
    SetInteractable(false);
    GetObject().SetActive(false);
}

} // namespace Orvel
