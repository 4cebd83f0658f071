/*
 * Holds what graphics share: the default hit test, which fails without a rectangle, and the final
 * colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::DescribeFields(Fields& fields) {
    fields.Optional("Color", m_Color);
    fields.Optional("RaycastTarget", m_RaycastTarget);
}

RectTransform* Graphic::Rect() const {
    return GetObject().GetComponent<RectTransform>();
}

bool Graphic::HitTest(Vec2 worldPoint) const {
    const RectTransform* rect = Rect();
    return rect != nullptr && rect->ContainsWorldPoint(worldPoint);
}

std::uint32_t Graphic::PackedColor(const UiDrawContext& context, Color tint) const {
    Color c = m_Color * m_StateTint * tint;
    // Scaled before premultiplying, so the fade reaches the colour channels too: 0.5 under groups
    // of 0.5 packs as 0.25.
    c.a *= context.alpha;
    return c.ToPremultipliedRgba8();
}

} // namespace Engine
