#pragma once

#include "engine/core/LayoutShape.h"
#include "engine/data/Fields.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
template <> struct EnumNames<FitMode> {
    static constexpr std::array<std::pair<std::string_view, FitMode>, 3> Names{{
        {"Unconstrained", FitMode::Unconstrained},
        {"MinSize", FitMode::MinSize},
        {"PreferredSize", FitMode::PreferredSize},
    }};
};

/// Sizes its own rectangle to what its object's contents offer (a text, a group of children): the width first,
/// then the height, which may depend on it.
class ContentSizeFitter final : public LayoutController {
public:
    void DescribeFields(Fields& fields) override;

    void SetFit(int axis, FitMode mode) { LayoutShape::Assign(m_Fit[axis], mode); }
    FitMode Fit(int axis) const { return m_Fit[axis]; }

    bool SizesItself() const override { return true; }
    void ArrangeLayout() override;

private:
    void FitAxis(int axis);

    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Engine
