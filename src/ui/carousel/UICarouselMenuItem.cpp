/*
 * Shows or hides a page by switching its whole object on or off, and requires the page's section
 * in its data.
 */
#include "ui/carousel/UICarouselMenuItem.h"

#include "engine/core/Object.h"

namespace Orvel {

void UICarouselMenuItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("Section", m_Section);
}

void UICarouselMenuItem::Show() {
    GetObject().SetActive(true);
}

void UICarouselMenuItem::Hide() {
    GetObject().SetActive(false);
}

} // namespace Orvel
