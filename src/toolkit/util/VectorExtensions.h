#pragma once

#include <cmath>

#include "engine/math/Math.h"

namespace Orvel::VectorExtensions {

/// Nearest integer, halves to the even neighbour (0.5 to 0, 1.5 to 2, -2.5 to -2).
inline int RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    const int lower = static_cast<int>(floor);
    constexpr float HALF = 0.5f;
    if (fraction < HALF) {
        return lower;
    }
    if (fraction > HALF) {
        return lower + 1;
    }
    return lower % 2 == 0 ? lower : lower + 1;
}

/// A position to its integer grid point; z is dropped.
inline Engine::Vec2Int WorldToVector2IntPos(Engine::Vec3 v) {
    return {RoundHalfToEven(v.x), RoundHalfToEven(v.y)};
}
inline Engine::Vec2Int ToVector2Int(Engine::Vec2 v) {
    return {RoundHalfToEven(v.x), RoundHalfToEven(v.y)};
}

} // namespace Orvel::VectorExtensions
