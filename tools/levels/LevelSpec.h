#pragma once

#include <cstdint>

#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {

/// What the generator is asked to make for one stage.
struct LevelSpec {
    int width = 3;
    int height = 3;
    int fluids = 1;
    /// Exits beyond one per fluid, fed through T pieces.
    int extraExits = 0;
    int teleporterPairs = 0;
    int tapsMin = 1;
    int tapsMax = 2;
    /// Share of the cells off the fluids' ways that hold a tile that is not needed.
    double decoyShare = 0.0;
    /// Chance that a tile on the way is fixed, and that a crossing or double curve is used where one fits.
    double fixedShare = 0.0;
    double crossShare = 0.0;
    double doubleShare = 0.0;
    /// Kinds that may appear (bit per `EPipeType` value).
    std::uint32_t kinds = 0;
    /// The cheapest way of each fluid on its own must not be the solution.
    bool wrongRoutes = false;
    bool shapedOutline = false;

    bool Allows(EPipeType kind) const { return (kinds & (1u << static_cast<int>(kind))) != 0; }
};

} // namespace Orvel
