/*
 * Draws a subtree of drawables through a shape made from a sprite or a sector. Draw gathers the
 * drawables with Collect, records the shape between BeginMask and EndMaskShape, then draws the
 * gathered items in sorted order before PopMask. The member vectors are scratch space, refilled on
 * use and kept so that their memory is reused.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace SpriteMaskDetail {
/// Largest turn of one triangle of a sector's fan, in degrees.
constexpr float SECTOR_STEP_DEGREES = 5;
constexpr std::uint32_t OPAQUE_WHITE = 0xffffffffu;
} // namespace SpriteMaskDetail

void SpriteMask::DescribeFields(Fields& fields) {
    Drawable::DescribeFields(fields);
    fields.Optional("Sprite", m_Sprite.Name());
    fields.Optional("Size", m_Size);
    fields.Optional("DrawMode", m_DrawMode);
    fields.Optional("Shape", m_Shape);
    fields.Optional("Radius", m_Radius);
    fields.Optional("Angle", m_Angle);
}

void SpriteMask::OnCreate() {
    // A mask often waits disabled and shows now and then (a moment over a board piece): the room its first
    // showing needs, a sliced sprite's nine quads and what it masks, is taken as it is made.
    constexpr std::size_t SLICED_QUADS = 9;
    // An estimate, not a limit: the vectors still grow when more is found.
    constexpr std::size_t DRAWABLES_EXPECTED = 8;
    m_Quads.reserve(SLICED_QUADS);
    m_Found.reserve(DRAWABLES_EXPECTED);
    m_Items.reserve(DRAWABLES_EXPECTED);
}

// Appends to m_Items without clearing it, because it calls itself for the children; Draw empties
// the list first. An inactive object leaves out its whole subtree.
void SpriteMask::Collect(Object& object, std::uint32_t cullingMask) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    // m_Found is shared by the whole recursion. That works because the loop over it ends before
    // the children are visited and overwrite it.
    m_Found.clear();
    object.GetComponents(m_Found);
    // An enabled mask on a lower object is taken alone, and its children are not entered, since
    // its own Draw collects them; otherwise they would be drawn twice. A disabled one is skipped
    // itself, while its neighbours and children are gathered as usual.
    const bool nestedMask = &object != &GetObject() && object.GetComponent<SpriteMask>() != nullptr &&
                            object.GetComponent<SpriteMask>()->IsEnabled();
    for (Drawable* drawable : m_Found) {
        const bool isMask = dynamic_cast<SpriteMask*>(drawable) != nullptr;
        // A nested mask stands for everything on its object and below.
        if (drawable == this || !drawable->IsEnabled() || !drawable->InMask(cullingMask) || (nestedMask && !isMask)) {
            continue;
        }
        // The second value numbers the items in the order found, from 0, parents before children.
        m_Items.push_back({drawable, static_cast<int>(m_Items.size())});
    }
    if (nestedMask) {
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(object.Child(i), cullingMask);
    }
}

bool SpriteMask::EmitSector(DrawList& list) {
    const Object& object = GetObject();
    const Vec3 scale = object.LocalScale();
    const float radius = m_Radius * std::abs(scale.x);
    const float angle = m_Angle * scale.y;
    if (radius <= 0 || angle == 0) {
        return false;
    }
    // The object's own scale bends the shape; only its place and turn move it.
    const Affine2 parent = object.Parent() != nullptr ? object.Parent()->LocalToWorld() : Affine2{};
    const Vec3 position = object.LocalPosition();
    const Affine2 transform = parent * Affine2::Trs(position.XY(), object.LocalRotation(), {1, 1});
    const float sweep = std::min(std::abs(angle), 360.0f);
    // Rounding up keeps a triangle's turn at 5 degrees or less: a sweep of 92 gives 19 steps of
    // about 4.84. A full circle takes 72.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / SpriteMaskDetail::SECTOR_STEP_DEGREES)));
    const float turn = (angle < 0 ? -sweep : sweep) / static_cast<float>(steps);
    m_Vertices.clear();
    m_Indices.clear();
    const Vec2 centre = transform.Apply({0, 0});
    m_Vertices.push_back({centre.x, centre.y, 0.5f, 0.5f, SpriteMaskDetail::OPAQUE_WHITE});
    for (int i = 0; i <= steps; ++i) {
        const float radians = static_cast<float>(i) * turn * DEG_TO_RAD;
        const Vec2 rim = transform.Apply({radius * std::cos(radians), radius * std::sin(radians)});
        m_Vertices.push_back({rim.x, rim.y, 0.5f, 0.5f, SpriteMaskDetail::OPAQUE_WHITE});
        if (i > 0) {
            // Vertex 0 is the centre and rim point i is vertex i + 1, so step i joins the centre
            // to rim points i - 1 and i. The first triangle is 0, 1, 2.
            m_Indices.insert(m_Indices.end(), {0u, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1)});
        }
    }
    list.AddTriangles(TextureRef{}, m_Vertices, m_Indices);
    return true;
}

bool SpriteMask::EmitShape(DrawList& list) {
    if (m_Shape == SpriteMaskShape::Sector) {
        return EmitSector(list);
    }
    const Sprite* sprite = GetSprite();
    if (sprite == nullptr) {
        return false;
    }
    // Both sides must be above zero for the set size to count; otherwise both come from the
    // sprite, so 100 pixels at 50 per unit give 2 units.
    const Vec2 size = m_Size.x > 0 && m_Size.y > 0 ? m_Size : sprite->size / sprite->pixelsPerUnit;
    // Places the pivot on the object's origin: a pivot of 0.5 and a width of 2 span -1 to 1.
    const Rect local{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
    m_Quads.clear();
    if (m_DrawMode == SpriteDrawMode::Simple) {
        SpriteGeometry::Simple(*sprite, local, m_Quads);
    } else {
        SpriteGeometry::Sliced(*sprite, local, 1 / sprite->pixelsPerUnit, true, m_Quads);
    }
    SpriteGeometry::Emit(list, sprite->texture, m_Quads, GetObject().LocalToWorld(), SpriteMaskDetail::OPAQUE_WHITE);
    return true;
}

void SpriteMask::Draw(DrawList& list, const DrawContext& context) {
    m_Items.clear();
    Collect(GetObject(), context.cullingMask);
    // Leaves before BeginMask, so no mask is opened without its PopMask.
    if (m_Items.empty() || (m_Shape == SpriteMaskShape::Sprite && GetSprite() == nullptr)) {
        return;
    }
    list.BeginMask();
    // The result is not needed here: a sector wiped to 0 degrees adds no triangles, and the steps
    // below still run so that the mask calls stay paired.
    EmitShape(list);
    list.EndMaskShape();
    SortDrawItems(m_Items);
    for (const DrawItem& item : m_Items) {
        // A nested mask opens and pops its own mask inside this call, while this one is still
        // open. It fills its own m_Items, so this loop is not disturbed.
        item.drawable->Draw(list, context);
    }
    list.PopMask();
}

} // namespace Engine
