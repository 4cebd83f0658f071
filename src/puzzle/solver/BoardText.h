#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/solver/BoardModel.h"

namespace Orvel {

/// A short text form of a board, for hand-made levels, tests and the tools' printouts.
/// One line per row, the top row first; one token per cell, separated by blanks:
/// `.` empty; `S` `C` `T` `D` `X` (straight, curve, T, double curve, crossing) and a digit of clockwise turns,
/// lower case for the fixed kinds; `V` valve and `E` exit with a fluid letter `a`-`e` and the side they open to;
/// `P` teleporter with its pair digit and the side it opens to. Sides: 0 north, 1 east, 2 south, 3 west.
class BoardText {
public:
    /// The board, with the text's bottom-left cell at `origin`; faults are appended as lines.
    static BoardModel Parse(std::string_view text, Vec2Int origin, std::vector<std::string>& faults);
    /// The used area of a board with the given orientations, in the same form.
    static std::string Write(const BoardModel& board, const std::vector<int>& orientations);
};

} // namespace Orvel
