/*
 * Adds an optional animation handle to the fields the base panel describes.
 */
#include "ui/popups/UIBasePopup.h"

#include "ui/popups/PopupAnimation.h"

namespace Orvel {

void UIBasePopup::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Optional("PopupAnimation", m_PopupAnimation);
}

} // namespace Orvel
