/*
 * Shows the taps made and the share of taps left in a level limited by taps. The limit is
 * refreshed through OnTapInfoSet, while the tap count is read from the controller on each update.
 * m_TapsBound tracks the tap listener apart from the base's own flag, since the base can be bound
 * while no tap controller is held.
 */
#include "screens/level/UIOrvelGameTapChallengePanel.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "puzzle/controllers/OrvelGameController_TapChallenge.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UIOrvelGameTapChallengePanel::DescribeFields(Engine::Fields& fields) {
    UIOrvelGamePanelBase::DescribeFields(fields);
    fields.Required("CurrentTapsLabel", m_CurrentTapsLabel);
    fields.Required("TapProgressImage", m_TapProgressImage);
}

// With a limit of 20, 5 taps give 15 / 20 = 0.75, and 25 taps give -0.25, which is clamped to 0.
// The casts keep the division from being done in whole numbers.
float UIOrvelGameTapChallengePanel::TapsLeftFill(int taps, int maxTaps) {
    if (maxTaps <= 0) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(maxTaps - taps) / static_cast<float>(maxTaps), 0.0f, 1.0f);
}

void UIOrvelGameTapChallengePanel::TakeController(OrvelGameController* controller) {
    auto* taps = dynamic_cast<OrvelGameController_TapChallenge*>(controller);
    tapController = Engine::Handle<OrvelGameController_TapChallenge>(taps);
    // Storing the cast result keeps both handles in step: null or a controller of another mode
    // empties both.
    m_GameController = Engine::Handle<OrvelGameController>(taps);
}

void UIOrvelGameTapChallengePanel::HandleGameControllerAssigned(GameController& controller) {
    UIOrvelGamePanelBase::HandleGameControllerAssigned(controller);
    // The controller must be taken before BindEvents, which connects to whatever tapController
    // holds at that moment.
    TakeController(dynamic_cast<OrvelGameController*>(&controller));
    BindEvents();
}

void UIOrvelGameTapChallengePanel::BindEvents() {
    UIOrvelGamePanelBase::BindEvents();
    OrvelGameController_TapChallenge* controller = tapController.Get();
    if (controller == nullptr || m_TapsBound) {
        return;
    }
    m_TapsBound = true;
    controller->OnTapInfoSet.AddListener({this, &UIOrvelGameTapChallengePanel::SetRequiredTaps});
    // The limits of a level that has already started are known now.
    SetRequiredTaps();
}

void UIOrvelGameTapChallengePanel::UnBindEvents() {
    UIOrvelGamePanelBase::UnBindEvents();
    if (OrvelGameController_TapChallenge* controller = tapController.Get(); controller != nullptr && m_TapsBound) {
        controller->OnTapInfoSet.RemoveListener({this, &UIOrvelGameTapChallengePanel::SetRequiredTaps});
    }
    // Cleared even when the controller is already gone and there was nothing to disconnect from,
    // so a later BindEvents can connect to a new one.
    m_TapsBound = false;
}

void UIOrvelGameTapChallengePanel::SetRequiredTaps() {
    if (const OrvelGameController_TapChallenge* controller = tapController.Get()) {
        maxTaps = controller->RequiredTapsForZeroStars();
    }
}

void UIOrvelGameTapChallengePanel::OnUpdate() {
    const OrvelGameController_TapChallenge* controller = tapController.Get();
    if (controller == nullptr) {
        return;
    }
    const int taps = controller->PipeTapCounter;
    if (UILabel* label = m_CurrentTapsLabel.Get()) {
        label->SetRawText(std::to_string(taps));
    }
    if (Engine::Image* bar = m_TapProgressImage.Get()) {
        bar->SetFillAmount(TapsLeftFill(taps, maxTaps));
    }
}

} // namespace Orvel
