/*
 * Keeps a level's controller for others to ask for, and blanks its bar and label when told that
 * the hit points changed.
 */
#include "screens/level/idle/GameHPBarView.h"

#include "engine/ui/Image.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void GameHPBarView::DescribeFields(Engine::Fields& fields) {
    UIBehaviour::DescribeFields(fields);
    fields.Required("FillImage", m_FillImage);
    fields.Optional("HpLabel", m_HpLabel);
}

void GameHPBarView::Initialize(OrvelGameController* controller) {
    m_Controller = Engine::Handle<OrvelGameController>(controller);
    BindEvents();
}

// Takes no amount, so each call leaves the same empty look; a missing image does not stop the
// label from clearing.
void GameHPBarView::HandleLevelHpChanged() {
    if (Engine::Image* fill = m_FillImage.Get()) {
        fill->SetFillAmount(0);
    }
    if (UILabel* label = m_HpLabel.Get()) {
        label->SetRawText("");
    }
}

} // namespace Orvel
