/*
 * Rates and limits taps by bounds derived from the level's fewest moves. SetTapInfo computes the
 * bounds at level start, OnUpdate calls RunOutOfLimit once the taps exceed the highest one, and
 * SetStarsNumber rates the taps against the other three.
 */
#include "puzzle/controllers/OrvelGameController_TapChallenge.h"

#include <cmath>

#include "shell/games/OrvelGame.h"

namespace Orvel {
namespace TapChallengeDetail {

int TapLimitOf(float factor, int fewestMoves) {
    return static_cast<int>(std::floor(factor * static_cast<float>(fewestMoves)));
}

} // namespace TapChallengeDetail

// Each product is rounded down before the sum. For 9 fewest moves the star limits are 10, 13 and
// 15, and the losing limit is 15 + 17 + 13 + 10 = 55.
OrvelGameController_TapChallenge::TapLimits OrvelGameController_TapChallenge::LimitsFor(int fewestMoves) {
    TapLimits limits;
    limits.three = TapChallengeDetail::TapLimitOf(ThreeStarTreshold, fewestMoves);
    limits.two = TapChallengeDetail::TapLimitOf(TwoStarTreshold, fewestMoves);
    limits.one = TapChallengeDetail::TapLimitOf(OneStarTreshold, fewestMoves);
    limits.zero =
        limits.one + TapChallengeDetail::TapLimitOf(ZeroStarTreshold, fewestMoves) + limits.two + limits.three;
    return limits;
}

// With limits of 10, 13 and 15, 10 taps give three stars, 13 two, 15 one and 16 none, though play
// goes on up to 55.
int OrvelGameController_TapChallenge::StarsForTaps(const TapLimits& limits, int taps) {
    if (taps <= limits.three) {
        return 3;
    }
    if (taps <= limits.two) {
        return 2;
    }
    return taps > limits.one ? 0 : 1;
}

void OrvelGameController_TapChallenge::OnUpdate() {
    GameController::OnUpdate();
    if (PipeTapCounter > m_Limits.zero && !LevelWasFinished) {
        RunOutOfLimit();
    }
}

void OrvelGameController_TapChallenge::BindEvents() {
    OrvelChallengeController::BindEvents();
    if (OrvelGame* owner = GameOwner()) {
        owner->OnLevelStart.AddListener({this, &OrvelGameController_TapChallenge::SetTapInfo});
    }
}

void OrvelGameController_TapChallenge::UnBindEvents() {
    OrvelChallengeController::UnBindEvents();
    if (OrvelGame* owner = GameOwner()) {
        owner->OnLevelStart.RemoveListener({this, &OrvelGameController_TapChallenge::SetTapInfo});
    }
}

void OrvelGameController_TapChallenge::SetTapInfo() {
    MinTapCountRequired = GetSumOfRequiredTaps();
    m_Limits = LimitsFor(MinTapCountRequired);
    LevelWasFinished = false;
    // Raised last, so listeners read the new limits.
    OnTapInfoSet.Invoke();
}

void OrvelGameController_TapChallenge::SetStarsNumber() {
    CollectedStars = StarsForTaps(m_Limits, PipeTapCounter);
}

// The limits stay as they are; zeroing the counter alone brings back the full allowance.
void OrvelGameController_TapChallenge::RestartTapsCounterStar() {
    LevelWasFinished = false;
    BlockInput = false;
    PipeTapCounter = 0;
}

} // namespace Orvel
