/*
 * Counts started levels of one game mode towards a target. `Initialize` loads the numbers from the
 * record's text, `OnGameplayStarted` raises the count, `CalculateProgress` turns it into a
 * fraction and `OnPreSave` writes it back as text.
 */
#include "progression/quests/idle/PlayFewLevelsTask.h"

#include <charconv>

#include "puzzle/controllers/OrvelGameController.h"

namespace Orvel {
namespace PlayFewLevelsNumbers {

int Whole(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12" and an
    // empty text give 0.
    return error == std::errc() && stop == end ? value : 0;
}

} // namespace PlayFewLevelsNumbers

void PlayFewLevelsTask::Initialize(Orvel::TaskDefinition& definition) {
    BaseQuestTask::Initialize(definition);
    if (const auto* record = dynamic_cast<const PlayFewLevelsTaskDefinition*>(&definition)) {
        gameMode = record->GameMode;
        savedLevelsPlayed = PlayFewLevelsNumbers::Whole(record->CurrentLevelsPlayed);
        targetLevelsToPlay = PlayFewLevelsNumbers::Whole(record->TargetLevelsToPlay);
    }
    currentLevelsPlayed = savedLevelsPlayed;
}

void PlayFewLevelsTask::CalculateProgress() {
    // Three levels of four give 0.75, and five of four are capped at 1. With a target of 0 there
    // is no division, and one level played completes the task.
    const float progress = targetLevelsToPlay > 0    ? static_cast<float>(currentLevelsPlayed) / targetLevelsToPlay
                           : currentLevelsPlayed > 0 ? 1.0F
                                                     : 0.0F;
    Progress = progress >= 1.0F ? 1.0F : progress;
    TaskDefinition->Progress = Progress;
}

void PlayFewLevelsTask::OnPreSave() {
    BaseQuestTask::OnPreSave();
    if (auto* record = dynamic_cast<PlayFewLevelsTaskDefinition*>(TaskDefinition)) {
        record->CurrentLevelsPlayed = std::to_string(currentLevelsPlayed);
    }
}

void PlayFewLevelsTask::OnGameplayStarted(const OrvelGameController& controller) {
    if (controller.GetGameMode() == gameMode) {
        ++currentLevelsPlayed;
    }
}

} // namespace Orvel
