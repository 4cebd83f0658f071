/*
 * Runs a level against a clock made of m_GameOverTime, the seconds left, and stopTime, which halts
 * it. InitGameMode fills the clock at the first stage, StartNewOrvelGame opens a countdown with
 * input blocked, and the countdown's end starts the clock and frees input. OnUpdate then drains it
 * and reports when it has run out, while SetStarsNumber rates whatever is left. StopTime, the
 * final praise and the start of a further stage halt it.
 */
#include "puzzle/controllers/OrvelGameController_Challenge.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "platform/log/Log.h"
#include "puzzle/levels/OrvelLevelLoader.h"
#include "puzzle/praise/MessagePraiseManager.h"
#include "screens/countdown/UITimeChallengeCountdown.h"
#include "shell/games/OrvelGame.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

float OrvelGameController_Challenge::MaxLevelTime() {
    OrvelLevelLoader* loader = LevelLoader();
    const LevelData* data = loader != nullptr ? loader->GetLevelData(m_GameMode, CurrentLevel) : nullptr;
    return data != nullptr ? data->challengeModeMaxTime : 0.0f;
}

// Each bound is inclusive. For a limit of 60 seconds the bounds are 48.6, 30 and 18, so 49 seconds
// left give three stars, 40 give two, 20 give one and 17 give none.
int OrvelGameController_Challenge::StarsForTime(float timeLeft, float maxTime) {
    if (timeLeft >= maxTime * ThreeStarTreshold) {
        return 3;
    }
    if (timeLeft >= maxTime * TwoStarTreshold) {
        return 2;
    }
    if (timeLeft >= maxTime * OneStarTreshold) {
        return 1;
    }
    return 0;
}

void OrvelGameController_Challenge::OnUpdate() {
    GameController::OnUpdate();
    // A running clock at or below zero has run out, however long the frame that carried it there.
    if (!LevelWasFinished && !stopTime && m_GameOverTime <= 0) {
        RunOutOfLimit();
        // Without this the clock would stay at or below zero and RunOutOfLimit could be called
        // again on the next frame.
        stopTime = true;
        return;
    }
    if (!stopTime) {
        m_GameOverTime -= GetRuntime().GetTime().DeltaTime();
    }
}

void OrvelGameController_Challenge::BindEvents() {
    OrvelChallengeController::BindEvents();
    if (OrvelGame* owner = GameOwner()) {
        owner->OnLevelStart.AddListener({this, &OrvelGameController_Challenge::SetTimeInfo});
        owner->OnLevelComplete.AddListener({this, &OrvelGameController_Challenge::StopTime});
    }
}

void OrvelGameController_Challenge::UnBindEvents() {
    OrvelChallengeController::UnBindEvents();
    if (OrvelGame* owner = GameOwner()) {
        owner->OnLevelStart.RemoveListener({this, &OrvelGameController_Challenge::SetTimeInfo});
        owner->OnLevelComplete.RemoveListener({this, &OrvelGameController_Challenge::StopTime});
    }
    KillCountdown();
}

void OrvelGameController_Challenge::KillCountdown() {
    UITimeChallengeCountdown* countdown = m_UITimeChallengeCountdown.Get();
    // The handle is emptied before Kill, so anything that Kill sets off finds no countdown here.
    m_UITimeChallengeCountdown.Reset();
    if (countdown != nullptr) {
        countdown->Kill();
    }
}

void OrvelGameController_Challenge::InitGameMode(const OrvelGameData& gameData, bool isFirstStart) {
    OrvelChallengeController::InitGameMode(gameData, isFirstStart);
    // Later stages keep what is left: with a limit of 60 and 25 seconds used, the second stage
    // starts at 35.
    if (CurrentStage == 0) {
        OrvelLevelLoader* loader = LevelLoader();
        const LevelData* data = loader != nullptr ? loader->GetLevelData(gameData.Mode, CurrentLevel) : nullptr;
        m_GameOverTime = data != nullptr ? data->challengeModeMaxTime : 0.0f;
    }
}

void OrvelGameController_Challenge::StartNewOrvelGame(Vec2Int gameBoardDimensions, bool isFirstStart) {
    OrvelChallengeController::StartNewOrvelGame(gameBoardDimensions, isFirstStart);
    Log::Info("Starting new orvel game");
    // A count still running from a level left behind ends before the new one begins.
    KillCountdown();
    UIManager* ui = UIManager::Instance();
    auto* countdown =
        ui != nullptr ? ui->CreatePanel<UITimeChallengeCountdown>(PanelID::TimeChallengeCountdownPanel) : nullptr;
    m_UITimeChallengeCountdown = Engine::Handle<UITimeChallengeCountdown>(countdown);
    BlockInput = true;
    if (countdown == nullptr) {
        return;
    }
    // Both listeners are in place before the count starts, so its completion cannot pass unheard.
    countdown->OnCountdownCompleted.AddListener({this, &OrvelGameController_Challenge::StartTime});
    countdown->OnCountdownCompleted.AddListener({this, &GameController::EnableInput});
    countdown->StartCountingDown();
}

void OrvelGameController_Challenge::OnAfterCameraZoomInAnimation() {
    InitAllFlows();
    SetCanLevelSkip(true);
    TryShowTutorial();
}

void OrvelGameController_Challenge::SetTimeInfo() {
    const float limit = MaxLevelTime();
    // Rounded down to whole seconds, a limit of 60 gives 48, 30 and 18; the rating itself uses the
    // unrounded bounds.
    MinRequiredTimeForThreeStars = static_cast<int>(std::floor(limit * ThreeStarTreshold));
    MinRequiredTimeForTwoStars = static_cast<int>(std::floor(limit * TwoStarTreshold));
    MinRequiredTimeForOneStar = static_cast<int>(std::floor(limit * OneStarTreshold));
}

void OrvelGameController_Challenge::SetStarsNumber() {
    CollectedStars = StarsForTime(m_GameOverTime, MaxLevelTime());
}

void OrvelGameController_Challenge::PraiseMessageCompleteLevel() {
    if (!AreAllStagesCompleted()) {
        CompleteLevel();
        return;
    }
    // Stopped before the praise, so time spent on the message does not lower the stars set later
    // in CompleteLevel.
    stopTime = true;
    OrvelChallengeController::PraiseMessageCompleteLevel();
}

void OrvelGameController_Challenge::StartNextLevel() {
    // With another stage to come, the clock rests until that stage's countdown ends.
    if (CurrentStage + 1 < MaxStage()) {
        stopTime = true;
    }
    OrvelChallengeController::StartNextLevel();
}

// Gives back the full limit and lets the clock run at once, with no new countdown.
void OrvelGameController_Challenge::RestartTresholdTime() {
    LevelWasFinished = false;
    BlockInput = false;
    m_GameOverTime = MaxLevelTime();
    stopTime = false;
}

} // namespace Orvel
