#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/RenderEnums.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteReference.h"

namespace Engine {

class SpriteMask;

/// Draws a sprite at its object, tinted, flipped, at its own size or a given one: whole, nine-sliced or tiled.
/// It may show a texture instead (a render texture), whole and centred. Set to show inside masks, it is drawn only
/// within the enabled sprite masks that stand beside it: those on active objects under its parent, outside its own
/// subtree; with none there, it is not drawn at all.
class SpriteRenderer final : public Drawable {
public:
    void DescribeFields(Fields& fields) override;

    const Sprite* GetSprite() const { return m_Sprite.Get(GetRuntime()); }
    void SetSprite(std::string_view name) { m_Sprite.Set(name); }
    void SetSprite(const Sprite* sprite) { m_Sprite.Set(sprite); }
    /// Shows a whole texture instead of a sprite; an empty one goes back to the sprite.
    void SetTexture(const TextureRef& texture) { m_Texture = texture; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    bool FlipX() const { return m_FlipX; }
    bool FlipY() const { return m_FlipY; }
    void SetFlip(bool x, bool y) {
        m_FlipX = x;
        m_FlipY = y;
    }
    SpriteDrawMode DrawMode() const { return m_DrawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }
    BlendMode Blend() const { return m_Blend; }
    SpriteMaskInteraction MaskInteraction() const { return m_MaskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { m_MaskInteraction = interaction; }
    /// The size in world units; zero is the sprite's (or texture's) own size.
    void SetSize(Vec2 size) { m_Size = size; }
    Vec2 Size() const;
    /// The drawn rectangle in the object's space.
    Rect LocalBounds() const;

    void Draw(DrawList& list, const DrawContext& context) override;

private:
    void CollectMasksBeside(const Object& object);

    SpriteReference m_Sprite;
    TextureRef m_Texture{0, 0, 0};
    Color m_Color = Color::White();
    bool m_FlipX = false;
    bool m_FlipY = false;
    Vec2 m_Size;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    BlendMode m_Blend = BlendMode::Premultiplied;
    MaterialRef m_Material;
    SpriteMaskInteraction m_MaskInteraction = SpriteMaskInteraction::None;
    std::vector<SpriteQuad> m_Quads;
    std::vector<SpriteMask*> m_Masks;
};

/// The corners of a local rectangle in world space (lower left, lower right, upper right, upper left) bounded.
Rect TransformBounds(const Affine2& transform, const Rect& local);

} // namespace Engine
