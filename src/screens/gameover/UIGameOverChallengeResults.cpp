/*
 * Adds one caption and one figure to the challenge scroll: the tap count for one challenge, the
 * seconds used for the other. Each Initialize runs the shared setup first and then fills its own
 * row from the level's controller, showing zero when that controller is missing.
 */
#include "screens/gameover/UIGameOverChallengeResults.h"

#include <algorithm>
#include <cmath>

#include "engine/values/CompositeFormat.h"
#include "puzzle/controllers/OrvelGameController_Challenge.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UIGameOverTapChallenge::DescribeFields(Engine::Fields& fields) {
    UIGameOverChallengePanel::DescribeFields(fields);
    fields.Required("PlayerMovesLabel", m_PlayerMovesLabel);
    fields.Required("PlayerMovesNumber", m_PlayerMovesNumber);
}

void UIGameOverTapChallenge::Initialize() {
    UIGameOverChallengePanel::Initialize();
    const OrvelGameController* controller = Controller();
    if (UILabel* moves = m_PlayerMovesNumber.Get()) {
        moves->SetRawText(std::to_string(controller != nullptr ? controller->PipeTapCounter : 0));
    }
    if (UILabel* caption = m_PlayerMovesLabel.Get()) {
        caption->SetLocalizationKey("game_over_moves");
    }
}

void UIGameOverTimeChallenge::DescribeFields(Engine::Fields& fields) {
    UIGameOverChallengePanel::DescribeFields(fields);
    fields.Required("CompletionTimeLabel", m_CompletionTimeLabel);
    fields.Required("CompletionTime", m_CompletionTime);
}

// With a limit of 60 and 12.4 left, 47.6 is rounded up to 48. With -0.02 left, the clamp gives 0
// and the result is 60.
int UIGameOverTimeChallenge::SecondsUsed(float maxTime, float timeLeft) {
    // This also protects the clamp below, whose upper bound must not be less than its lower one.
    if (maxTime <= 0) {
        return 0;
    }
    // A clock that ran out stands a frame below zero; the level took its whole limit, not a second more.
    return std::max(0, static_cast<int>(std::ceil(maxTime - std::clamp(timeLeft, 0.0f, maxTime))));
}

void UIGameOverTimeChallenge::Initialize() {
    UIGameOverChallengePanel::Initialize();
    if (UILabel* caption = m_CompletionTimeLabel.Get()) {
        caption->SetLocalizationKey("game_over_time_chall");
    }
    // The cast gives null both for no controller and for one of another type, so either case shows
    // zero seconds.
    auto* clock = dynamic_cast<OrvelGameController_Challenge*>(Controller());
    const int used = clock != nullptr ? SecondsUsed(clock->MaxLevelTime(), clock->GameOverTime()) : 0;
    if (UILabel* time = m_CompletionTime.Get()) {
        time->SetRawText(Engine::FormatText(TIME_FORMAT, used));
    }
}

} // namespace Orvel
