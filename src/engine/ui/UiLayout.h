#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// A component that places or sizes the rectangles of its object's children (rows, columns, grids) or its own
/// (fit to content). The layout pass calls it after the object's own rectangle is placed and before its children.
class LayoutController : public Component {
public:
    virtual void ArrangeLayout() = 0;
    /// Whether it sizes its own rectangle (then it runs before the controllers that place the children).
    virtual bool SizesItself() const { return false; }
};

/// The layout step of the frame: every canvas tree is placed top-down from its screen-sized root, in the frames
/// after something that the layout reads changed (see `LayoutShape`).
class UiLayoutSystem final : public System {
public:
    explicit UiLayoutSystem(Runtime& runtime) : m_Runtime(runtime) {}
    void OnLayout() override;
    /// Lays out one subtree at once (for code that needs sizes before the frame's layout step).
    static void LayoutSubtree(Object& object);
    /// The frames in which the canvases were laid out.
    std::uint64_t Passes() const { return m_Passes; }

private:
    Runtime& m_Runtime;
    std::vector<class Canvas*> m_Canvases;
    std::vector<class Canvas*> m_Gathered;
    std::uint64_t m_CanvasesShape = 0;
    std::uint64_t m_LaidOutShape = 0;
    std::uint64_t m_Passes = 0;
};

} // namespace Engine
