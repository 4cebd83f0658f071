/*
 * Places children in equal cells, working out one axis at a time. CellCounts decides the columns
 * and rows; Totals turns them into the size the group asks for, and ArrangeAxis into positions. In
 * the flexible mode the count follows from the rectangle's current length along the start axis, so
 * that length must be settled before the other axis is measured or arranged.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Fields.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace GridLayoutDetail {

/// Slack so that cells exactly as wide as the room still fit.
constexpr float FIT_EPSILON = 1e-3f;

// Rounds up so that a part-filled line still counts: 7 children in lines of 3 give (7 + 2) / 3 =
// 3.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

} // namespace GridLayoutDetail

void GridLayoutGroup::DescribeFields(Fields& fields) {
    LayoutShape::Changed();
    LayoutGroup::DescribeFields(fields);
    fields.Optional("CellSize", m_CellSize);
    fields.Optional("Spacing", m_Spacing);
    fields.Optional("StartCorner", m_StartCorner);
    fields.Optional("StartAxis", m_StartAxis);
    fields.Optional("Constraint", m_Constraint);
    fields.Optional("ConstraintCount", m_ConstraintCount);
}

int GridLayoutGroup::CellsFitting(int axis, float length) const {
    const float cell = AxisOf(m_CellSize, axis);
    const float spacing = AxisOf(m_Spacing, axis);
    // n cells have only n - 1 gaps, so one spacing is added to the room: without padding, cells of
    // 100 with spacing 10 in 430 give 440 / 110 = 4, where 430 / 110 would give 3.
    const float room = length - m_Padding.Total(axis) + spacing + GridLayoutDetail::FIT_EPSILON;
    return std::max(1, cell + spacing > 0 ? static_cast<int>(std::floor(room / (cell + spacing))) : 1);
}

float GridLayoutGroup::BlockSize(int axis, int cells) const {
    return cells <= 0 ? 0
                      : AxisOf(m_CellSize, axis) * static_cast<float>(cells) +
                            AxisOf(m_Spacing, axis) * static_cast<float>(cells - 1);
}

Vec2Int GridLayoutGroup::CellCounts() const {
    using GridLayoutDetail::CeilDiv;
    const int count = static_cast<int>(Children().size());
    // A count of zero or less is raised to 1, which keeps the divisions valid.
    const int fixed = std::max(1, m_ConstraintCount);
    switch (m_Constraint) {
    case GridConstraint::FixedColumnCount:
        return {fixed, CeilDiv(count, fixed)};
    case GridConstraint::FixedRowCount:
        return {CeilDiv(count, fixed), fixed};
    case GridConstraint::Flexible:
    default:
        if (m_StartAxis == GridAxis::Horizontal) {
            // No more columns than children, so a short line is aligned by its real width; at
            // least 1 even when empty, since it is a divisor next.
            const int columns = std::min(CellsFitting(AXIS_X, OwnSize(AXIS_X)), std::max(1, count));
            return {columns, CeilDiv(count, columns)};
        }
        const int rows = std::min(CellsFitting(AXIS_Y, OwnSize(AXIS_Y)), std::max(1, count));
        return {CeilDiv(count, rows), rows};
    }
}

LayoutSizes GridLayoutGroup::Totals(int axis) const {
    const int count = static_cast<int>(Children().size());
    const float padding = m_Padding.Total(axis);
    const bool flowsAlong =
        m_Constraint == GridConstraint::Flexible && (axis == AXIS_X) == (m_StartAxis == GridAxis::Horizontal);
    if (flowsAlong) {
        // Room for one cell at least, and a square block by preference.
        const int square = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        // For 7 children the square is 3 cells long, from the root 2.65 rounded up; with no
        // children both sizes shrink to the padding.
        return {padding + BlockSize(axis, std::min(1, count)), padding + BlockSize(axis, square), 0};
    }
    const Vec2Int cells = CellCounts();
    const float size = padding + BlockSize(axis, axis == AXIS_X ? cells.x : cells.y);
    return {size, size, 0};
}

void GridLayoutGroup::ArrangeAxis(int axis) {
    const auto& children = Children();
    const int count = static_cast<int>(children.size());
    // Besides saving work, this protects the division below: with a fixed count on one side, the
    // other side is 0 when there are no children.
    if (count == 0) {
        return;
    }
    const Vec2Int cells = CellCounts();
    const int perLine = m_StartAxis == GridAxis::Horizontal ? cells.x : cells.y;
    const int actual = axis == AXIS_X ? cells.x : cells.y;
    const float start = StartOffset(axis, BlockSize(axis, actual));
    const int corner = static_cast<int>(m_StartCorner);
    // The corner's number holds both directions: odd values fill from the far end in x, and 2 and
    // 3 do so in y.
    const bool flipped = axis == AXIS_X ? corner % 2 == 1 : corner / 2 == 1;
    const bool lineAxis = (axis == AXIS_X) == (m_StartAxis == GridAxis::Horizontal);
    for (int i = 0; i < count; ++i) {
        int cell = lineAxis ? i % perLine : i / perLine;
        if (flipped) {
            // Mirrors within the whole block, so of 3 cells, cell 0 becomes 2 and a part-filled
            // line leaves its gap at the near end.
            cell = actual - 1 - cell;
        }
        const float step = AxisOf(m_CellSize, axis) + AxisOf(m_Spacing, axis);
        PlaceChild(*children[i], axis, start + step * static_cast<float>(cell), AxisOf(m_CellSize, axis));
    }
}

} // namespace Engine
