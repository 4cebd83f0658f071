/*
 * Turns pointer events and the interactable flags into one of four states and shows it on a target
 * graphic. The pointer handlers record flags, and the late update works out the state from them
 * and shows it when it has changed; enabling and disabling show it at once, changed or not. The
 * press scale runs beside this on its own tween, around a rest scale remembered from the press
 * until the release has finished.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteSwap.h"

namespace Engine {

void Selectable::DescribeFields(Fields& fields) {
    fields.Optional("Interactable", m_Interactable);
    fields.Optional("Transition", m_Transition);
    fields.Optional("TargetGraphic", m_TargetGraphic);
    fields.Optional("NormalColor", m_Colors.normal);
    fields.Optional("HighlightedColor", m_Colors.highlighted);
    fields.Optional("PressedColor", m_Colors.pressed);
    fields.Optional("DisabledColor", m_Colors.disabled);
    fields.Optional("FadeDuration", m_Colors.fadeSeconds);
    fields.Optional("HighlightedSprite", m_HighlightedSprite);
    fields.Optional("PressedSprite", m_PressedSprite);
    fields.Optional("DisabledSprite", m_DisabledSprite);
    fields.Optional("NormalTrigger", m_NormalTrigger);
    fields.Optional("HighlightedTrigger", m_HighlightedTrigger);
    fields.Optional("PressedTrigger", m_PressedTrigger);
    fields.Optional("DisabledTrigger", m_DisabledTrigger);
    fields.Optional("PressScale", m_PressScale);
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::IsInteractable(GetObject());
}

const std::string& Selectable::TriggerFor(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted:
        return m_HighlightedTrigger;
    case SelectionState::Pressed:
        return m_PressedTrigger;
    case SelectionState::Disabled:
        return m_DisabledTrigger;
    default:
        return m_NormalTrigger;
    }
}

void Selectable::OnCreate() {
    // A graphic given in the fields wins; the object's own one is the fallback.
    if (m_TargetGraphic.IsEmpty()) {
        m_TargetGraphic = Handle<Graphic>(GetObject().GetComponent<Graphic>());
    }
}

void Selectable::OnEnable() {
    m_State = ComputeState();
    ShowState(m_State, true);
}

void Selectable::OnDisable() {
    // Without this the control could be enabled again still looking hovered or held.
    m_PointerInside = false;
    m_PointerDown = false;
    if (Tween* tween = m_ScaleTween.Get()) {
        tween->Kill();
    }
    // The tween is killed before the scale is put back, so that it does not write over the
    // restored value.
    if (m_HasRestScale) {
        GetObject().SetLocalScale(m_RestScale);
        m_HasRestScale = false;
    }
    m_State = SelectionState::Normal;
    ShowState(m_State, true);
}

void Selectable::OnLateUpdate() {
    RefreshState(false);
}

void Selectable::RefreshState(bool instant) {
    const SelectionState state = ComputeState();
    if (state != m_State) {
        m_State = state;
        ShowState(state, instant);
    }
}

SelectionState Selectable::ComputeState() const {
    // The order sets the rank: disabled wins over any pointer flag. A held finger that slides off
    // shows Normal, and sliding back shows Pressed again, because m_PointerDown lasts until
    // OnPointerUp.
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (m_PointerDown && m_PointerInside) {
        return SelectionState::Pressed;
    }
    return m_PointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::ShowState(SelectionState state, bool instant) {
    Graphic* graphic = m_TargetGraphic.Get();
    if (graphic != nullptr && m_Transition == SelectableTransition::ColorTint) {
        // The state is the index, so the colours must stand in the order of SelectionState:
        // Pressed is 2 and picks the third.
        const Color colors[] = {m_Colors.normal, m_Colors.highlighted, m_Colors.pressed, m_Colors.disabled};
        const Color to = colors[static_cast<int>(state)];
        if (Tween* tween = m_TintTween.Get()) {
            tween->Kill();
        }
        if (instant || m_Colors.fadeSeconds <= 0) {
            graphic->SetStateTint(to);
        } else {
            // The fade starts from the tint on show and not from the old state's colour, so a
            // change in mid-fade does not jump: a fade from 1 to 0.78 cut off halfway goes on from
            // 0.89.
            const Color from = graphic->StateTint();
            Handle<Graphic> target(graphic);
            m_TintTween = Handle<Tween>(GetRuntime()
                                            .Tweens()
                                            .Progress(m_Colors.fadeSeconds,
                                                      [target, from, to](float t) {
                                                          // The graphic may be gone before the fade ends, so
                                                          // the handle is looked up again at each step.
                                                          if (Graphic* g = target.Get()) {
                                                              g->SetStateTint(Lerp(from, to, t));
                                                          }
                                                      })
                                            .SetEase(Ease::Linear)
                                            .SetUnscaled(true)
                                            .SetTarget(*graphic));
        }
    }
    if (graphic != nullptr && m_Transition == SelectableTransition::SpriteSwap) {
        // A graphic that cannot swap sprites is left as it is. The list follows the order of
        // SelectionState too, and its empty first entry gives Normal the graphic's own sprite
        // back.
        if (auto* swappable = dynamic_cast<ISpriteSwappable*>(graphic)) {
            const SpriteName none;
            const SpriteName* sprites[] = {&none, &m_HighlightedSprite, &m_PressedSprite, &m_DisabledSprite};
            swappable->SetOverrideSprite(*sprites[static_cast<int>(state)]);
        }
    }
    // Raised whatever the transition is, and also when there is no target graphic, so listeners
    // can show the state by themselves.
    OnStateChanged.Invoke(state, TriggerFor(state));
}

void Selectable::TweenScale(float factor, float seconds, Ease ease) {
    Object& object = GetObject();
    // The rest scale is taken once and kept until the release ends. Measured again in mid-release,
    // a control at 0.95 with a press scale of 0.9 would shrink to 0.855, and its rest size would
    // drift with each quick press.
    if (!m_HasRestScale) {
        m_RestScale = object.LocalScale();
        m_HasRestScale = true;
    }
    if (Tween* tween = m_ScaleTween.Get()) {
        tween->Kill();
    }
    const Handle<Object> target(object);
    const Vec3 end = m_RestScale * factor;
    // The exact comparison holds because OnPointerUp passes a literal 1, and OnPointerDown starts
    // no tween for a press scale of 1.
    const bool release = factor == 1;
    Tween& tween = GetRuntime().Tweens().To<Vec3>([target] { return target->LocalScale(); },
                                                  [target](const Vec3& s) { target->SetLocalScale(s); }, end, seconds);
    tween.SetEase(ease).SetUnscaled(true).SetTarget(object);
    if (release) {
        // Back at rest: a later press measures the rest scale afresh (a popup may have scaled the control).
        const Handle<Selectable> self(this);
        tween.OnComplete([self] {
            if (Selectable* s = self.Get()) {
                s->m_HasRestScale = false;
            }
        });
    }
    m_ScaleTween = Handle<Tween>(tween);
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    m_PointerInside = true;
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    m_PointerInside = false;
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    m_PointerDown = true;
    if (IsInteractable() && m_PressScale != 1) {
        TweenScale(m_PressScale, PRESS_SECONDS, Ease::OutQuad);
    }
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    m_PointerDown = false;
    // The test is the remembered scale and not IsInteractable, so a control that was disabled
    // while held still grows back.
    if (m_HasRestScale) {
        TweenScale(1, RELEASE_SECONDS, Ease::OutBack);
    }
}

} // namespace Engine
