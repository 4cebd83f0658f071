#pragma once

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEvents.h"
#include "progression/items/EBonusAction.h"

namespace Orvel {

/// A handle that the finger drags within a short reach of its place; it snaps back when let go.
class BonusActionButton : public Engine::Component, public Engine::IDragHandler {
public:
    static constexpr float MAX_DRAG_DISTANCE = 80;

    void DescribeFields(Engine::Fields& fields) override;

    EBonusAction Action() const { return m_Action; }
    bool IsDragged() const { return m_Dragged; }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    EBonusAction m_Action = EBonusAction::None;
    Engine::Vec3 m_Rest;
    Engine::Vec2 m_DragOffset;
    bool m_Dragged = false;
};

} // namespace Orvel
