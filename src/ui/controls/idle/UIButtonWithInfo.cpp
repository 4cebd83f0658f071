/*
 * Adds an optional text and an optional root object to a button; without one of them, its setter
 * does nothing.
 */
#include "ui/controls/idle/UIButtonWithInfo.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace Orvel {

void UIButtonWithInfo::DescribeFields(Engine::Fields& fields) {
    // The base call keeps the fields of the plain button readable from the layout too.
    UIButton::DescribeFields(fields);
    fields.Optional("TextLabel", m_textLabel);
    fields.Optional("InfoRoot", m_infoRoot);
}

void UIButtonWithInfo::SetInfoText(std::string_view text) {
    if (Engine::Label* label = m_textLabel.Get()) {
        label->SetText(text);
    }
}

void UIButtonWithInfo::SetInfoActive(bool active) {
    if (Engine::Object* root = m_infoRoot.Get()) {
        root->SetActive(active);
    }
}

} // namespace Orvel
