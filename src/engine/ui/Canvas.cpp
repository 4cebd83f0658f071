/*
 * Draws an interface tree depth first, carrying group alpha downwards and opening and closing clip
 * regions around subtrees. Draw starts a walk only on a canvas that draws itself; DrawSubtree then
 * takes in nested canvases, except those that override sorting, which get a walk of their own.
 * FitToScreen keeps the outermost canvas as large as the screen, and RectMask supplies the
 * rectangular clip.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/LayoutShape.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectMask::BeginClip(DrawList& list, const UiDrawContext& /*context*/) {
    if (const auto* rect = GetObject().GetComponent<RectTransform>()) {
        list.PushClip(rect->WorldRect());
    }
}

void RectMask::EndClip(DrawList& list) {
    // The same condition as in BeginClip, so that each pop has its push; the rectangle must not be
    // added or removed between the two calls.
    if (GetObject().GetComponent<RectTransform>() != nullptr) {
        list.PopClip();
    }
}

bool RectMask::Admits(Vec2 worldPoint) const {
    const auto* rect = GetObject().GetComponent<RectTransform>();
    // Without a rectangle nothing is clipped in drawing, so every point is let through as well.
    return rect == nullptr || rect->ContainsWorldPoint(worldPoint);
}

void Canvas::DescribeFields(Fields& fields) {
    LayoutShape::Changed();
    Drawable::DescribeFields(fields);
    fields.Optional("RenderMode", m_RenderMode);
    fields.Optional("OverrideSorting", m_OverrideSorting);
}

void Canvas::OnCreate() {
    FitToScreen();
}

bool Canvas::DrawsItself() const {
    const Object* parent = GetObject().Parent();
    return m_OverrideSorting || parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

// Climbs until a canvas draws itself. The parent is not checked for null because DrawsItself
// returns false only when a canvas exists above this one.
Canvas& Canvas::DrawingCanvas() {
    Canvas* canvas = this;
    while (!canvas->DrawsItself()) {
        canvas = canvas->GetObject().Parent()->GetComponentInParent<Canvas>();
    }
    return *canvas;
}

void Canvas::FitToScreen() {
    const Object* parent = GetObject().Parent();
    if (m_RenderMode == CanvasRenderMode::WorldSpace ||
        (parent != nullptr && parent->GetComponentInParent<Canvas>() != nullptr)) {
        return;
    }
    auto* rect = GetObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Screen& screen = GetRuntime().GetScreen();
    const Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // Writes only on a difference, so a canvas that already fits is left untouched. Unequal
    // anchors also count as one, since the size delta is the full size only when the anchors
    // coincide.
    if (rect->SizeDelta() != size || rect->AnchorMin() != rect->AnchorMax()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(size);
    }
}

void Canvas::Draw(DrawList& list, const DrawContext& context) {
    if (!DrawsItself()) {
        return;
    }
    UiDrawContext ui;
    ui.pixelsPerUnit = context.pixelsPerUnit;
    const Object* parent = GetObject().Parent();
    // Starts from the parent because DrawSubtree applies this object's own group; counting it here
    // too would turn an alpha of 0.5 into 0.25.
    ui.alpha = parent != nullptr ? CanvasGroup::AlphaOf(*parent) : 1.0f;
    DrawSubtree(GetObject(), list, ui, true);
}

void Canvas::DrawSubtree(Object& object, DrawList& list, UiDrawContext context, bool isRoot) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (!isRoot) {
        if (const auto* nested = object.GetComponent<Canvas>(); nested != nullptr && nested->m_OverrideSorting) {
            return;
        }
    }
    if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
        context.alpha = group->IgnoreParentGroups() ? group->Alpha() : context.alpha * group->Alpha();
    }
    // Leaves before any clip is opened, so no EndClip is owed.
    if (context.alpha <= 0.0f) {
        return;
    }
    ClipRegion* clip = object.GetComponent<ClipRegion>();
    if (clip != nullptr && !clip->IsEnabled()) {
        clip = nullptr;
    }
    if (clip != nullptr) {
        clip->BeginClip(list, context);
    }
    if (clip == nullptr || clip->ShowsOwnGraphics()) {
        // One buffer serves the whole recursion. That works because the loop below is finished
        // with it before the children are visited and refill it.
        m_Graphics.clear();
        object.GetComponents(m_Graphics);
        for (Graphic* graphic : m_Graphics) {
            if (graphic->IsEnabled()) {
                graphic->DrawGraphic(list, context);
            }
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        DrawSubtree(object.Child(i), list, context, false);
    }
    if (clip != nullptr) {
        clip->EndClip(list);
    }
}

} // namespace Engine
