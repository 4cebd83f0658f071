/*
 * Shows or hides by activating or deactivating the component's own object.
 */
#include "ui/controls/UIButtonInfoView.h"

#include "engine/core/Object.h"

namespace Orvel {

void UIButtonInfoView::SetVisibility(bool visible) {
    GetObject().SetActive(visible);
}

} // namespace Orvel
