#pragma once

#include <string>

#include "LevelSpec.h"

namespace Orvel {

/// The course of the game's levels: what each level asks for, and which levels are made by hand.
class LevelPlan {
public:
    static constexpr int STANDARD_LEVELS = 130;
    static constexpr int TIME_LEVELS = 20;
    static constexpr int TAP_LEVELS = 24;

    /// The hand-made board of a standard level (both sets share it), or empty when the level is generated.
    static std::string HandmadeStandard(int level);
    static LevelSpec Standard(int level);

    static int TimeStages(int level);
    static LevelSpec Time(int level, int stage);
    static int TapStages(int level);
    /// The taps every stage of a tap level needs.
    static int TapTarget(int level);
    static LevelSpec Tap(int level, int stage);
};

} // namespace Orvel
