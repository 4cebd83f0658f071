/*
 * Turns a button's click into a tab selection event and shows the tab's label, icon and
 * background. Initialize connects the click and sets the key; a click then only raises
 * OnTabSelected with this tab. The background does not change by itself: whoever handles the event
 * has to call SetSelected.
 */
#include "ui/controls/UITab.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UITab::DescribeFields(Engine::Fields& fields) {
    fields.Optional("ActiveTab", m_ActiveTab);
    fields.Optional("InActiveTab", m_InActiveTab);
    fields.Optional("TabBackground", m_TabBackground);
    fields.Optional("IconImage", m_IconImage);
    fields.Optional("TabLabel", m_TabLabel);
    fields.Optional("Button", m_Button);
}

UIButton* UITab::Button() {
    if (m_Button.IsEmpty()) {
        m_Button = Engine::Handle<UIButton>(GetObject().GetComponent<UIButton>());
    }
    return m_Button.Get();
}

void UITab::Initialize(std::string_view tabKey) {
    UIButton* button = Button();
    // A listener id of 0 means not connected, so a repeated call changes the label but adds no
    // second connection.
    if (button != nullptr && m_ClickListener == 0) {
        m_ClickListener = button->OnClick.Connect(*this, [this] { OnTabSelected.Invoke(*this); });
    }
    if (UILabel* label = m_TabLabel.Get()) {
        label->SetLocalizationKey(tabKey);
    }
}

void UITab::Initialize(const Engine::SpriteName& iconImage, std::string_view tabKey) {
    Initialize(tabKey);
    if (Engine::Image* icon = m_IconImage.Get()) {
        icon->SetSprite(iconImage.value);
    }
}

void UITab::SetSelected(bool selected) {
    if (Engine::Image* background = m_TabBackground.Get()) {
        const Engine::SpriteName& shown = selected ? m_ActiveTab : m_InActiveTab;
        background->SetSprite(shown.value);
        // No sprite for a state means no background in it, not a plain rectangle.
        background->SetEnabled(!shown.IsEmpty());
    }
}

// The view points into the label's own string, so it must not be kept past a change of key or the
// label's end.
std::string_view UITab::GetLocalizationKey() const {
    const UILabel* label = m_TabLabel.Get();
    return label != nullptr ? std::string_view(label->GetLocalizationKey()) : std::string_view();
}

void UITab::OnDestroy() {
    // Reads the handle directly, since a lookup through Button() is of no use here: a connection
    // exists only if the button was already found.
    if (UIButton* button = m_Button.Get(); button != nullptr && m_ClickListener != 0) {
        button->OnClick.Disconnect(m_ClickListener);
    }
    m_ClickListener = 0;
}

} // namespace Orvel
