/*
 * Adapts the engine button to the game: clicks are re-raised with the button as argument, and
 * engine selection states are forwarded to the animator as triggers. The visual state is a
 * separate value that reaches views only through its change event. Component lookups are cached in
 * handles.
 */
#include "ui/controls/UIButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/Fade.h"

namespace Orvel {

void UIButton::OnCreate() {
    Engine::Button::OnCreate();
    m_Label = Engine::Handle<UILabel>(GetObject().GetComponentInChildren<UILabel>(true));
    OnClick.Connect(*this, [this] { OnPressed.Invoke(*this); });
    // Its animator hears the state it is in (Normal, Highlighted, Pressed, Disabled): a caption sinks with the face.
    OnStateChanged.Connect(*this, [this](Engine::SelectionState /*state*/, const std::string& trigger) {
        if (Engine::Animator* animator = Animator()) {
            animator->SetTrigger(trigger);
        }
    });
}

void UIButton::OnDestroy() {
    OnClick.DisconnectAll();
    // Only this object's own connections are dropped here, whereas the click and press events lose
    // all of theirs.
    OnStateChanged.DisconnectAll(*this);
    OnPressed.RemoveAllListeners();
    Engine::Button::OnDestroy();
}

UILabel* UIButton::Label() {
    // An empty handle is searched again on each call, so a label added after creation is still
    // found.
    if (m_Label.IsEmpty()) {
        m_Label = Engine::Handle<UILabel>(GetObject().GetComponentInChildren<UILabel>(true));
    }
    return m_Label.Get();
}

void UIButton::SetLabel(UILabel* label) {
    m_Label = Engine::Handle<UILabel>(label);
}

Engine::Animator* UIButton::Animator() {
    if (m_Animator.IsEmpty()) {
        m_Animator = Engine::Handle<Engine::Animator>(GetObject().GetComponent<Engine::Animator>());
    }
    return m_Animator.Get();
}

Orvel::Fade* UIButton::Fade() {
    if (m_Fade.IsEmpty()) {
        m_Fade = Engine::Handle<Orvel::Fade>(GetObject().GetComponent<Orvel::Fade>());
    }
    return m_Fade.Get();
}

void UIButton::Show() {
    SetInteractable(true);
    GetObject().SetActive(true);
}

void UIButton::Hide() {
    SetInteractable(false);
    GetObject().SetActive(false);
}

void UIButton::SetVisualState(EUIButtonState state, bool forceSendEvent) {
    // Forcing lets a caller refresh views even though the state is unchanged.
    if (state == m_State && !forceSendEvent) {
        return;
    }
    // Stored before the event, so a listener that reads State() sees the new value.
    m_State = state;
    OnVisualStateChanged.Invoke(state);
}

} // namespace Orvel
