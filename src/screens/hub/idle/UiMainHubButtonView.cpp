/*
 * Paints an entry's icons and caption together in the active or the idle colour. It touches just
 * its own entry, so moving the active mark takes SetDefault on the old entry and SetActive on the
 * new one.
 */
#include "screens/hub/idle/UiMainHubButtonView.h"

#include "engine/ui/Graphic.h"
#include "ui/controls/UIButton.h"
#include "ui/widgets/GlobalColors.h"

namespace Orvel {

void UiMainHubButtonView::DescribeFields(Engine::Fields& fields) {
    fields.Optional("LeftIcon", m_LeftIcon);
    fields.Optional("RightIcon", m_RightIcon);
    fields.Optional("LabelText", m_LabelText);
    fields.Optional("ButtonType", m_ButtonType);
    fields.Optional("Button", m_Button);
}

namespace {

void PaintMainHubButton(std::initializer_list<Engine::Graphic*> parts, Engine::Color color) {
    for (Engine::Graphic* part : parts) {
        // The parts are optional fields, so an entry without a right icon still gets the rest
        // painted.
        if (part != nullptr) {
            part->SetColor(color);
        }
    }
}

} // namespace

void UiMainHubButtonView::SetActive() {
    PaintMainHubButton({m_LeftIcon.Get(), m_RightIcon.Get(), m_LabelText.Get()}, GlobalColors::ActiveOrange);
}

void UiMainHubButtonView::SetDefault() {
    PaintMainHubButton({m_LeftIcon.Get(), m_RightIcon.Get(), m_LabelText.Get()}, GlobalColors::DefaultIdle);
}

} // namespace Orvel
