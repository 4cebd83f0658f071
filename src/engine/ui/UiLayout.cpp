#include "engine/ui/UiLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void UiLayoutSystem::LayoutSubtree(Object& object) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->Apply();
    }
    for (const bool ownSize : {true, false}) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            if (auto* controller = dynamic_cast<LayoutController*>(&object.ComponentAt(i));
                controller != nullptr && controller->IsActiveAndEnabled() && controller->SizesItself() == ownSize) {
                controller->ArrangeLayout();
            }
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        LayoutSubtree(object.Child(i));
    }
}

void UiLayoutSystem::OnLayout() {
    m_Canvases.clear();
    m_Runtime.FindComponents(m_Canvases);
    for (Canvas* canvas : m_Canvases) {
        const Object* parent = canvas->GetObject().Parent();
        if (parent != nullptr && parent->GetComponent<RectTransform>() != nullptr) {
            continue;
        }
        canvas->FitToScreen();
        LayoutSubtree(canvas->GetObject());
    }
}

} // namespace Engine
