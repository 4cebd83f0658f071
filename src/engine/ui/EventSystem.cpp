/*
 * Turns raw pointer input into events on interface objects, following one press from down to lift.
 * OnInput runs the steps each frame: BeginPress records the hit and its handlers, MovePress
 * updates hover and may start a drag, and EndPress settles up, click and end of drag. The state
 * between frames lives in m_Press, whose handles are resolved again before use because handlers
 * may destroy or disable components.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventDispatch.h"

namespace Engine {
// The runtime is kept by reference and called again in the destructor, so it must outlive this
// object.
EventSystem::EventSystem(Runtime& runtime) : m_Runtime(runtime), m_Raycaster(runtime) {
    m_Runtime.AddSystem(*this);
}

EventSystem::~EventSystem() {
    m_Runtime.RemoveSystem(*this);
}

std::vector<UiRaycastHit> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<UiRaycastHit> hits;
    m_Raycaster.RaycastAll(screen, hits);
    return hits;
}

bool EventSystem::IsPointerOverUi(Vec2 screen) {
    return TopmostAt(screen) != nullptr;
}

// The result points into m_Hits, which the next call refills, IsPointerOverUi included; copy what
// you need before calling handlers.
const UiRaycastHit* EventSystem::TopmostAt(Vec2 screen) {
    m_Raycaster.RaycastAll(screen, m_Hits);
    return m_Hits.empty() ? nullptr : &m_Hits.front();
}

// Takes the press as a parameter because EndPress has already cleared m_Press and Scroll may pass
// one made up for the occasion.
PointerEvent EventSystem::MakeEvent(const Press& press, Vec2 screen, Object* target) const {
    const Canvas* canvas = press.canvas.Get();
    PointerEvent event;
    event.screenPosition = screen;
    event.pressScreenPosition = press.screenStart;
    event.position = ScreenToCanvas(screen, canvas);
    event.pressPosition = ScreenToCanvas(press.screenStart, canvas);
    // Movement since the previous frame, which holds only because MovePress updates lastScreen as
    // its last step.
    event.delta = event.position - ScreenToCanvas(press.lastScreen, canvas);
    event.target = Handle<Object>(target);
    event.pressTarget = press.hit;
    event.dragging = press.dragging;
    return event;
}

void EventSystem::OnInput() {
    Input& input = m_Runtime.GetInput();
    if (input.PointerWentDown()) {
        // A new touch may begin before the lift of the old one was seen; the old one is closed
        // where it was last known, so its handlers still get their up and end of drag.
        if (m_Press.active) {
            EndPress(m_Press.lastScreen);
        }
        BeginPress(input.PointerDownPosition());
    }
    // Marked on every frame of the touch, the one it lifts in too, since the scene beneath reads the lift.
    const bool taken = m_Press.active && m_Press.onUi;
    if (m_Press.active) {
        MovePress(input.PointerPosition());
        if (!input.PointerPressed()) {
            EndPress(input.PointerPosition());
        }
    }
    // Uses the value saved above, since EndPress resets m_Press in the frame of the lift.
    if (taken) {
        input.MarkPointerTaken();
    }
    if (input.ScrollDelta() != 0) {
        Scroll(input.PointerPosition(), input.ScrollDelta());
    }
    // Comes after the pointer steps, so a control selected by this frame's press already receives
    // this frame's input.
    UpdateSelected();
}

void EventSystem::BeginPress(Vec2 screen) {
    m_Press = {};
    m_Press.active = true;
    m_Press.screenStart = screen;
    m_Press.lastScreen = screen;
    const UiRaycastHit* top = TopmostAt(screen);
    Object* hit = top != nullptr ? top->object.Get() : nullptr;
    // The press stays active with onUi false, so a finger that starts on the scene and slides over
    // a button neither presses nor hovers it.
    if (hit == nullptr) {
        SetSelected(nullptr);
        return;
    }
    m_Press.onUi = true;
    m_Press.hit = Handle<Object>(hit);
    m_Press.canvas = top->canvas;
    const PointerEvent event = MakeEvent(m_Press, screen, hit);
    UpdateHover(hit, event);
    // A press on the selected object or on something inside it keeps the selection; one anywhere
    // else clears it.
    if (Object* selected = m_Selected.Get();
        selected != nullptr && hit != selected && !hit->IsDescendantOf(*selected)) {
        SetSelected(nullptr);
    }
    // All handles are gathered before the first call, because a handler may change the objects
    // being walked.
    std::vector<Handle<Component>> dragHandlers;
    for (Object* o = hit; o != nullptr; o = o->Parent()) {
        const auto found = EventDispatch::On<IDragHandler>(*o);
        dragHandlers.insert(dragHandlers.end(), found.begin(), found.end());
    }
    // Every drag handler up the chain hears of the press, not only the one that may later win the
    // drag.
    for (const auto& handle : dragHandlers) {
        if (auto* handler = EventDispatch::As<IDragHandler>(handle)) {
            handler->OnDragPossible(event);
        }
    }
    m_Press.pressHandler = Handle<Component>(EventDispatch::FindUp<IPointerPressHandler>(hit));
    m_Press.clickHandler = Handle<Component>(EventDispatch::FindUp<IPointerClickHandler>(hit));
    m_Press.clickable = true;
    if (auto* handler = EventDispatch::As<IPointerPressHandler>(m_Press.pressHandler)) {
        handler->OnPointerDown(event);
    }
}

void EventSystem::MovePress(Vec2 screen) {
    if (!m_Press.onUi) {
        m_Press.lastScreen = screen;
        return;
    }
    const UiRaycastHit* top = TopmostAt(screen);
    Object* hit = top != nullptr ? top->object.Get() : nullptr;
    PointerEvent event = MakeEvent(m_Press, screen, hit);
    UpdateHover(hit, event);
    // Measured from the start of the press, not from the last frame: (10, 10) pixels is about 14.1
    // and starts a drag, while (0, 14) does not. If no handler is found, the attempt is repeated
    // in later frames.
    if (!m_Press.dragging && (screen - m_Press.screenStart).Length() > DRAG_THRESHOLD_PIXELS) {
        TryBeginDrag(event);
        event.dragging = m_Press.dragging;
    }
    if (m_Press.dragging && screen != m_Press.lastScreen) {
        if (auto* handler = EventDispatch::As<IDragHandler>(m_Press.dragHandler)) {
            handler->OnDrag(event);
        }
    }
    m_Press.lastScreen = screen;
}

// Picks who gets the drag by climbing from the object first pressed, wherever the finger is now.
// The first handler that accepts the movement wins, so an inner one can leave a direction to an
// outer one; if none accepts, the nearest takes it.
void EventSystem::TryBeginDrag(const PointerEvent& event) {
    const Vec2 moved = event.position - event.pressPosition;
    Component* nearest = nullptr;
    Component* chosen = nullptr;
    for (Object* o = m_Press.hit.Get(); o != nullptr && chosen == nullptr; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount() && chosen == nullptr; ++i) {
            Component& c = o->ComponentAt(i);
            auto* handler = c.IsActiveAndEnabled() ? dynamic_cast<IDragHandler*>(&c) : nullptr;
            if (handler == nullptr) {
                continue;
            }
            if (nearest == nullptr) {
                nearest = &c;
            }
            if (handler->AcceptsDrag(moved)) {
                chosen = &c;
            }
        }
    }
    if (chosen == nullptr) {
        chosen = nearest;
    }
    if (chosen == nullptr) {
        return; // nothing here drags; the press goes on and may still click
    }
    m_Press.dragging = true;
    // From here on the lift can no longer click, even if the finger returns to where it began.
    m_Press.clickable = false;
    m_Press.dragHandler = Handle<Component>(chosen);
    PointerEvent dragEvent = event;
    dragEvent.dragging = true;
    // A press on another control ends when a drag takes over: a button in a list pops back as the list moves.
    if (m_Press.pressHandler.Get() != chosen) {
        if (auto* press = EventDispatch::As<IPointerPressHandler>(m_Press.pressHandler)) {
            press->OnPointerUp(dragEvent);
        }
        // Cleared so that EndPress does not send a second up. When the dragged component is also
        // the press handler, it keeps the press and gets its up at the lift.
        m_Press.pressHandler.Reset();
    }
    if (auto* handler = EventDispatch::As<IDragHandler>(m_Press.dragHandler)) {
        handler->OnBeginDrag(dragEvent);
    }
}

void EventSystem::EndPress(Vec2 screen) {
    // Works on a copy and clears the member first, so handlers that ask see no press or drag in
    // progress.
    const Press press = m_Press;
    m_Press = {};
    if (!press.onUi) {
        return;
    }
    const UiRaycastHit* top = TopmostAt(screen);
    Object* hit = top != nullptr ? top->object.Get() : nullptr;
    const PointerEvent event = MakeEvent(press, screen, hit);
    const Component* clickUnder = EventDispatch::FindUp<IPointerClickHandler>(hit);
    if (auto* handler = EventDispatch::As<IPointerPressHandler>(press.pressHandler)) {
        handler->OnPointerUp(event);
    }
    // Clicks only if the lift finds the same handler as the press, so sliding from a button's
    // label to its edge still counts. The null test keeps two missing handlers from passing as
    // equal.
    if (press.clickable && clickUnder != nullptr && clickUnder == press.clickHandler.Get()) {
        if (auto* handler = EventDispatch::As<IPointerClickHandler>(press.clickHandler)) {
            handler->OnPointerClick(event);
        }
    }
    if (press.dragging) {
        if (auto* handler = EventDispatch::As<IDragHandler>(press.dragHandler)) {
            handler->OnEndDrag(event);
        }
    }
    // Hover lasts only as long as the press, so the lift sends an exit to everything still
    // entered.
    UpdateHover(nullptr, event);
}

void EventSystem::Scroll(Vec2 screen, float amount) {
    const UiRaycastHit* top = TopmostAt(screen);
    Object* hit = top != nullptr ? top->object.Get() : nullptr;
    Component* found = EventDispatch::FindUp<IScrollHandler>(hit);
    if (found == nullptr) {
        return;
    }
    // During a touch the event keeps that press's canvas and start; otherwise a press is made up
    // at the pointer, which gives a delta of zero. top is not null here, since a handler was found
    // above a hit.
    Press at = m_Press;
    if (!at.active) {
        at.canvas = top->canvas;
        at.screenStart = screen;
        at.lastScreen = screen;
    }
    PointerEvent event = MakeEvent(at, screen, hit);
    event.scroll = amount;
    dynamic_cast<IScrollHandler*>(found)->OnScroll(event);
}

} // namespace Engine
