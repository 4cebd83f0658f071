/*
 * Works out an interface rectangle's size and position from its parent's. Size is derived on
 * demand by walking up the parents, and the local rectangle, the corners and the hit test build on
 * it, so they follow a parent's new size at once. Position is stored in the object instead: the
 * setters end in Apply, which writes it for this object alone. A child's position therefore
 * follows a resized parent only when the child's own Apply runs.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/LayoutShape.h"
#include "engine/core/Object.h"

namespace Engine {

void RectTransform::DescribeFields(Fields& fields) {
    // A preset given in data sets the anchors (a stretched axis then has no size of its own); the fields after it
    // may refine what it set. Reading the fields for any other purpose changes nothing.
    LayoutShape::Changed();
    // Only a preset that differs from the current one is applied; naming the same one again leaves
    // the anchors, pivot and size as they are.
    const AnchorPreset before = m_Preset;
    fields.Optional("Anchors", m_Preset);
    if (m_Preset != before) {
        SetAnchors(m_Preset);
    }
    fields.Optional("AnchorMin", m_AnchorMin);
    fields.Optional("AnchorMax", m_AnchorMax);
    fields.Optional("Pivot", m_Pivot);
    fields.Optional("Position", m_AnchoredPosition);
    fields.Optional("Size", m_SizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    LayoutShape::Assign(m_AnchorMin, min);
    LayoutShape::Assign(m_AnchorMax, max);
    Apply();
}

// Turns a preset into anchors, pivot and size. StretchTop gives anchors (0, 1) to (1, 1), pivot
// (0.5, 1) and a width delta of 0, so the rectangle spans the parent's width along its top and
// keeps its height delta.
void RectTransform::SetAnchors(AnchorPreset preset) {
    LayoutShape::Changed();
    m_Preset = preset;
    const bool stretchX = preset == AnchorPreset::Stretch || preset == AnchorPreset::StretchTop ||
                          preset == AnchorPreset::StretchBottom || preset == AnchorPreset::StretchHorizontal;
    const bool stretchY = preset == AnchorPreset::Stretch || preset == AnchorPreset::StretchLeft ||
                          preset == AnchorPreset::StretchRight || preset == AnchorPreset::StretchVertical;
    float x = 0.5f;
    float y = 0.5f;
    switch (preset) {
    case AnchorPreset::Top:
    case AnchorPreset::StretchTop:
        y = 1;
        break;
    case AnchorPreset::Bottom:
    case AnchorPreset::StretchBottom:
        y = 0;
        break;
    case AnchorPreset::Left:
    case AnchorPreset::StretchLeft:
        x = 0;
        break;
    case AnchorPreset::Right:
    case AnchorPreset::StretchRight:
        x = 1;
        break;
    case AnchorPreset::TopLeft:
        x = 0;
        y = 1;
        break;
    case AnchorPreset::TopRight:
        x = 1;
        y = 1;
        break;
    case AnchorPreset::BottomLeft:
        x = 0;
        y = 0;
        break;
    case AnchorPreset::BottomRight:
        x = 1;
        y = 0;
        break;
    // Custom lands here too, so passing it centres the anchors.
    default:
        break;
    }
    m_AnchorMin = {stretchX ? 0.0f : x, stretchY ? 0.0f : y};
    m_AnchorMax = {stretchX ? 1.0f : x, stretchY ? 1.0f : y};
    // A delta left from fixed anchors would be added to the span: 100 in a parent 400 wide would
    // give 500.
    if (stretchX) {
        m_SizeDelta.x = 0;
    }
    if (stretchY) {
        m_SizeDelta.y = 0;
    }
    // The pivot moves to the anchored edge or corner, so that a position of zero sits flush
    // against it. Custom and Stretch keep the pivot they had.
    if (preset != AnchorPreset::Custom && preset != AnchorPreset::Stretch) {
        m_Pivot = {stretchX ? 0.5f : x, stretchY ? 0.5f : y};
    }
    Apply();
}

void RectTransform::SetPivot(Vec2 pivot) {
    LayoutShape::Assign(m_Pivot, pivot);
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    LayoutShape::Assign(m_AnchoredPosition, position);
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    LayoutShape::Assign(m_SizeDelta, size);
    Apply();
}

// Looks at the direct parent only: a plain object in between counts as having no parent rectangle.
RectTransform* RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

// Without a parent rectangle the anchors add nothing and the delta is the whole size. Anchors 0 to
// 1 in a parent 400 wide with a delta of -20 give 380.
Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent != nullptr ? parent->Size() : Vec2{};
    return (m_AnchorMax - m_AnchorMin) * parentSize + m_SizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent != nullptr ? parent->Size() : Vec2{};
    // Solves Size for the delta: a width of 300 stretched over a parent of 400 stores -100. A
    // stretched size still changes with the parent afterwards.
    LayoutShape::Assign(m_SizeDelta, size - (m_AnchorMax - m_AnchorMin) * parentSize);
    Apply();
}

void RectTransform::SetWidth(float width) {
    SetSize({width, Size().y});
}
void RectTransform::SetHeight(float height) {
    SetSize({Size().x, height});
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the local origin: a width of 200 with pivot 0.25 runs from -50 to 150.
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

void RectTransform::WorldCorners(Vec2 corners[4]) const {
    const Rect r = LocalRect();
    const Affine2& m = GetObject().LocalToWorld();
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.XMax(), r.y});
    corners[2] = m.Apply({r.XMax(), r.YMax()});
    corners[3] = m.Apply({r.x, r.YMax()});
}

Rect RectTransform::WorldRect() const {
    Vec2 c[4];
    WorldCorners(c);
    // Rotation or mirroring can make any corner the outermost, so all four are compared.
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// Takes the point into local space, so a rotated rectangle is tested by its own outline and not by
// its larger world bounds.
bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Vec2 local = GetObject().WorldToLocal().Apply(point);
    return LocalRect().Contains(local);
}

// Finds the anchors in the parent's local space. A 400 by 300 parent with a centred pivot has its
// top right at (200, 150); anchors of (1, 1) and a position of (-10, -10) put this pivot at (190,
// 140).
void RectTransform::Apply() {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return;
    }
    const Rect p = parent->LocalRect();
    const Vec2 minPos = p.Min() + p.Size() * m_AnchorMin;
    const Vec2 maxPos = p.Min() + p.Size() * m_AnchorMax;
    // Lerp at 0 yields minPos; the pivot then picks the point within the anchors' span, its middle
    // at 0.5.
    const Vec2 position = Lerp(minPos, maxPos, 0.0f) + (maxPos - minPos) * m_Pivot + m_AnchoredPosition;
    const Vec3 current = GetObject().LocalPosition();
    // Writes only on a real move, and keeps z, which the anchors do not govern.
    if (current.x != position.x || current.y != position.y) {
        GetObject().SetLocalPosition({position.x, position.y, current.z});
    }
}

} // namespace Engine
