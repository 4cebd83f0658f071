/*
 * Moves a content rectangle within a viewport by drag, wheel and glide. The drag and wheel
 * handlers work out a target, correct it at the ends and pass the remaining move to MoveContent.
 * OnLateUpdate then either measures the content's speed while a drag lasts or lets Glide carry it
 * on, and reports a changed position. m_Velocity links the two phases, and m_LastContentMin serves
 * both the speed measurement and the change check.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollMotion.h"

namespace Engine {

void ScrollRect::DescribeFields(Fields& fields) {
    fields.Required("Content", m_Content);
    fields.Optional("Viewport", m_Viewport);
    fields.Optional("Horizontal", m_Horizontal);
    fields.Optional("Vertical", m_Vertical);
    fields.Optional("MovementType", m_Movement);
    fields.Optional("Elasticity", m_Elasticity);
    fields.Optional("Inertia", m_Inertia);
    fields.Optional("DecelerationRate", m_DecelerationRate);
    fields.Optional("ScrollSensitivity", m_ScrollSensitivity);
}

void ScrollRect::SetContent(RectTransform* content) {
    m_Content = Handle<RectTransform>(content);
    m_Velocity = {};
    // The new content's place becomes the reference, so the jump from the old content is not taken
    // for movement or speed.
    m_LastContentMin = ContentInView().Min();
}

// An unset viewport falls back to this object's own rectangle, which may be missing as well;
// OnLateUpdate checks for that.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* view = m_Viewport.Get()) {
        return view;
    }
    return GetObject().GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    m_Viewport = Handle<RectTransform>(viewport);
}

void ScrollRect::SetAxes(bool horizontal, bool vertical) {
    m_Horizontal = horizontal;
    m_Vertical = vertical;
}

void ScrollRect::OnEnable() {
    m_LastContentMin = ContentInView().Min();
}

// Ends the drag here, so that OnDrag ignores further moves until another OnBeginDrag.
void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = {};
}

// With one axis on, the drag must run at least as far along it as across: a vertical list takes
// (3, 10) and (5, 5) but declines (10, 3). With both axes off it declines each drag.
bool ScrollRect::AcceptsDrag(Vec2 worldDelta) const {
    if (m_Horizontal && m_Vertical) {
        return true;
    }
    if (m_Horizontal) {
        return std::abs(worldDelta.x) >= std::abs(worldDelta.y);
    }
    return m_Vertical && std::abs(worldDelta.y) >= std::abs(worldDelta.x);
}

void ScrollRect::OnDragPossible(const PointerEvent& /*event*/) {
    m_Velocity = {}; // a finger on the list stops its glide
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    m_Dragging = true;
    m_Velocity = {};
    // From where the finger went down, so that the point it touched stays under it.
    m_PointerStart = ViewPoint(event.pressPosition);
    m_ContentStart = ContentInView().Min();
}

// Works from the start of the drag and not from the last frame, so corrections at the ends do not
// add up and a finger that returns brings the content back with it.
void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!m_Dragging) {
        return;
    }
    Vec2 moved = ViewPoint(event.position) - m_PointerStart;
    if (!m_Horizontal) {
        moved.x = 0;
    }
    if (!m_Vertical) {
        moved.y = 0;
    }
    const Rect current = ContentInView();
    Vec2 target = m_ContentStart + moved;
    // The correction is asked for the rectangle as it would lie at the target, before anything
    // moves. It is zero on an axis where the target is within bounds.
    const Vec2 offset = OffsetToBounds(ScrollAxes::Shifted(current, target - current.Min()));
    if (m_Movement != ScrollMovement::Unrestricted) {
        const Vec2 viewSize = Viewport()->LocalRect().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (ScrollAxes::At(offset, axis) == 0) {
                continue;
            }
            // Clamped stops at the end; elastic follows the finger past it, less and less.
            ScrollAxes::At(target, axis) += ScrollAxes::At(offset, axis);
            // The target is at the end by now, and the softened overshoot is added back. The
            // correction points inwards, so its negative is the overshoot: with a view of 400 and
            // a correction of -100, the content shows 40 past its end.
            if (m_Movement == ScrollMovement::Elastic) {
                ScrollAxes::At(target, axis) +=
                    ScrollMotion::Rubber(-ScrollAxes::At(offset, axis), ScrollAxes::At(viewSize, axis));
            }
        }
    }
    MoveContent(target - current.Min());
}

