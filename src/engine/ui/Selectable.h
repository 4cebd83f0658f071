#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// How a control shows its state on its target graphic.
enum class SelectableTransition { None, ColorTint, SpriteSwap, Animation };
template <> struct EnumNames<SelectableTransition> {
    static constexpr std::array<std::pair<std::string_view, SelectableTransition>, 4> Names{{
        {"None", SelectableTransition::None},
        {"ColorTint", SelectableTransition::ColorTint},
        {"SpriteSwap", SelectableTransition::SpriteSwap},
        {"Animation", SelectableTransition::Animation},
    }};
};

/// The tints of the colour transition, laid over the target graphic's own colour.
struct SelectableColors {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeSeconds = 0.1f;
};

/// The base of the controls: an interactable flag, a state (normal, highlighted, pressed, disabled) shown by a
/// transition of its target graphic, and a press scale while the finger holds it. It is disabled while any
/// canvas group above it is not interactable.
class Selectable : public Component, public IPointerHoverHandler, public IPointerPressHandler {
public:
    static constexpr float PRESS_SECONDS = 0.08f;
    static constexpr float RELEASE_SECONDS = 0.2f;

    void DescribeFields(Fields& fields) override;

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// Whether the control can be operated now: its own flag, and every canvas group above it.
    bool IsInteractable() const;
    SelectionState State() const { return m_State; }
    bool IsPressed() const { return m_PointerDown; }

    SelectableTransition Transition() const { return m_Transition; }
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    const SelectableColors& Colors() const { return m_Colors; }
    /// The scale the control shrinks to while held (1: none).
    float PressScale() const { return m_PressScale; }
    /// The animation trigger named for a state.
    const std::string& TriggerFor(SelectionState state) const;

    /// Raised when the state changes, with the new state and its animation trigger (for an animator).
    Signal<SelectionState, const std::string&> OnStateChanged;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Shows the state now (after a change made outside the frame's hooks).
    void RefreshState(bool instant);

    float m_PressScale = 1;

private:
    SelectionState ComputeState() const;
    void ShowState(SelectionState state, bool instant);
    void TweenScale(float factor, float seconds, Ease ease);

    bool m_Interactable = true;
    SelectableTransition m_Transition = SelectableTransition::ColorTint;
    Handle<Graphic> m_TargetGraphic;
    SelectableColors m_Colors;
    SpriteName m_HighlightedSprite;
    SpriteName m_PressedSprite;
    SpriteName m_DisabledSprite;
    std::string m_NormalTrigger = "Normal";
    std::string m_HighlightedTrigger = "Highlighted";
    std::string m_PressedTrigger = "Pressed";
    std::string m_DisabledTrigger = "Disabled";

    SelectionState m_State = SelectionState::Normal;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_HasRestScale = false;
    Vec3 m_RestScale{1, 1, 1};
    Handle<Tween> m_TintTween;
    Handle<Tween> m_ScaleTween;
};

} // namespace Engine
