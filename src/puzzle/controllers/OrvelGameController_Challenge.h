#pragma once

#include "engine/core/Handle.h"
#include "puzzle/controllers/OrvelChallengeController.h"

namespace Orvel {

class UITimeChallengeCountdown;

/// The time challenge: a 3-2-1 count opens every level and stage and starts the clock; the clock is set at the
/// first stage and runs on through the others; the time left rates the level, and a clock that runs out offers one
/// extra attempt per visit before the level is lost.
class OrvelGameController_Challenge final : public OrvelChallengeController {
public:
    static constexpr float ThreeStarTreshold = 0.81f;
    static constexpr float TwoStarTreshold = 0.5f;
    static constexpr float OneStarTreshold = 0.3f;

    int MinRequiredTimeForThreeStars = 0;
    int MinRequiredTimeForTwoStars = 0;
    int MinRequiredTimeForOneStar = 0;

    /// The level's time limit in seconds.
    float MaxLevelTime();
    /// The time left in seconds.
    float GameOverTime() const { return m_GameOverTime; }
    bool IsClockRunning() const { return !stopTime; }

    /// The stars for `timeLeft` seconds left of a limit of `maxTime`.
    static int StarsForTime(float timeLeft, float maxTime);

    void InitGameMode(const OrvelGameData& gameData, bool isFirstStart) override;
    void StartNewOrvelGame(Vec2Int gameBoardDimensions, bool isFirstStart) override;
    void OnAfterCameraZoomInAnimation() override;
    void PraiseMessageCompleteLevel() override;
    void SetStarsNumber() override;
    void StartNextLevel() override;
    void BindEvents() override;
    void UnBindEvents() override;

    void StartTime() { stopTime = false; }
    void StopTime(int /*level*/) { stopTime = true; }
    void SetTimeInfo();
    void RestartTresholdTime();

protected:
    void OnUpdate() override;
    PanelID ResultPanelId() const override { return PanelID::GameOverTimeChallenge; }
    void RestartLimit() override { RestartTresholdTime(); }
    void OnResultLost() override { stopTime = true; }

private:
    void KillCountdown();

    float m_GameOverTime = -1;
    Engine::Handle<UITimeChallengeCountdown> m_UITimeChallengeCountdown;
    bool stopTime = true;
};

} // namespace Orvel
