#pragma once

#include <vector>

#include "engine/core/LayoutShape.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/UiAlignment.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

class RectTransform;

/// Places the rectangles of its object's children (those that take part in layout) and offers the size they need
/// to the layout around it. Positions are measured from the object's top-left corner, downwards.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    void DescribeFields(Fields& fields) override;

    void SetPadding(const Padding& padding) {
        m_Padding = padding;
        LayoutShape::Changed();
    }
    Alignment ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(Alignment alignment) { LayoutShape::Assign(m_ChildAlignment, alignment); }

    void ArrangeLayout() override;
    /// Places the children along one axis only (widths first lets text measure its height at its width).
    virtual void ArrangeAxis(int axis) = 0;

    float MinSize(int axis) const override { return Totals(axis).min; }
    float PreferredSize(int axis) const override { return Totals(axis).preferred; }
    float FlexibleSize(int axis) const override { return Totals(axis).flexible; }

protected:
    /// What the children need along an axis, padding included.
    virtual LayoutSizes Totals(int axis) const = 0;

    /// The children that take part in layout, in order.
    const std::vector<RectTransform*>& Children() const;
    /// The size of this object's rectangle along an axis.
    float OwnSize(int axis) const;
    /// Where a block of `required` units starts along an axis, aligned in the room the padding leaves.
    float StartOffset(int axis, float required) const;
    /// Puts a child at `offset` from this rectangle's top-left corner along an axis, with a size.
    static void PlaceChild(RectTransform& child, int axis, float offset, float size);

    Padding m_Padding;
    Alignment m_ChildAlignment = Alignment::TopLeft;

private:
    mutable std::vector<RectTransform*> m_Children;
};

} // namespace Engine
