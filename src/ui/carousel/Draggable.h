#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Orvel {

/// Keeps a hub page's own controls quiet while the finger swipes sideways over them: the page's group stops taking
/// touches during a mostly horizontal drag and takes them again a second after the finger lifts. It never takes the
/// drag itself, so the list inside and the carousel around it scroll as before.
class Draggable : public Engine::Component, public Engine::IDragHandler {
public:
    static constexpr double RESTORE_DELAY_SECONDS = 1.0;

    void DescribeFields(Engine::Fields& fields) override;
    void SetScrollCanvasGroup(Engine::CanvasGroup& group) {
        m_ScrollCanvasGroup = Engine::Handle<Engine::CanvasGroup>(group);
    }

    void OnDragPossible(const Engine::PointerEvent& event) override;
    bool AcceptsDrag(Engine::Vec2 /*worldDelta*/) const override { return false; }
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& /*event*/) override {}

    bool IsRestorePending() const { return m_ScrollCoroutine.IsRunning(); }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void DragStep(Engine::Vec2 screenPosition);
    void SetControlsActive(bool active);
    Engine::Routine RestoreAfterRelease(double delay);

    Engine::Vec2 m_StartDragPosition;
    Engine::Vec2 m_CurrentDragPosition;
    Engine::Handle<Engine::CanvasGroup> m_ScrollCanvasGroup;
    Engine::RoutineHandle m_ScrollCoroutine;
    /// A press began inside the area; its drag goes to another handler, so its steps are read from the pointer.
    bool m_Watching = false;
};

} // namespace Orvel
