/*
 * Draws the countdown of a timed level by asking its controller for the time left on each update,
 * so it needs no listener beyond those of the base. The label shows whole seconds, while the bar
 * follows the unrounded time. Both stay untouched until TakeController has accepted an
 * OrvelGameController_Challenge.
 */
#include "screens/level/UIOrvelGameTimeChallengePanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "puzzle/controllers/OrvelGameController_Challenge.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UIOrvelGameTimeChallengePanel::DescribeFields(Engine::Fields& fields) {
    UIOrvelGamePanelBase::DescribeFields(fields);
    fields.Required("CurrentTimeLabel", m_CurrentTimeLabel);
    fields.Required("TapProgressImage", m_TapProgressImage);
}

// Rounding up keeps a 1 on the clock until the time has run out: 0.2 shows 1, 59.01 shows 60, and
// -3.5 is raised to 0.
int UIOrvelGameTimeChallengePanel::SecondsShown(float timeLeft) {
    return std::max(0, static_cast<int>(std::ceil(timeLeft)));
}

float UIOrvelGameTimeChallengePanel::TimeLeftFill(float timeLeft, float maxTime) {
    // Guards the division. Otherwise 30 seconds left of 120 fill 0.25 of the bar.
    if (maxTime <= 0) {
        return 0.0f;
    }
    return std::clamp(timeLeft / maxTime, 0.0f, 1.0f);
}

void UIOrvelGameTimeChallengePanel::PrepareClockDigits(Engine::Label& clock) {
    // A copy is needed, because the loop overwrites the label's text before it is put back.
    const std::string shown = clock.Text();
    for (char digit = '0'; digit <= '9'; ++digit) {
        clock.SetText(std::string_view(&digit, 1));
        clock.Fits();
    }
    clock.SetText(shown);
    clock.Fits();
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
        // The text engine lays out again only when the text changes, once a second.
        char digits[16];
        // A 32-bit int that is not negative needs at most ten digits, so the buffer is large
        // enough. to_chars writes no terminator, so the length comes from the end pointer.
        const auto end = std::to_chars(digits, digits + sizeof digits, SecondsShown(left)).ptr;
        label->SetRawText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        // From the second update the label has been drawn once, at the size the screen gives it.
        if (m_UpdatesSeen < 2 && ++m_UpdatesSeen == 2) {
            if (Engine::Label* clock = label->TextMesh()) {
                PrepareClockDigits(*clock);
            }
        }
    }
    if (Engine::Image* bar = m_TapProgressImage.Get()) {
        bar->SetFillAmount(TimeLeftFill(left, controller->MaxLevelTime()));
    }
}

} // namespace Orvel
