#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace Engine {

/// What the event system tells a control about the finger. Screen positions are pixels from the top left
/// (y down); world positions are in the space of the canvas that was pressed (y up).
struct PointerEvent {
    Vec2 screenPosition;
    Vec2 pressScreenPosition;
    Vec2 position;
    Vec2 pressPosition;
    /// World movement since the previous frame.
    Vec2 delta;
    /// Wheel steps this frame, positive away from the user.
    float scroll = 0;
    /// The object under the finger now, and the one the press began on.
    Handle<Object> target;
    Handle<Object> pressTarget;
    bool dragging = false;
};

// Controls implement the interfaces of the events they take. Each event goes to the nearest active component
// with that interface on the object under the finger or one of its parents.

class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    /// The finger came over this object or one of its children.
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    /// The finger left this object's subtree, or lifted.
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// The press ended: the finger lifted, or a drag of something else took it over.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// The finger lifted over the control it went down on, without a drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// The finger went down inside this handler's subtree; a drag may follow (a scroll view stops gliding).
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    /// Whether a drag that has moved by `worldDelta` since the press is for this handler; when it declines,
    /// the drag is offered to the handlers above it (a sideways drag on a list goes to the pager around it).
    virtual bool AcceptsDrag(Vec2 /*worldDelta*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// A control that takes the keyboard while it is selected (an input field).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    /// Called in the input step of each frame while selected, to read typed text and keys.
    virtual void OnUpdateSelected(const Input& input) = 0;
};

} // namespace Engine
