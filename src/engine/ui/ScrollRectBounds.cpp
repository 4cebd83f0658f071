/*
 * Works out where the content stands against its viewport and moves it. Everything is compared in
 * the viewport's local space: the content's world corners become a rectangle there, and its ends
 * are set against the viewport's own rectangle. A resulting move goes back through world space
 * into the space of the content's parent. Without content or a viewport nothing moves.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollMotion.h"

// Where the content stands against the viewport: its rectangle, the way back within its ends, normalized positions.

namespace Engine {

Rect ScrollRect::ContentInView() const {
    const RectTransform* content = m_Content.Get();
    const RectTransform* view = Viewport();
    if (content == nullptr || view == nullptr) {
        return {};
    }
    Vec2 corners[4];
    content->WorldCorners(corners);
    const Affine2 toView = view->GetObject().WorldToLocal();
    // Both limits start from a real corner, since starting from zero would pull the origin into
    // the box. Taking all four corners gives an upright box even when the content is rotated or
    // flipped against the viewport.
    Vec2 lo = toView.Apply(corners[0]);
    Vec2 hi = lo;
    for (const Vec2& corner : corners) {
        const Vec2 p = toView.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 ScrollRect::OffsetToBounds(const Rect& content) const {
    const RectTransform* view = Viewport();
    const RectTransform* rect = m_Content.Get();
    if (view == nullptr || rect == nullptr) {
        return {};
    }
    const Rect v = view->LocalRect();
    const Vec2 pivot = rect->Pivot();
    Vec2 offset;
    if (m_Horizontal) {
        offset.x = ScrollAxes::OffsetOnAxis(content.x, content.XMax(), v.x, v.XMax(), pivot.x);
    }
    if (m_Vertical) {
        offset.y = ScrollAxes::OffsetOnAxis(content.y, content.YMax(), v.y, v.YMax(), pivot.y);
    }
    return offset;
}

Vec2 ScrollRect::ViewPoint(Vec2 world) const {
    const RectTransform* view = Viewport();
    return view != nullptr ? view->GetObject().WorldToLocal().Apply(world) : world;
}

void ScrollRect::MoveContent(Vec2 viewDelta) {
    RectTransform* content = m_Content.Get();
    const RectTransform* view = Viewport();
    if (content == nullptr || view == nullptr || (viewDelta.x == 0 && viewDelta.y == 0)) {
        return;
    }
    // The move is a difference and not a place, so it goes through ApplyVector where ViewPoint
    // uses Apply. The route through world space lets the content and the viewport have different
    // parents and scales.
    Vec2 delta = view->GetObject().LocalToWorld().ApplyVector(viewDelta);
    if (const Object* parent = content->GetObject().Parent()) {
        delta = parent->WorldToLocal().ApplyVector(delta);
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
}

Vec2 ScrollRect::NormalizedPosition() const {
    const RectTransform* view = Viewport();
    if (view == nullptr || m_Content.IsEmpty()) {
        return {};
    }
    const Rect c = ContentInView();
    const Rect v = view->LocalRect();
    Vec2 n;
    for (int axis = 0; axis < 2; ++axis) {
        // Content 300 wide in a view 100 wide has 200 to spare; with its left end 50 left of the
        // view's, the position is 50 / 200 = 0.25.
        const float spare = ScrollAxes::At(c.Size(), axis) - ScrollAxes::At(v.Size(), axis);
        if (spare > 0) {
            ScrollAxes::At(n, axis) = (ScrollAxes::At(v.Min(), axis) - ScrollAxes::At(c.Min(), axis)) / spare;
        }
    }
    return n;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    const RectTransform* view = Viewport();
    if (view == nullptr || m_Content.IsEmpty()) {
        return;
    }
    const Rect c = ContentInView();
    const Rect v = view->LocalRect();
    const float spare = ScrollAxes::At(c.Size(), axis) - ScrollAxes::At(v.Size(), axis);
    if (spare <= 0) {
        return;
    }
    Vec2 move;
    // This is NormalizedPosition solved for the content's minimum: 0.25 with 200 to spare puts it
    // 50 before the view's. The value is not clamped, so one outside 0 to 1 takes the content past
    // its ends.
    ScrollAxes::At(move, axis) = (ScrollAxes::At(v.Min(), axis) - value * spare) - ScrollAxes::At(c.Min(), axis);
    // Speed left on this axis would carry the content away from the place just set; the other axis
    // keeps its own.
    ScrollAxes::At(m_Velocity, axis) = 0;
    MoveContent(move);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedAxis(0, x);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedAxis(1, y);
}

} // namespace Engine
