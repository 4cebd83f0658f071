#pragma once

#include <cmath>

namespace Orvel {

/// How long a player who sees the answer takes, and the time limits that follow from it.
struct ChallengeRules {
    static constexpr float SECONDS_PER_TAP = 0.5f; // two taps a second
    static constexpr float TILE_FILL_SECONDS = 0.25f;
    static constexpr float TURN_SECONDS = 0.25f;
    /// The clock runs on while the camera draws back between two stages.
    static constexpr float STAGE_CHANGE_SECONDS = 0.9f;
    static constexpr float THREE_STAR_SHARE = 0.81f;
    /// Where in the window of fitting limits the generator puts a level's limit.
    static constexpr float LIMIT_PLACE = 1.4f;

    /// One stage: every tap, the last turn, then the fluid's whole run to its farthest exit.
    static float StageSeconds(int taps, int longestRun) {
        return SECONDS_PER_TAP * static_cast<float>(taps) + TURN_SECONDS +
               TILE_FILL_SECONDS * static_cast<float>(longestRun);
    }

    /// Three stars for the ideal time, none of them for twice that time.
    static bool LimitFits(float limit, float idealSeconds) {
        const float spare = limit * (1.0f - THREE_STAR_SHARE);
        return spare >= idealSeconds && spare < 2.0f * idealSeconds;
    }

    static float ChooseLimit(float idealSeconds) {
        return std::round(LIMIT_PLACE * idealSeconds / (1.0f - THREE_STAR_SHARE));
    }
};

} // namespace Orvel
