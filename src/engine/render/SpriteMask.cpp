#include "engine/render/SpriteMask.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Engine {

void SpriteMask::DescribeFields(Fields& fields) {
    Drawable::DescribeFields(fields);
    fields.Optional("Sprite", m_Sprite.Name());
    fields.Optional("Size", m_Size);
    fields.Optional("DrawMode", m_DrawMode);
}

void SpriteMask::Collect(Object& object, std::uint32_t cullingMask) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    m_Found.clear();
    object.GetComponents(m_Found);
    const bool nestedMask = &object != &GetObject() && object.GetComponent<SpriteMask>() != nullptr &&
                            object.GetComponent<SpriteMask>()->IsEnabled();
    for (Drawable* drawable : m_Found) {
        const bool isMask = dynamic_cast<SpriteMask*>(drawable) != nullptr;
        // A nested mask stands for everything on its object and below.
        if (drawable == this || !drawable->IsEnabled() || !drawable->InMask(cullingMask) || (nestedMask && !isMask)) {
            continue;
        }
        m_Items.push_back({drawable, static_cast<int>(m_Items.size())});
    }
    if (nestedMask) {
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(object.Child(i), cullingMask);
    }
}

void SpriteMask::Draw(DrawList& list, const DrawContext& context) {
    m_Items.clear();
    Collect(GetObject(), context.cullingMask);
    const Sprite* sprite = GetSprite();
    if (sprite == nullptr || m_Items.empty()) {
        return;
    }
    const Vec2 size = m_Size.x > 0 && m_Size.y > 0 ? m_Size : sprite->size / sprite->pixelsPerUnit;
    const Rect local{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
    m_Quads.clear();
    if (m_DrawMode == SpriteDrawMode::Simple) {
        SpriteGeometry::Simple(*sprite, local, m_Quads);
    } else {
        SpriteGeometry::Sliced(*sprite, local, 1 / sprite->pixelsPerUnit, true, m_Quads);
    }
    list.BeginMask();
    SpriteGeometry::Emit(list, sprite->texture, m_Quads, GetObject().LocalToWorld(),
                         Color::White().ToPremultipliedRgba8());
    list.EndMaskShape();
    SortDrawItems(m_Items);
    for (const DrawItem& item : m_Items) {
        item.drawable->Draw(list, context);
    }
    list.PopMask();
}

} // namespace Engine
