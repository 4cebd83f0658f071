#include "screens/level/UIOrvelGameTimeChallengePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "puzzle/controllers/OrvelGameController_Challenge.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UIOrvelGameTimeChallengePanel::DescribeFields(Engine::Fields& fields) {
    UIOrvelGamePanelBase::DescribeFields(fields);
    fields.Required("CurrentTimeLabel", m_CurrentTimeLabel);
    fields.Required("TapProgressImage", m_TapProgressImage);
}

int UIOrvelGameTimeChallengePanel::SecondsShown(float timeLeft) {
    return std::max(0, static_cast<int>(std::ceil(timeLeft)));
}

float UIOrvelGameTimeChallengePanel::TimeLeftFill(float timeLeft, float maxTime) {
    if (maxTime <= 0) {
        return 0.0f;
    }
    return std::clamp(timeLeft / maxTime, 0.0f, 1.0f);
}

void UIOrvelGameTimeChallengePanel::TakeController(OrvelGameController* controller) {
    auto* clock = dynamic_cast<OrvelGameController_Challenge*>(controller);
    m_TimeChallController = Engine::Handle<OrvelGameController_Challenge>(clock);
    m_GameController = Engine::Handle<OrvelGameController>(clock);
}

void UIOrvelGameTimeChallengePanel::HandleGameControllerAssigned(GameController& controller) {
    UIOrvelGamePanelBase::HandleGameControllerAssigned(controller);
    TakeController(dynamic_cast<OrvelGameController*>(&controller));
    BindEvents();
}

void UIOrvelGameTimeChallengePanel::OnUpdate() {
    OrvelGameController_Challenge* controller = m_TimeChallController.Get();
    if (controller == nullptr) {
        return;
    }
    const float left = controller->GameOverTime();
    if (UILabel* label = m_CurrentTimeLabel.Get()) {
        label->SetRawText(std::to_string(SecondsShown(left)));
    }
    if (Engine::Image* bar = m_TapProgressImage.Get()) {
        bar->SetFillAmount(TimeLeftFill(left, controller->MaxLevelTime()));
    }
}

} // namespace Orvel
