#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRaycast.h"

namespace Engine {

/// Hands the finger, the wheel and the keyboard to the interface in the input step of each frame: pointer
/// enter and exit, down, up, click, drags and scrolls, and the keys to the selected control. A touch that
/// begins on an interface graphic is marked as taken, so that the scene beneath never receives it.
/// It adds itself to the runtime and removes itself when it goes.
class EventSystem final : public System {
public:
    /// Screen pixels a press must move before it becomes a drag (about a millimetre on a phone).
    static constexpr float DRAG_THRESHOLD_PIXELS = 14;

    explicit EventSystem(Runtime& runtime);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    void OnInput() override;

    /// The graphics under a screen point, topmost first (what a tap there would reach, and what covers what).
    std::vector<UiRaycastHit> RaycastAll(Vec2 screen);
    bool IsPointerOverUi(Vec2 screen);
    Vec2 ScreenToCanvas(Vec2 screen, const Canvas* canvas = nullptr) const {
        return m_Raycaster.ScreenToCanvas(screen, canvas);
    }

    /// The control that takes the keyboard (an input field being edited), or null.
    Object* Selected() const { return m_Selected.Get(); }
    void SetSelected(Object* object);
    /// Whether a selected control wants typed text (the host may then show an on-screen keyboard).
    bool WantsTextInput() const { return m_Selected.Get() != nullptr; }
    /// Whether the finger is down and dragging something of the interface.
    bool IsDragging() const { return m_Press.active && m_Press.dragging; }

private:
    struct Press {
        bool active = false;
        bool onUi = false;
        bool dragging = false;
        bool clickable = false;
        Vec2 screenStart;
        Vec2 lastScreen;
        Handle<Canvas> canvas;
        Handle<Object> hit;
        Handle<Component> pressHandler;
        Handle<Component> clickHandler;
        Handle<Component> dragHandler;
    };

    /// The topmost hit, valid until the next raycast; null when the point is on no interface graphic.
    const UiRaycastHit* TopmostAt(Vec2 screen);
    PointerEvent MakeEvent(const Press& press, Vec2 screen, Object* target) const;
    void BeginPress(Vec2 screen);
    void MovePress(Vec2 screen);
    void EndPress(Vec2 screen);
    void TryBeginDrag(const PointerEvent& event);
    void Scroll(Vec2 screen, float amount);
    void UpdateHover(Object* target, const PointerEvent& event);
    void UpdateSelected();

    Runtime& m_Runtime;
    UiRaycaster m_Raycaster;
    std::vector<UiRaycastHit> m_Hits;
    Press m_Press;
    /// The object under the finger and its parents, deepest first.
    std::vector<Handle<Object>> m_Hovered;
    Handle<Object> m_Selected;
};

} // namespace Engine
