#include "engine/ui/UiLayout.h"

#include <array>

#include "engine/core/LayoutShape.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

/// Layout controllers of one object kept aside for the second pass; an object with more is asked again.
constexpr std::size_t LAYOUT_CONTROLLERS_KEPT = 8;

/// Gathers, in tree order, the canvases that lay out a tree of their own: those whose parent has no rectangle. A
/// canvas under a rectangle is laid out with its parent's tree. Objects know whether they hold a rectangle or a
/// canvas, so that the walk asks no component its type.
void LayoutFindRootCanvases(const Object& object, bool parentHasRect, std::vector<Canvas*>& out) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (!parentHasRect && object.HasCanvas()) {
        object.GetComponents(out);
    }
    const bool hasRect = object.HasRect();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        LayoutFindRootCanvases(object.Child(i), hasRect, out);
    }
}

void LayoutGatherRootCanvases(const Runtime& runtime, std::vector<Canvas*>& out) {
    for (std::size_t s = 0; s < runtime.SceneCount(); ++s) {
        const Scene& scene = runtime.SceneAt(s);
        for (std::size_t r = 0; r < scene.RootCount(); ++r) {
            if (const Object& root = scene.Root(r); !root.IsDestroying()) {
                LayoutFindRootCanvases(root, false, out);
            }
        }
    }
}

} // namespace

void UiLayoutSystem::LayoutSubtree(Object& object) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->Apply();
    }
    // Controllers that size their own rectangle run first, then those that place the children; each component's
    // type is asked once.
    std::array<LayoutController*, LAYOUT_CONTROLLERS_KEPT> placing{};
    std::size_t kept = 0;
    bool overflow = false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* controller = dynamic_cast<LayoutController*>(&object.ComponentAt(i));
        if (controller == nullptr) {
            continue;
        }
        if (controller->SizesItself()) {
            if (controller->IsActiveAndEnabled()) {
                controller->ArrangeLayout();
            }
        } else if (kept < placing.size()) {
            placing[kept++] = controller;
        } else {
            overflow = true;
        }
    }
    if (overflow) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            if (auto* controller = dynamic_cast<LayoutController*>(&object.ComponentAt(i));
                controller != nullptr && controller->IsActiveAndEnabled() && !controller->SizesItself()) {
                controller->ArrangeLayout();
            }
        }
    } else {
        for (std::size_t i = 0; i < kept; ++i) {
            if (placing[i]->IsActiveAndEnabled()) {
                placing[i]->ArrangeLayout();
            }
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        LayoutSubtree(object.Child(i));
    }
}

void UiLayoutSystem::OnLayout() {
    // The root canvases change only with the shape of the scenes.
    if (m_CanvasesShape != SceneShape::Version()) {
        m_Gathered.clear();
        LayoutGatherRootCanvases(m_Runtime, m_Gathered);
        m_CanvasesShape = SceneShape::Version();
        if (m_Gathered != m_Canvases) {
            m_Canvases.swap(m_Gathered);
            LayoutShape::Changed();
        }
    }
    for (Canvas* canvas : m_Canvases) {
        canvas->FitToScreen();
    }
    // Laying out is the same work each frame until something that it reads changes. A pass that itself moved
    // something (a row sized by text that a fitter then resized) is followed by another, until one moves nothing,
    // as laying out every frame would settle.
    if (m_LaidOutShape == LayoutShape::Version()) {
        return;
    }
    const std::uint64_t before = LayoutShape::Version();
    for (Canvas* canvas : m_Canvases) {
        LayoutSubtree(canvas->GetObject());
    }
    ++m_Passes;
    m_LaidOutShape = LayoutShape::Version() == before ? before : 0;
}

} // namespace Engine
