#pragma once

#include <vector>

#include "platform/geometry/Geometry.h"
#include "platform/gpu/GpuTypes.h"

namespace Platform {

/// What is set while drawing into one target: its view, its clip rectangles and its mask level.
struct TargetState {
    RenderTargetHandle target;
    PixelSize size;
    Affine2D view;
    /// In target pixels; the first is the whole area that may be drawn.
    std::vector<PixelRect> clips;
    int maskLevel = 0;
    bool writingMask = false;
    /// Draws show outside the innermost mask instead of inside it.
    bool outsideMask = false;

    const PixelRect& Clip() const { return clips.back(); }
};

/// The bookkeeping of targets, clips and masks that every GPU backend shares; misuse is logged and refused.
/// Popped levels keep their storage, so that a steady frame allocates nothing.
class RenderStateStack {
public:
    /// Deepest mask nesting that an 8-bit stencil holds.
    static constexpr int MAX_MASK_LEVEL = 255;

    void Reset(RenderTargetHandle target, PixelSize size, const Affine2D& view, const PixelRect& drawable);
    void PushTarget(RenderTargetHandle target, PixelSize size);
    bool PopTarget();
    TargetState& Top() { return m_Stack[m_Depth - 1]; }
    const TargetState& Top() const { return m_Stack[m_Depth - 1]; }

    void PushClip(const RectF& area);
    bool PopClip();
    bool BeginMask();
    bool EndMask();
    bool PopMask();
    /// Whether the state changed.
    bool SetOutsideMask(bool outside);

private:
    static void Start(TargetState& state, RenderTargetHandle target, PixelSize size, const Affine2D& view,
                      const PixelRect& drawable);

    std::vector<TargetState> m_Stack{TargetState{{}, {}, {}, {PixelRect{}}}};
    /// Levels in use; those above stay allocated for the next push.
    std::size_t m_Depth = 1;
};

} // namespace Platform
