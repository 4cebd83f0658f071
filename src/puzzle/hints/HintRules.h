#pragma once

#include <vector>

#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {

/// How the hints compare a cell's live connections with its solution orientation.
class HintRules {
public:
    /// Clockwise quarter turns that equal a counter-clockwise angle: 0 gives 0, 90 gives 3, -90 gives 1; angles
    /// between the quarter positions count down (45 gives 3, -45 gives 0).
    static int GetRotationsNum(float rotation);

    /// Appends one pipe tile's live connections to `current` and, to `target`, the same connections as they
    /// stand when the tile's root is at `solutionValue` quarter turns; `rootTurns` is where the root stands now.
    static void PrepareConnections(const std::vector<FlowConnection>& live, int rootTurns, int solutionValue,
                                   std::vector<FlowConnection>& currentFlowConnections,
                                   std::vector<FlowConnection>& targetFlowConnections);

    /// True when every current connection is one of the target's; an empty list is correct.
    static bool CheckIfAllRotationsAreCorrect(const std::vector<FlowConnection>& currentFlowConnections,
                                              const std::vector<FlowConnection>& targetFlowConnections);

    /// The quarter turns (1 to 3) after which the current connections are all the target's, turning the list in
    /// place; -1 when no turn fits.
    static int FindNumOfRequiredRotations(std::vector<FlowConnection>& currentFlowConnections,
                                          const std::vector<FlowConnection>& targetFlowConnections);

    static FlowConnection Turned(FlowConnection connection, int clockwiseTurns);
};

} // namespace Orvel
