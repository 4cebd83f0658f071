/*
 * Binds each visual interface component type to the name that data files use for it, by handing
 * both to the caller's registry.
 */
#include "engine/ui/UiVisualComponents.h"

#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PageCurl.h"

namespace Engine {

// The strings are part of the data format: a class can be renamed freely while its string stays,
// but a changed string no longer matches files written with the old one.
void RegisterUiVisualComponents(ComponentRegistry& registry) {
    registry.Register<Image>("Image");
    registry.Register<Label>("Label");
    registry.Register<Mask>("Mask");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<LayoutElement>("LayoutElement");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<Animator>("Animator");
    registry.Register<PageCurl>("PageCurl");
    registry.Register<PageCurlFace>("PageCurlFace");
}

} // namespace Engine
