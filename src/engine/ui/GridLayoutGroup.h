#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

enum class GridCorner { TopLeft, TopRight, BottomLeft, BottomRight };
template <> struct EnumNames<GridCorner> {
    static constexpr std::array<std::pair<std::string_view, GridCorner>, 4> Names{{
        {"TopLeft", GridCorner::TopLeft},
        {"TopRight", GridCorner::TopRight},
        {"BottomLeft", GridCorner::BottomLeft},
        {"BottomRight", GridCorner::BottomRight},
    }};
};

enum class GridAxis { Horizontal, Vertical };
template <> struct EnumNames<GridAxis> {
    static constexpr std::array<std::pair<std::string_view, GridAxis>, 2> Names{{
        {"Horizontal", GridAxis::Horizontal},
        {"Vertical", GridAxis::Vertical},
    }};
};

/// Flexible fits as many columns (or rows) as the rectangle has room for; the others fix their count.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
template <> struct EnumNames<GridConstraint> {
    static constexpr std::array<std::pair<std::string_view, GridConstraint>, 3> Names{{
        {"Flexible", GridConstraint::Flexible},
        {"FixedColumnCount", GridConstraint::FixedColumnCount},
        {"FixedRowCount", GridConstraint::FixedRowCount},
    }};
};

/// Children in cells of one size, filled row by row (or column by column) from a corner; the block of cells is
/// aligned in the rectangle.
class GridLayoutGroup final : public LayoutGroup {
public:
    void DescribeFields(Fields& fields) override;

    void SetCellSize(Vec2 size) { LayoutShape::Assign(m_CellSize, size); }
    void SetSpacing(Vec2 spacing) { LayoutShape::Assign(m_Spacing, spacing); }
    void SetStartCorner(GridCorner corner) { LayoutShape::Assign(m_StartCorner, corner); }
    void SetStartAxis(GridAxis axis) { LayoutShape::Assign(m_StartAxis, axis); }
    void SetConstraint(GridConstraint constraint, int count) {
        LayoutShape::Assign(m_Constraint, constraint);
        LayoutShape::Assign(m_ConstraintCount, count);
    }

    /// Columns and rows for the current children and rectangle.
    Vec2Int CellCounts() const;

    void ArrangeAxis(int axis) override;

protected:
    LayoutSizes Totals(int axis) const override;

private:
    /// How many cells of an axis fit in a length.
    int CellsFitting(int axis, float length) const;
    float BlockSize(int axis, int cells) const;

    Vec2 m_CellSize{100, 100};
    Vec2 m_Spacing;
    GridCorner m_StartCorner = GridCorner::TopLeft;
    GridAxis m_StartAxis = GridAxis::Horizontal;
    GridConstraint m_Constraint = GridConstraint::Flexible;
    int m_ConstraintCount = 2;
};

} // namespace Engine
