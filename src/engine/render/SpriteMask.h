#pragma once

#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderEnums.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteReference.h"

namespace Engine {

/// Shows the drawables of its subtree (and its object's other drawables) only where its shape is: where its sprite
/// is at least half opaque, or inside its sector. They are drawn together at the mask's own place in the sorting, in
/// their order among themselves; a mask below draws its own subtree, inside this one. Sprite renderers set to show
/// inside masks take the masks beside them as well (see `SpriteRenderer`).
///
/// A sector starts along its object's x axis and turns counter-clockwise through `Angle` degrees (clockwise when
/// negative) out to `Radius`. Its object's scale reads in polar terms: x stretches the radius and y the angle, so a
/// sector stretched along y wipes round its centre like a clock hand.
class SpriteMask final : public Drawable {
public:
    void DescribeFields(Fields& fields) override;

    const Sprite* GetSprite() const { return m_Sprite.Get(GetRuntime()); }
    const std::string& CurrentSpriteName() const { return m_Sprite.Name().value; }
    void SetSprite(std::string_view name) { m_Sprite.Set(name); }
    void SetSprite(const Sprite* sprite) { m_Sprite.Set(sprite); }
    /// The mask's size in world units; zero is the sprite's own.
    void SetSize(Vec2 size) { m_Size = size; }
    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }
    SpriteMaskShape Shape() const { return m_Shape; }
    void SetSector(float radius, float angleDegrees) {
        m_Shape = SpriteMaskShape::Sector;
        m_Radius = radius;
        m_Angle = angleDegrees;
    }

    /// Adds the mask's shape to a list between its BeginMask and EndMaskShape; false when it has none to give.
    bool EmitShape(DrawList& list);

    void Draw(DrawList& list, const DrawContext& context) override;

protected:
    void OnCreate() override;

private:
    void Collect(Object& object, std::uint32_t cullingMask);
    bool EmitSector(DrawList& list);

    SpriteReference m_Sprite;
    Vec2 m_Size;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    SpriteMaskShape m_Shape = SpriteMaskShape::Sprite;
    float m_Radius = 1;
    float m_Angle = 90;
    std::vector<SpriteQuad> m_Quads;
    std::vector<DrawVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Drawable*> m_Found;
    std::vector<DrawItem> m_Items;
};

} // namespace Engine
