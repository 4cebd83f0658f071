/*
 * Switches a canvas group off while the pointer moves mostly sideways and on again afterwards.
 * Steps arrive from drag events or, since this handler declines drags, from polling the pointer in
 * OnUpdate after a press; both end in DragStep. One routine at a time waits for the release and
 * restores the group.
 */
#include "ui/carousel/Draggable.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace Orvel {

void Draggable::DescribeFields(Engine::Fields& fields) {
    fields.Required("ScrollCanvasGroup", m_ScrollCanvasGroup);
}

// Each enabling starts with the group taking touches, whatever an earlier swipe left behind.
void Draggable::OnEnable() {
    SetControlsActive(true);
}

void Draggable::OnDragPossible(const Engine::PointerEvent& event) {
    m_StartDragPosition = event.screenPosition;
    m_CurrentDragPosition = event.screenPosition;
    m_Watching = true;
}

void Draggable::OnBeginDrag(const Engine::PointerEvent& event) {
    m_StartDragPosition = event.pressScreenPosition;
    DragStep(event.screenPosition);
}

void Draggable::OnDrag(const Engine::PointerEvent& event) {
    DragStep(event.screenPosition);
}

void Draggable::OnUpdate() {
    if (!m_Watching) {
        return;
    }
    const Engine::Input& input = GetRuntime().GetInput();
    if (!input.PointerPressed()) {
        m_Watching = false;
        return;
    }
    // A pointer that rests adds no step, so the group keeps its state.
    if (input.PointerPosition() != m_CurrentDragPosition) {
        DragStep(input.PointerPosition());
    }
}

void Draggable::DragStep(Engine::Vec2 screenPosition) {
    m_CurrentDragPosition = screenPosition;
    const Engine::Vec2 travel = m_CurrentDragPosition - m_StartDragPosition;
    // Travel is measured from the press: (30, 10) closes the group, while (10, 30) or an equal
    // split opens it.
    if (std::abs(travel.x) > std::abs(travel.y)) {
        SetControlsActive(false);
        if (!m_ScrollCoroutine.IsRunning()) {
            m_ScrollCoroutine = StartRoutine(RestoreAfterRelease(RESTORE_DELAY_SECONDS));
        }
    } else {
        SetControlsActive(true);
    }
}

void Draggable::SetControlsActive(bool active) {
    if (Engine::CanvasGroup* group = m_ScrollCanvasGroup.Get()) {
        group->SetInteractable(active);
        group->SetBlocksRaycasts(active);
    }
}

Engine::Routine Draggable::RestoreAfterRelease(double delay) {
    while (GetRuntime().GetInput().PointerPressed()) {
        co_await Engine::Wait::NextFrame();
    }
    co_await Engine::Wait::Seconds(delay);
    SetControlsActive(true);
    // Clears the handle so that the next sideways drag can start a new routine.
    m_ScrollCoroutine = {};
}

} // namespace Orvel
