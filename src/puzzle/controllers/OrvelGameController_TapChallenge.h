#pragma once

#include "puzzle/controllers/OrvelChallengeController.h"

namespace Orvel {

/// The tap challenge: the player's rotations are rated against fixed multiples of the level's fewest moves, and
/// once they pass the sum of those limits the level is lost, after one extra attempt per visit.
class OrvelGameController_TapChallenge final : public OrvelChallengeController {
public:
    static constexpr float ThreeStarTreshold = 1.19f;
    static constexpr float TwoStarTreshold = 1.5f;
    static constexpr float OneStarTreshold = 1.7f;
    static constexpr float ZeroStarTreshold = 1.9f;

    /// The four limits of a level whose fewest moves are S.
    struct TapLimits {
        int three = 0;
        int two = 0;
        int one = 0;
        /// Above this many taps the level is lost: the sum of all four limits.
        int zero = 0;
    };

    /// Raised when the limits of a level or stage have been computed.
    ZarnTools::Event<> OnTapInfoSet;
    /// The fewest moves of the current level.
    int MinTapCountRequired = 0;

    static TapLimits LimitsFor(int fewestMoves);
    static int StarsForTaps(const TapLimits& limits, int taps);

    int MinRequiredTapsForThreeStars() const { return m_Limits.three; }
    int MinRequiredTapsForTwoStars() const { return m_Limits.two; }
    int MinRequiredTapsForOneStar() const { return m_Limits.one; }
    int RequiredTapsForZeroStars() const { return m_Limits.zero; }

    void BindEvents() override;
    void UnBindEvents() override;
    void SetStarsNumber() override;
    void SetTapInfo();
    void RestartTapsCounterStar();

protected:
    void OnUpdate() override;
    PanelID ResultPanelId() const override { return PanelID::GameOverTapChallenge; }
    void RestartLimit() override { RestartTapsCounterStar(); }

private:
    TapLimits m_Limits;
};

} // namespace Orvel
