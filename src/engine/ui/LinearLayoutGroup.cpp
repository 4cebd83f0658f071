/*
 * Arranges children in a line, one axis at a time. ChildSizes gives each child's needs, Totals
 * adds them up along the main axis or takes the largest across it, and ArrangeAxis divides the
 * group's own size accordingly. Measuring and placing both rely on ChildSizes, so they agree.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LinearLayoutGroup::DescribeFields(Fields& fields) {
    LayoutShape::Changed();
    LayoutGroup::DescribeFields(fields);
    fields.Optional("Spacing", m_Spacing);
    fields.Optional("ControlChildWidth", m_ControlSize[AXIS_X]);
    fields.Optional("ControlChildHeight", m_ControlSize[AXIS_Y]);
    fields.Optional("ChildForceExpandWidth", m_ForceExpand[AXIS_X]);
    fields.Optional("ChildForceExpandHeight", m_ForceExpand[AXIS_Y]);
}

LayoutSizes LinearLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (m_ControlSize[axis]) {
        sizes = LayoutSizes::Of(child.GetObject(), axis);
    } else {
        // An uncontrolled child counts with its present size as both minimum and preferred, so its
        // slot never shrinks below it.
        sizes.min = sizes.preferred = AxisOf(child.Size(), axis);
    }
    if (m_ForceExpand[axis]) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutSizes LinearLayoutGroup::Totals(int axis) const {
    const auto& children = Children();
    const float padding = m_Padding.Total(axis);
    LayoutSizes totals{padding, padding, 0};
    const bool along = axis == m_MainAxis;
    for (RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (along) {
            totals.min += sizes.min;
            totals.preferred += sizes.preferred;
            totals.flexible += sizes.flexible;
        } else {
            totals.min = std::max(totals.min, sizes.min + padding);
            totals.preferred = std::max(totals.preferred, sizes.preferred + padding);
            totals.flexible = std::max(totals.flexible, sizes.flexible);
        }
    }
    // Three children with a spacing of 10 add 20. The check also keeps size() - 1 from wrapping
    // round when there are no children.
    if (along && children.size() > 1) {
        const float gaps = m_Spacing * static_cast<float>(children.size() - 1);
        totals.min += gaps;
        totals.preferred += gaps;
    }
    totals.preferred = std::max(totals.min, totals.preferred);
    return totals;
}

void LinearLayoutGroup::ArrangeAxis(int axis) {
    const float size = OwnSize(axis);
    const float alignment = AxisOf(AlignmentFractions(m_ChildAlignment), axis);
    if (axis != m_MainAxis) {
        const float inner = size - m_Padding.Total(axis);
        for (RectTransform* child : Children()) {
            const LayoutSizes sizes = ChildSizes(*child, axis);
            // With 180 inside the padding, a minimum of 50 and a preferred size of 120, the child
            // gets 120, or 180 if it is flexible. The upper bound is kept at or above the minimum,
            // as std::clamp requires.
            const float room =
                std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(size, sizes.min) : sizes.preferred);
            const float start = StartOffset(axis, room);
            if (m_ControlSize[axis]) {
                PlaceChild(*child, axis, start, room);
            } else {
                const float own = AxisOf(child->Size(), axis);
                PlaceChild(*child, axis, start + (room - own) * alignment, own);
            }
        }
        return;
    }

    const LayoutSizes totals = Totals(axis);
    float position = m_Padding.Start(axis);
    float perFlexible = 0;
    const float surplus = size - totals.preferred;
    if (surplus > 0) {
        if (totals.flexible > 0) {
            // A surplus of 100 shared by children with flexible sizes 1 and 3 gives 25 per unit,
            // so they grow by 25 and 75.
            perFlexible = surplus / totals.flexible;
        } else {
            // StartOffset allows for the padding itself, so it is taken out of the total here.
            position = StartOffset(axis, totals.preferred - m_Padding.Total(axis));
        }
    }
    // A size of 150 between a minimum of 100 and a preferred 200 gives 0.5, putting each child
    // halfway. Below the minimum the result stays 0 and the children run past the end. Equal
    // totals skip the division by zero.
    const float towardsPreferred =
        totals.preferred > totals.min ? Clamp01((size - totals.min) / (totals.preferred - totals.min)) : 1.0f;
    for (RectTransform* child : Children()) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        const float slot = Lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
        if (m_ControlSize[axis]) {
            PlaceChild(*child, axis, position, slot);
        } else {
            const float own = AxisOf(child->Size(), axis);
            // The child keeps its size and is aligned within its slot, which is larger only when
            // it takes a flexible share.
            PlaceChild(*child, axis, position + (slot - own) * alignment, own);
        }
        position += slot + m_Spacing;
    }
}

} // namespace Engine