// The velocity is kept, for Glide to start from.
void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    m_Dragging = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    // The wheel moves a vertical list, or else a horizontal one; it does not take content past its ends.
    Vec2 move;
    if (m_Vertical) {
        // Turning the wheel away from the user moves the content down, which shows what lies
        // above: one step at a sensitivity of 30 gives -30.
        move.y = -event.scroll * m_ScrollSensitivity;
    } else if (m_Horizontal) {
        move.x = event.scroll * m_ScrollSensitivity;
    }
    if (m_Movement != ScrollMovement::Unrestricted) {
        move += OffsetToBounds(ScrollAxes::Shifted(ContentInView(), move));
    }
    // Drops any glide, so that the content stays where the wheel put it.
    m_Velocity = {};
    MoveContent(move);
}

// Advances each axis by one of three ways: a spring when elastic content is past its end, a
// decaying glide when inertia is on, or a stop. An axis that is switched off loses its velocity.
void ScrollRect::Glide(float dt) {
    const Rect current = ContentInView();
    const Vec2 offset = OffsetToBounds(current);
    const bool axes[2] = {m_Horizontal, m_Vertical};
    Vec2 move;
    for (int axis = 0; axis < 2; ++axis) {
        float& velocity = ScrollAxes::At(m_Velocity, axis);
        if (!axes[axis]) {
            velocity = 0;
            continue;
        }
        if (m_Movement == ScrollMovement::Elastic && ScrollAxes::At(offset, axis) != 0) {
            float beyond = -ScrollAxes::At(offset, axis);
            ScrollMotion::SpringStep(beyond, velocity, m_Elasticity, dt);
            // The spring only approaches its rest, so once both the distance and the next step are
            // tiny it is set there exactly. The correction is then zero on the next frame and the
            // spring no longer runs.
            if (std::abs(beyond) < SETTLE_DISTANCE && std::abs(velocity) * dt < SETTLE_DISTANCE) {
                beyond = 0;
                velocity = 0;
            }
            // The move is the new distance past the end less the old one: a correction of -100
            // with 74 left after the spring gives -26.
            ScrollAxes::At(move, axis) = beyond + ScrollAxes::At(offset, axis);
        } else if (m_Inertia) {
            velocity = ScrollMotion::Decay(velocity, m_DecelerationRate, dt);
            // Decay alone would not bring the speed to zero, so a slow glide is cut off.
            if (std::abs(velocity) < STOP_SPEED) {
                velocity = 0;
            }
            ScrollAxes::At(move, axis) = velocity * dt;
        } else {
            velocity = 0;
        }
    }
    // Clamped content is trimmed to land on its end, and the axis that hit it loses its speed, so
    // it does not go on pushing against the end.
    if (m_Movement == ScrollMovement::Clamped) {
        const Vec2 clamp = OffsetToBounds(ScrollAxes::Shifted(current, move));
        for (int axis = 0; axis < 2; ++axis) {
            if (ScrollAxes::At(clamp, axis) != 0) {
                ScrollAxes::At(move, axis) += ScrollAxes::At(clamp, axis);
                ScrollAxes::At(m_Velocity, axis) = 0;
            }
        }
    }
    MoveContent(move);
}

void ScrollRect::OnLateUpdate() {
    if (m_Content.IsEmpty() || Viewport() == nullptr) {
        return;
    }
    const float dt = GetRuntime().GetTime().UnscaledDeltaTime();
    // A frame of zero length is skipped, as the speed is divided by dt.
    if (dt > 0) {
        if (m_Dragging) {
            // Measure the finger's speed, smoothed, so that a release glides on at it.
            const Vec2 frameVelocity = (ContentInView().Min() - m_LastContentMin) / dt;
            // The weight is capped at 1 so that a long frame cannot carry the speed past the
            // measured one. A finger held still draws it towards zero, so a late release hardly
            // glides.
            m_Velocity = Lerp(m_Velocity, frameVelocity, std::min(1.0f, dt * VELOCITY_SMOOTHING));
        } else {
            Glide(dt);
        }
    }
    // Compared once, after the glide, so several moves in a frame raise one event. The reference
    // is updated only after the speed has been measured against the old one, and before listeners
    // run.
    const Vec2 now = ContentInView().Min();
    if (now != m_LastContentMin) {
        m_LastContentMin = now;
        OnValueChanged.Invoke(NormalizedPosition());
    }
}

} // namespace Engine
