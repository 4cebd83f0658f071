/*
 * Supplies the geometry that layout groups share: which children take part, where a block of
 * content starts and how a child is pinned and sized. ArrangeLayout runs the derived group's
 * ArrangeAxis for x and then y.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Padding::Describe(Fields& fields) {
    fields.Optional("Padding", all);
    fields.Optional("PaddingLeft", left);
    fields.Optional("PaddingRight", right);
    fields.Optional("PaddingTop", top);
    fields.Optional("PaddingBottom", bottom);
}

void LayoutGroup::DescribeFields(Fields& fields) {
    LayoutShape::Changed();
    m_Padding.Describe(fields);
    fields.Optional("ChildAlignment", m_ChildAlignment);
}

void LayoutGroup::ArrangeLayout() {
    ArrangeAxis(AXIS_X);
    ArrangeAxis(AXIS_Y);
}

const std::vector<RectTransform*>& LayoutGroup::Children() const {
    // The same vector is refilled on each call, so a loop over the result must not call this again
    // on the same group.
    m_Children.clear();
    const Object& object = GetObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (IsLayoutIgnored(child)) {
            continue;
        }
        if (auto* rect = child.GetComponent<RectTransform>()) {
            m_Children.push_back(rect);
        }
    }
    return m_Children;
}

float LayoutGroup::OwnSize(int axis) const {
    const auto* rect = GetObject().GetComponent<RectTransform>();
    return rect != nullptr ? AxisOf(rect->Size(), axis) : 0;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const float room = OwnSize(axis) - m_Padding.Total(axis);
    // With a size of 200, padding of 10 on both sides and 100 required, a fraction of 0.5 gives 10
    // + 80 * 0.5 = 50.
    return m_Padding.Start(axis) + (room - required) * AxisOf(AlignmentFractions(m_ChildAlignment), axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float size) {
    // Both anchors meet at the top-left corner, so sizeDelta is the size itself. Up is positive,
    // hence the negated y: offset 10, size 40 and pivot 0.5 give -30.
    const float corner = axis == AXIS_X ? 0.0f : 1.0f;
    Vec2 anchorMin = child.AnchorMin();
    Vec2 anchorMax = child.AnchorMax();
    SetAxis(anchorMin, axis, corner);
    SetAxis(anchorMax, axis, corner);
    Vec2 sizeDelta = child.SizeDelta();
    SetAxis(sizeDelta, axis, size);
    Vec2 position = child.AnchoredPosition();
    const float pivot = AxisOf(child.Pivot(), axis);
    SetAxis(position, axis, axis == AXIS_X ? offset + size * pivot : -offset - size * (1 - pivot));
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(position);
}

} // namespace Engine
