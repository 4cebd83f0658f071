/*
 * Answers which graphics lie under a screen point. RaycastAll gathers the canvases, sorts them
 * topmost first, turns the point into each canvas's space and walks its objects. The canvas and
 * graphic lists are scratch members refilled by each query, so one raycaster cannot run two
 * queries at once.
 */
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiScreen.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Vec2 UiRaycaster::ScreenToCanvas(Vec2 screen, const Canvas* canvas) const {
    return UiScreen::ScreenToCanvas(m_Runtime, screen, canvas);
}

void UiRaycaster::CollectCanvasesUnder(Object& object) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (auto* canvas = object.GetComponent<Canvas>();
        canvas != nullptr && canvas->IsEnabled() && canvas->DrawsItself()) {
        // The size before the push is the canvas's place in tree order: 0, 1, 2. std::sort does
        // not keep equal elements in order, so the comparison needs this number.
        m_Canvases.push_back({canvas, static_cast<int>(m_Canvases.size())});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectCanvasesUnder(object.Child(i));
    }
}

void UiRaycaster::CollectCanvases() {
    m_Canvases.clear();
    for (std::size_t s = 0; s < m_Runtime.SceneCount(); ++s) {
        const Scene& scene = m_Runtime.SceneAt(s);
        for (std::size_t r = 0; r < scene.RootCount(); ++r) {
            if (!scene.Root(r).IsDestroying()) {
                CollectCanvasesUnder(scene.Root(r));
            }
        }
    }
    // Topmost first: the highest sorting layer and order, and among equals the one later in the hierarchy.
    std::sort(m_Canvases.begin(), m_Canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.canvas->SortingLayer() != b.canvas->SortingLayer()) {
            return a.canvas->SortingLayer() > b.canvas->SortingLayer();
        }
        if (a.canvas->SortingOrder() != b.canvas->SortingOrder()) {
            return a.canvas->SortingOrder() > b.canvas->SortingOrder();
        }
        return a.order > b.order;
    });
}

void UiRaycaster::RaycastSubtree(Object& object, Canvas& canvas, Vec2 world, bool isRoot,
                                 std::vector<UiRaycastHit>& hits) {
    if (!object.IsActiveInHierarchy() || object.IsDestroying()) {
        return;
    }
    if (!isRoot) {
        // A nested canvas with its own sorting ends the walk here; isRoot keeps the canvas being
        // walked from ending its own.
        if (const auto* nested = object.GetComponent<Canvas>(); nested != nullptr && nested->OverrideSorting()) {
            return;
        }
    }
    // A point outside the clip region drops the object's own graphics as well as its whole
    // subtree.
    if (const auto* clip = object.GetComponent<ClipRegion>();
        clip != nullptr && clip->IsEnabled() && !clip->Admits(world)) {
        return;
    }
    // One list serves every level of the recursion, so the loop over it must finish before the
    // children are visited and refill it.
    m_Graphics.clear();
    object.GetComponents(m_Graphics);
    for (Graphic* graphic : m_Graphics) {
        if (graphic->IsActiveAndEnabled() && graphic->IsRaycastTarget() && graphic->HitTest(world) &&
            CanvasGroup::IsRaycastable(object)) {
            hits.push_back({Handle<Graphic>(graphic), Handle<Object>(object), Handle<Canvas>(canvas), world});
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        RaycastSubtree(object.Child(i), canvas, world, false, hits);
    }
}

void UiRaycaster::RaycastAll(Vec2 screen, std::vector<UiRaycastHit>& hits) {
    hits.clear();
    CollectCanvases();
    for (const CanvasEntry& entry : m_Canvases) {
        // Marks where this canvas's hits begin. If earlier canvases left 2 hits and this one adds
        // a parent and then its child, only entries 2 and 3 are swapped, which puts the child
        // first.
        const std::size_t first = hits.size();
        RaycastSubtree(entry.canvas->GetObject(), *entry.canvas, ScreenToCanvas(screen, entry.canvas), true, hits);
        // Drawn later means on top: within a canvas the last hit found is the topmost.
        std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
    }
}

} // namespace Engine
