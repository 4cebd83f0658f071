#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class RectTransform;

/// What happens when content is taken past its ends.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
template <> struct EnumNames<ScrollMovement> {
    static constexpr std::array<std::pair<std::string_view, ScrollMovement>, 3> Names{{
        {"Unrestricted", ScrollMovement::Unrestricted},
        {"Elastic", ScrollMovement::Elastic},
        {"Clamped", ScrollMovement::Clamped},
    }};
};

/// Moves a content rectangle inside a viewport with the finger and the wheel, gliding on after release and
/// springing back (or stopping) at the ends. A drag mostly across its axes is left to a scroll view around it.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    /// Below this speed (pixels a second) a glide stops.
    static constexpr float STOP_SPEED = 1;
    /// Nearer than this (pixels) to its end, springing content settles there.
    static constexpr float SETTLE_DISTANCE = 0.5f;
    /// How quickly the measured speed follows the finger (per second).
    static constexpr float VELOCITY_SMOOTHING = 10;

    void DescribeFields(Fields& fields) override;

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content);
    /// The visible window; by default the scroll view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return m_Horizontal; }
    bool Vertical() const { return m_Vertical; }
    void SetAxes(bool horizontal, bool vertical);
    ScrollMovement Movement() const { return m_Movement; }
    void SetMovement(ScrollMovement movement) { m_Movement = movement; }
    void SetInertia(bool inertia) { m_Inertia = inertia; }
    /// Pixels moved by one step of the wheel.
    void SetScrollSensitivity(float pixels) { m_ScrollSensitivity = pixels; }

    /// 0 at the left and bottom ends, 1 at the right and top ends; 0 on an axis where content fits.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    Vec2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }

    /// Raised with the normalized position in each frame the content moved.
    Signal<Vec2> OnValueChanged;

    void OnDragPossible(const PointerEvent& event) override;
    bool AcceptsDrag(Vec2 worldDelta) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// The content's rectangle in the viewport's space.
    Rect ContentInView() const;
    /// The move that brings content of a rectangle within its ends, on the axes that scroll.
    Vec2 OffsetToBounds(const Rect& content) const;
    Vec2 ViewPoint(Vec2 world) const;
    void MoveContent(Vec2 viewDelta);
    void SetNormalizedAxis(int axis, float value);
    void Glide(float dt);

    Handle<RectTransform> m_Content;
    Handle<RectTransform> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    ScrollMovement m_Movement = ScrollMovement::Elastic;
    /// Seconds an elastic spring takes to bring content back.
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    /// The share of the speed that remains after a second of gliding.
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 120;

    bool m_Dragging = false;
    Vec2 m_Velocity;
    Vec2 m_PointerStart;
    Vec2 m_ContentStart;
    Vec2 m_LastContentMin;
};

} // namespace Engine
