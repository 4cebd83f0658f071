#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/DrawList.h"

namespace Engine {

class RectTransform;
class Canvas;

/// How a canvas hands itself to the graphics it draws.
struct UiDrawContext {
    /// Alpha of the canvas groups above the graphic.
    float alpha = 1;
    /// Window pixels per canvas unit, for sharp text.
    float pixelsPerUnit = 1;
};

/// Something drawn on a canvas inside its rectangle: an image, a text. It may take touches.
class Graphic : public Component {
public:
    void DescribeFields(Fields& fields) override;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    /// A tint that a control lays over the colour to show its state (pressed, disabled); white when none.
    Color StateTint() const { return m_StateTint; }
    void SetStateTint(Color tint) { m_StateTint = tint; }
    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    RectTransform* Rect() const;
    /// Adds the graphic's triangles in world space.
    virtual void DrawGraphic(DrawList& list, const UiDrawContext& context) = 0;
    /// Whether a world point is on the graphic; by default anywhere inside its rectangle.
    virtual bool HitTest(Vec2 worldPoint) const;

protected:
    /// The colour with the state tint and the groups' alpha, premultiplied, as the renderer takes it.
    std::uint32_t PackedColor(const UiDrawContext& context, Color tint = Color::White()) const;

    Color m_Color = Color::White();
    Color m_StateTint = Color::White();
    bool m_RaycastTarget = true;
};

} // namespace Engine
