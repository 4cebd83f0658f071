/*
 * Keeps a stack of drawing states, one level for each bound target, with the back buffer's at the
 * bottom. Reset starts a frame with that one level, PushTarget and PopTarget move the depth, and
 * clip and mask calls change only the top level. A call that does not fit the current state is
 * logged and changes nothing, and the functions that return a bool report this as false.
 */
#include "platform/gpu/RenderState.h"

#include "platform/log/Log.h"

namespace Platform {

void RenderStateStack::Start(TargetState& state, RenderTargetHandle target, PixelSize size, const Affine2D& view,
                             const PixelRect& drawable) {
    state.target = target;
    state.size = size;
    state.view = view;
    state.clips.clear();
    // This first rectangle is never popped, so Clip() always has one to return.
    state.clips.push_back(drawable);
    state.maskLevel = 0;
    state.writingMask = false;
    state.outsideMask = false;
}

void RenderStateStack::Reset(RenderTargetHandle target, PixelSize size, const Affine2D& view,
                             const PixelRect& drawable) {
    // Levels left over from the last frame are reported and then dropped, so a missing PopTarget
    // cannot carry into this one.
    if (m_Depth > 1) {
        Log::Error("A frame began with {} render targets still pushed", m_Depth - 1);
    }
    m_Depth = 1;
    Start(m_Stack[0], target, size, view, drawable);
}

void RenderStateStack::PushTarget(RenderTargetHandle target, PixelSize size) {
    // Storage grows only when the depth exceeds what was reached before. Growing may move the
    // levels, so a reference from Top() must not be kept across a push.
    if (m_Depth == m_Stack.size()) {
        m_Stack.emplace_back();
    }
    Start(m_Stack[m_Depth++], target, size, {}, {0, 0, size.width, size.height});
}

bool RenderStateStack::PopTarget() {
    if (m_Depth <= 1) {
        Log::Error("PopTarget without a matching PushTarget");
        return false;
    }
    const TargetState& top = Top();
    // Clips or masks left open are only reported: the pop still goes ahead, and Start clears them
    // when the level is used again.
    if (top.clips.size() > 1 || top.maskLevel > 0 || top.writingMask) {
        Log::Error("A render target was popped with {} clips and {} masks open", top.clips.size() - 1, top.maskLevel);
    }
    --m_Depth;
    return true;
}

void RenderStateStack::PushClip(const RectF& area) {
    TargetState& top = Top();
    // The area is turned into pixels with the view of this moment, so a later SetView does not
    // move the clip. Cutting it to the current clip makes the top rectangle enough on its own:
    // with a view that doubles, 10 to 30 becomes 20 to 60, and under a clip ending at 50 it
    // becomes 20 to 50.
    top.clips.push_back(PixelsCovered(top.view.ApplyBounds(area)).Intersect(top.Clip()));
}

bool RenderStateStack::PopClip() {
    TargetState& top = Top();
    if (top.clips.size() <= 1) {
        Log::Error("PopScissor without a matching PushScissor");
        return false;
    }
    top.clips.pop_back();
    return true;
}

bool RenderStateStack::BeginMask() {
    TargetState& top = Top();
    if (top.writingMask) {
        Log::Error("BeginMask while a mask is already being drawn");
        return false;
    }
    // The level rises only in EndMask, so a mask begun at 254 ends at 255, and the next BeginMask
    // is refused.
    if (top.maskLevel >= MAX_MASK_LEVEL) {
        Log::Error("Masks nest deeper than {} levels", MAX_MASK_LEVEL);
        return false;
    }
    top.writingMask = true;
    return true;
}

bool RenderStateStack::EndMask() {
    TargetState& top = Top();
    if (!top.writingMask) {
        Log::Error("EndMask without a matching BeginMask");
        return false;
    }
    top.writingMask = false;
    ++top.maskLevel;
    return true;
}

bool RenderStateStack::PopMask() {
    TargetState& top = Top();
    // A mask still being drawn has not been counted yet; popping now would take away the enclosing
    // one instead.
    if (top.writingMask || top.maskLevel == 0) {
        Log::Error("PopMask without a finished mask to pop");
        return false;
    }
    --top.maskLevel;
    return true;
}

bool RenderStateStack::SetOutsideMask(bool outside) {
    TargetState& top = Top();
    if (top.outsideMask == outside) {
        return false;
    }
    top.outsideMask = outside;
    return true;
}

} // namespace Platform
