/*
 * Cuts the drawing of a subtree to a mask shape and tells whether a point lies inside it.
 * BeginClip opens the mask, draws the object's enabled graphics as its shape and closes the shape;
 * what follows is masked until EndClip pops it, so the two calls must pair up.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Mask::DescribeFields(Fields& fields) {
    fields.Optional("ShowMaskGraphic", m_ShowMaskGraphic);
}

void Mask::BeginClip(DrawList& list, const UiDrawContext& context) {
    list.BeginMask();
    // The shape does not fade with its groups: a half-faded panel still hides what lies outside it.
    UiDrawContext shape = context;
    shape.alpha = 1;
    m_Graphics.clear();
    GetObject().GetComponents(m_Graphics);
    bool drawn = false;
    for (Graphic* graphic : m_Graphics) {
        if (graphic->IsEnabled()) {
            graphic->DrawGraphic(list, shape);
            drawn = true;
        }
    }
    // With no graphic enabled, the rectangle is drawn in opaque white as the shape, and Admits
    // tests the rectangle as well.
    if (!drawn) {
        if (const auto* rect = GetObject().GetComponent<RectTransform>()) {
            Vec2 corners[4];
            rect->WorldCorners(corners);
            list.AddQuad(TextureRef{}, corners, {0, 0, 1, 1}, Color::White().ToPremultipliedRgba8());
        }
    }
    list.EndMaskShape();
}

void Mask::EndClip(DrawList& list) {
    list.PopMask();
}

bool Mask::Admits(Vec2 worldPoint) const {
    if (const auto* graphic = GetObject().GetComponent<Graphic>(); graphic != nullptr && graphic->IsEnabled()) {
        return graphic->HitTest(worldPoint);
    }
    // With neither a graphic nor a rectangle, no point is turned away.
    const auto* rect = GetObject().GetComponent<RectTransform>();
    return rect == nullptr || rect->ContainsWorldPoint(worldPoint);
}

} // namespace Engine
