#pragma once

#include <string>

#include "puzzle/solver/BoardModel.h"

namespace Orvel {

/// A text that two boards share exactly when they are the same puzzle, also mirrored or turned: the pieces'
/// kinds, fixed orientations and teleporter pairs, with fluid colours named by first appearance. How the
/// tappable tiles happen to stand is left out.
std::string BoardSignature(const BoardModel& board);

} // namespace Orvel
