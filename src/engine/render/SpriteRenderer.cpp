/*
 * Turns one object's sprite or texture into quads in a draw list. Draw drops what the view cannot
 * show, builds the quads in the object's own space, flips them, then emits them with the object's
 * transform, either directly or between the list's mask calls. Size and LocalBounds feed the
 * culling as well as the geometry, so a change to either moves both. The quad and mask vectors are
 * scratch space that Draw clears before filling, which keeps their memory from one draw to the
 * next.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteMask.h"

namespace Engine {

// Takes the extremes of all four corners, since a turned rectangle's lowest point may be any of
// them. For example, {0, 0, 2, 1} turned a quarter counter-clockwise becomes {-1, 0, 1, 2}.
Rect TransformBounds(const Affine2& transform, const Rect& local) {
    const Vec2 corners[4] = {transform.Apply(local.Min()), transform.Apply({local.XMax(), local.y}),
                             transform.Apply(local.Max()), transform.Apply({local.x, local.YMax()})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void SpriteRenderer::DescribeFields(Fields& fields) {
    Drawable::DescribeFields(fields);
    fields.Optional("Sprite", m_Sprite.Name());
    fields.Optional("Color", m_Color);
    fields.Optional("FlipX", m_FlipX);
    fields.Optional("FlipY", m_FlipY);
    fields.Optional("Size", m_Size);
    fields.Optional("DrawMode", m_DrawMode);
    fields.Optional("Blend", m_Blend);
    fields.Optional("MaskInteraction", m_MaskInteraction);
}

// Walks depth first and stops at an inactive object or at this renderer's own, so nothing below
// either is visited.
void SpriteRenderer::CollectMasksBeside(const Object& object) {
    if (!object.IsActiveInHierarchy() || &object == &GetObject()) {
        return;
    }
    // Masks gathered from earlier objects were filtered already, so the filter starts after them.
    // This relies on GetComponents appending to the vector.
    const auto first = static_cast<std::ptrdiff_t>(m_Masks.size());
    object.GetComponents(m_Masks);
    m_Masks.erase(std::remove_if(m_Masks.begin() + first, m_Masks.end(),
                                 [](const SpriteMask* mask) { return !mask->IsEnabled(); }),
                  m_Masks.end());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectMasksBeside(object.Child(i));
    }
}

Vec2 SpriteRenderer::Size() const {
    // Both sides must be positive for the set size to count: {3, 0} falls through to the picture's
    // own size.
    if (m_Size.x > 0 && m_Size.y > 0) {
        return m_Size;
    }
    if (m_Texture.id != 0) {
        // A texture takes one unit a pixel, while a 200 x 100 sprite at 100 pixels per unit
        // measures 2 x 1.
        return {static_cast<float>(m_Texture.width), static_cast<float>(m_Texture.height)};
    }
    const Sprite* sprite = GetSprite();
    return sprite != nullptr ? sprite->size / sprite->pixelsPerUnit : Vec2{};
}

Rect SpriteRenderer::LocalBounds() const {
    const Sprite* sprite = m_Texture.id != 0 ? nullptr : GetSprite();
    const Vec2 pivot = sprite != nullptr ? sprite->pivot : Vec2{0.5f, 0.5f};
    const Vec2 size = Size();
    // The pivot is a fraction of the size and lands on the object's origin: pivot (0.5, 0) with
    // size 2 x 1 gives {-1, 0, 2, 1}.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawList& list, const DrawContext& context) {
    const Sprite* sprite = m_Texture.id != 0 ? nullptr : GetSprite();
    if ((sprite == nullptr && m_Texture.id == 0) || m_Color.a <= 0) {
        return;
    }
    const Rect local = LocalBounds();
    const Affine2& transform = GetObject().LocalToWorld();
    // A view without width turns culling off.
    if (context.view.width > 0) {
        const Rect visible = TransformBounds(transform, local).Intersect(context.view);
        if (visible.width <= 0 || visible.height <= 0) {
            return;
        }
    }
    m_Quads.clear();
    TextureRef texture = m_Texture;
    if (sprite == nullptr) {
        m_Quads.push_back({local, {0, 0, 1, 1}});
    } else {
        texture = sprite->texture;
        // One sprite pixel in world units, such as 0.01 at 100 pixels per unit.
        const float pixelScale = 1 / sprite->pixelsPerUnit;
        switch (m_DrawMode) {
        case SpriteDrawMode::Simple:
            SpriteGeometry::Simple(*sprite, local, m_Quads);
            break;
        case SpriteDrawMode::Sliced:
            SpriteGeometry::Sliced(*sprite, local, pixelScale, true, m_Quads);
            break;
        case SpriteDrawMode::Tiled:
            SpriteGeometry::Tiled(*sprite, local, pixelScale, m_Quads);
            break;
        }
    }
    SpriteGeometry::Flip(local, m_FlipX, m_FlipY, m_Quads);
    if (m_MaskInteraction == SpriteMaskInteraction::None) {
        SpriteGeometry::Emit(list, texture, m_Quads, transform, m_Color.ToPremultipliedRgba8(), m_Blend, m_Material);
        return;
    }
    m_Masks.clear();
    if (const Object* parent = GetObject().Parent()) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            CollectMasksBeside(parent->Child(i));
        }
    }
    list.BeginMask();
    bool anyShape = false;
    for (SpriteMask* mask : m_Masks) {
        // EmitShape stands left of the || so that it runs for every mask; the other way round, the
        // first shape would stop the rest from being emitted.
        anyShape = mask->EmitShape(list) || anyShape;
    }
    list.EndMaskShape();
    if (anyShape) {
        SpriteGeometry::Emit(list, texture, m_Quads, transform, m_Color.ToPremultipliedRgba8(), m_Blend, m_Material);
    }
    // Runs even when nothing was drawn, to match BeginMask.
    list.PopMask();
}

} // namespace Engine
