#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayoutShape.h"
#include "engine/ui/LayoutSource.h"

namespace Engine {

/// Overrides the sizes an object offers to its layout group, or takes it out of the layout. Values left negative
/// keep what the object's graphics or groups offer.
class LayoutElement final : public Component, public LayoutSource {
public:
    static constexpr int PRIORITY = 1;

    void DescribeFields(Fields& fields) override;

    float MinSize(int axis) const override { return m_Min[axis]; }
    float PreferredSize(int axis) const override { return m_Preferred[axis]; }
    float FlexibleSize(int axis) const override { return m_Flexible[axis]; }
    int LayoutPriority() const override { return PRIORITY; }
    bool IgnoresLayout() const override { return m_IgnoreLayout; }

    void SetIgnoreLayout(bool ignore) { LayoutShape::Assign(m_IgnoreLayout, ignore); }
    void SetMinSize(int axis, float size) { LayoutShape::Assign(m_Min[axis], size); }
    void SetPreferredSize(int axis, float size) { LayoutShape::Assign(m_Preferred[axis], size); }
    void SetFlexibleSize(int axis, float size) { LayoutShape::Assign(m_Flexible[axis], size); }

private:
    bool m_IgnoreLayout = false;
    float m_Min[2] = {-1, -1};
    float m_Preferred[2] = {-1, -1};
    float m_Flexible[2] = {-1, -1};
};

} // namespace Engine
