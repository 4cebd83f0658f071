/*
 * Works out how many clockwise quarter turns bring a cell's pipe connections to their solution. An
 * angle becomes a turn count, PrepareConnections uses such a count to build the current and target
 * lists, and the lists are then compared. Callers check them as they stand before asking
 * FindNumOfRequiredRotations, which starts at one turn. No state is held here; the lists belong to
 * the caller.
 */
#include "puzzle/hints/HintRules.h"

#include <algorithm>
#include <cmath>

namespace Orvel {

namespace HintTurns {
constexpr int QUARTER_TURN = 90;
constexpr int FULL_TURN = 360;
constexpr int MOST_TURNS = 3;
} // namespace HintTurns

int HintRules::GetRotationsNum(float rotation) {
    using namespace HintTurns;
    // Rounded to the nearest degree, halves to even; the remainder keeps the angle's sign.
    int remainder = static_cast<int>(std::nearbyint(rotation)) % FULL_TURN;
    // Brings the angle to between -359 and 0, so that negating it counts clockwise: 450 leaves 90,
    // becomes -270 and gives 3.
    if (remainder > 0) {
        remainder -= FULL_TURN;
    }
    return -remainder / QUARTER_TURN;
}

FlowConnection HintRules::Turned(FlowConnection connection, int clockwiseTurns) {
    return {FlowDirection::RotateClockwise(connection.flowEntranceDir, clockwiseTurns),
            FlowDirection::RotateClockwise(connection.flowExitDir, clockwiseTurns)};
}

void HintRules::PrepareConnections(const std::vector<FlowConnection>& live, int rootTurns, int solutionValue,
                                   std::vector<FlowConnection>& currentFlowConnections,
                                   std::vector<FlowConnection>& targetFlowConnections) {
    // With the root at 1 turn and a solution of 2, a connection turns 3 and then 2 quarters, a net
    // of 1.
    for (const FlowConnection& connection : live) {
        currentFlowConnections.push_back(connection);
        // Undo the root's turns, then turn to the solution.
        targetFlowConnections.push_back(Turned(Turned(connection, 4 - rootTurns), solutionValue));
    }
}

bool HintRules::CheckIfAllRotationsAreCorrect(const std::vector<FlowConnection>& currentFlowConnections,
                                              const std::vector<FlowConnection>& targetFlowConnections) {
    // A one-way test: target connections without a current partner do not matter, nor does order.
    return std::ranges::all_of(currentFlowConnections, [&](const FlowConnection& connection) {
        return std::ranges::find(targetFlowConnections, connection) != targetFlowConnections.end();
    });
}

int HintRules::FindNumOfRequiredRotations(std::vector<FlowConnection>& currentFlowConnections,
                                          const std::vector<FlowConnection>& targetFlowConnections) {
    for (int turns = 1; turns <= HintTurns::MOST_TURNS; ++turns) {
        for (FlowConnection& connection : currentFlowConnections) {
            // Turns add up from pass to pass, so after a -1 the caller's list is three turns on
            // from where it began.
            connection = Turned(connection, 1);
        }
        if (currentFlowConnections.empty() ||
            CheckIfAllRotationsAreCorrect(currentFlowConnections, targetFlowConnections)) {
            return turns;
        }
    }
    return -1;
}

} // namespace Orvel
