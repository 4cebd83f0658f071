#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Orvel {

class DriveSession;

/// The taps that turn every cell of the board on screen to its solution, read from what `look` tells of each cell
/// (where it shows, how it stands, how it should), one entry a tap; none outside a level.
std::vector<Engine::Vec2> LookTapsToSolution(DriveSession& driver);

} // namespace Orvel
