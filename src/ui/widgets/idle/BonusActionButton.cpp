/*
 * Moves the handle with the pointer from the rest position taken at creation, holding it on a
 * circle once the pointer goes past the reach.
 */
#include "ui/widgets/idle/BonusActionButton.h"

#include <cmath>

#include "engine/core/Object.h"

namespace Orvel {

void BonusActionButton::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Action", m_Action);
}

void BonusActionButton::OnCreate() {
    m_Rest = GetObject().LocalPosition();
}

void BonusActionButton::OnBeginDrag(const Engine::PointerEvent& /*event*/) {
    m_Dragged = true;
    m_DragOffset = {};
}

void BonusActionButton::OnDrag(const Engine::PointerEvent& event) {
    // The sum stays unclamped, so a finger that overshoots must come back inside the reach before
    // the handle moves inwards.
    m_DragOffset = {m_DragOffset.x + event.delta.x, m_DragOffset.y + event.delta.y};
    Engine::Vec2 offset = m_DragOffset;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (length > MAX_DRAG_DISTANCE) {
        // Scaling both axes keeps the direction: (120, 160) has length 200 and becomes (48, 64),
        // length 80.
        offset = {offset.x * MAX_DRAG_DISTANCE / length, offset.y * MAX_DRAG_DISTANCE / length};
    }
    GetObject().SetLocalPosition({m_Rest.x + offset.x, m_Rest.y + offset.y, m_Rest.z});
}

void BonusActionButton::OnEndDrag(const Engine::PointerEvent& /*event*/) {
    m_Dragged = false;
    GetObject().SetLocalPosition(m_Rest);
}

} // namespace Orvel
