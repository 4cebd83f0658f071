/*
 * Measures an object's contents and writes the result to its own rectangle, one axis at a time.
 * The order in ArrangeLayout matters, because the height may depend on the widths settled before
 * it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::DescribeFields(Fields& fields) {
    LayoutShape::Changed();
    fields.Optional("HorizontalFit", m_Fit[LayoutSource::AXIS_X]);
    fields.Optional("VerticalFit", m_Fit[LayoutSource::AXIS_Y]);
}

void ContentSizeFitter::FitAxis(int axis) {
    // An unconstrained axis keeps whatever size the rectangle already has.
    if (m_Fit[axis] == FitMode::Unconstrained) {
        return;
    }
    auto* rect = GetObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // Measured at the moment of the call, so the vertical pass sees the width that the horizontal
    // pass has just set.
    const LayoutSizes sizes = LayoutSizes::Of(GetObject(), axis);
    const float size = m_Fit[axis] == FitMode::MinSize ? sizes.min : sizes.preferred;
    if (axis == LayoutSource::AXIS_X) {
        rect->SetWidth(size);
    } else {
        rect->SetHeight(size);
    }
}

void ContentSizeFitter::ArrangeLayout() {
    FitAxis(LayoutSource::AXIS_X);
    // A group's children take their widths before the height is measured, so wrapped text counts its lines.
    if (auto* group = GetObject().GetComponent<LayoutGroup>(); group != nullptr && group->IsEnabled()) {
        group->ArrangeAxis(LayoutSource::AXIS_X);
    }
    FitAxis(LayoutSource::AXIS_Y);
}

} // namespace Engine
