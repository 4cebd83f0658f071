#pragma once

#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderEnums.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteReference.h"

namespace Engine {

/// Shows the drawables of its subtree (and its object's other drawables) only where its sprite is at least half
/// opaque. They are drawn together at the mask's own place in the sorting, in their order among themselves; a
/// mask below draws its own subtree, inside this one.
class SpriteMask final : public Drawable {
public:
    void DescribeFields(Fields& fields) override;

    const Sprite* GetSprite() const { return m_Sprite.Get(GetRuntime()); }
    void SetSprite(std::string_view name) { m_Sprite.Set(name); }
    void SetSprite(const Sprite* sprite) { m_Sprite.Set(sprite); }
    /// The mask's size in world units; zero is the sprite's own.
    void SetSize(Vec2 size) { m_Size = size; }
    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }

    void Draw(DrawList& list, const DrawContext& context) override;

private:
    void Collect(Object& object, std::uint32_t cullingMask);

    SpriteReference m_Sprite;
    Vec2 m_Size;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    std::vector<SpriteQuad> m_Quads;
    std::vector<Drawable*> m_Found;
    std::vector<DrawItem> m_Items;
};

} // namespace Engine
