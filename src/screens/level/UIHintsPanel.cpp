/*
 * Listens to the close button from OnStart to OnDestroy and passes arrow requests on to the active
 * game's hint system, which picks the pipe.
 */
#include "screens/level/UIHintsPanel.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/hints/HintSystem.h"
#include "ui/controls/UIButton.h"

namespace Orvel {

void UIHintsPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("CloseHintPanel", m_CloseHintPanel);
    fields.Optional("arrow", arrow);
    fields.Optional("mainParent", mainParent);
}

void UIHintsPanel::OnStart() {
    UIPanel::OnStart();
    if (UIButton* close = m_CloseHintPanel.Get()) {
        close->OnPressed.AddListener({this, &UIHintsPanel::HandleClosePressed});
    }
}

void UIHintsPanel::OnDestroy() {
    if (UIButton* close = m_CloseHintPanel.Get()) {
        // Object and method must be the same pair that OnStart added, or the listener would not be
        // matched.
        close->OnPressed.RemoveListener({this, &UIHintsPanel::HandleClosePressed});
    }
    UIPanel::OnDestroy();
}

void UIHintsPanel::SetHintArrowPosition() {
    OrvelGameController* controller = ActiveGameController(GetRuntime());
    // With no active controller, or one without a hint system, the request is dropped silently.
    if (HintSystem* hints = controller != nullptr ? controller->GetHintSystem() : nullptr) {
        hints->SetSingleProperPipe();
    }
}

} // namespace Orvel
