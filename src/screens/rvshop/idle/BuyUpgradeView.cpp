/*
 * Switches a buy button between its two looks, keeping the background sprite in step with the
 * interactable state, and looks the button component up on first use.
 */
#include "screens/rvshop/idle/BuyUpgradeView.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/controls/UIButton.h"

namespace Orvel {

void BuyUpgradeView::DescribeFields(Engine::Fields& fields) {
    fields.Required("Background", m_Background);
    fields.Required("ActiveButton", m_ActiveButton);
    fields.Required("InactiveButton", m_InactiveButton);
}

UIButton* BuyUpgradeView::Button() {
    if (m_Button.IsEmpty()) {
        m_Button = Engine::Handle<UIButton>(GetObject().GetComponent<UIButton>());
    }
    return m_Button.Get();
}

void BuyUpgradeView::SetButtonActive(bool active) {
    UIButton* button = Button();
    // The button's own interactable flag serves as the record of the current state, so no second
    // copy can drift from it.
    if (button == nullptr || button->Interactable() == active) {
        return;
    }
    if (Engine::Image* background = m_Background.Get()) {
        background->SetSprite((active ? m_ActiveButton : m_InactiveButton).value);
    }
    button->SetInteractable(active);
}

} // namespace Orvel
