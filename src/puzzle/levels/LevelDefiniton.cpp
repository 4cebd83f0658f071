/*
 * Converts between board cells and world positions, and between counter-clockwise angles and
 * clockwise quarter turns.
 */
#include "puzzle/levels/LevelDefiniton.h"

#include <cmath>

namespace Orvel {

namespace LevelGeometry {
constexpr int HALF_CELL = PIPE_SIZE / 2;
constexpr int QUARTER_TURN_DEGREES = 90;
constexpr int FULL_TURN_DEGREES = 360;

int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}
} // namespace LevelGeometry

float CellCentre(int column) {
    return static_cast<float>(PIPE_SIZE * column + LevelGeometry::HALF_CELL);
}

Vec2Int CellOfPosition(float x, float y) {
    // Integer division truncates toward zero, as the board does it.
    return {(LevelGeometry::RoundHalfEven(x) - LevelGeometry::HALF_CELL) / PIPE_SIZE,
            (LevelGeometry::RoundHalfEven(y) - LevelGeometry::HALF_CELL) / PIPE_SIZE};
}

int TurnsOfAngle(float degrees) {
    using namespace LevelGeometry;
    // The angle is snapped to a quarter turn and moved into -270 to 0, so that its negation counts
    // clockwise turns: 90 becomes -270 and gives 3, while -90 stays and gives 1.
    int a = QUARTER_TURN_DEGREES * RoundHalfEven(degrees / QUARTER_TURN_DEGREES);
    a %= FULL_TURN_DEGREES;
    if (a > 0) {
        a -= FULL_TURN_DEGREES;
    }
    return (-a / QUARTER_TURN_DEGREES) % 4;
}

float AngleOfTurns(int turns) {
    using namespace LevelGeometry;
    // Adding 4 between the remainders brings negative turns into 0 to 3: -1 becomes 3, which gives
    // 90 degrees.
    const int t = ((turns % 4) + 4) % 4;
    return static_cast<float>((FULL_TURN_DEGREES - QUARTER_TURN_DEGREES * t) % FULL_TURN_DEGREES);
}

} // namespace Orvel
