/*
 * Draws the image between the list's outside-mask begin and end, which must stay paired.
 */
#include "ui/widgets/UICutoutMask.h"

namespace Orvel {

void UICutoutMask::DrawGraphic(Engine::DrawList& list, const Engine::UiDrawContext& context) {
    list.BeginOutsideMask();
    Engine::Image::DrawGraphic(list, context);
    list.EndOutsideMask();
}

} // namespace Orvel
