#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Children in a row or a column, from their preferred sizes: each takes its preferred size while there is room,
/// shrinks towards its minimum when there is not, and shares what is left by its flexible size.
class LinearLayoutGroup : public LayoutGroup {
public:
    void DescribeFields(Fields& fields) override;

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { LayoutShape::Assign(m_Spacing, spacing); }
    /// Whether the group sets its children's size along an axis (otherwise it only moves them).
    void SetControlChildSize(int axis, bool control) { LayoutShape::Assign(m_ControlSize[axis], control); }
    /// Whether children take the spare room along an axis as if each were flexible.
    void SetChildForceExpand(int axis, bool expand) { LayoutShape::Assign(m_ForceExpand[axis], expand); }

    void ArrangeAxis(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : m_MainAxis(mainAxis) {}
    LayoutSizes Totals(int axis) const override;

private:
    LayoutSizes ChildSizes(RectTransform& child, int axis) const;

    /// 0 for a row, 1 for a column.
    int m_MainAxis;
    float m_Spacing = 0;
    bool m_ControlSize[2] = {true, true};
    bool m_ForceExpand[2] = {false, false};
};

/// Children side by side, left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(AXIS_X) {}
};

/// Children one under another, top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(AXIS_Y) {}
};

} // namespace Engine
