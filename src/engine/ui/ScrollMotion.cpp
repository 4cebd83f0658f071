/*
 * Holds the arithmetic of scrolling, with no state kept between calls.
 */
#include "engine/ui/ScrollMotion.h"

#include <cmath>

namespace Engine::ScrollMotion {

float Rubber(float overshoot, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // The sign is kept: 100 past the end in a view of 400 shows as 50 / 1.25 = 40.
    return overshoot * RUBBER_FOLLOW / (1 + std::abs(overshoot) / viewSize);
}

void SpringStep(float& offset, float& velocity, float elasticity, float dt) {
    if (elasticity <= 0) {
        offset = 0;
        velocity = 0;
        return;
    }
    // The exact solution over the step, so that a long frame cannot make the spring overshoot wildly.
    const float omega = SPRING_SHARPNESS / elasticity;
    const float decay = std::exp(-omega * dt);
    // Taken from the old values first, because the velocity line needs it after offset has
    // changed.
    const float drive = velocity + omega * offset;
    offset = (offset + drive * dt) * decay;
    velocity = (velocity - omega * drive * dt) * decay;
}

float Decay(float velocity, float decelerationRate, float dt) {
    // A negative rate counts as 0, since a fractional power of a negative number is undefined.
    return velocity * std::pow(decelerationRate < 0 ? 0 : decelerationRate, dt);
}

} // namespace Engine::ScrollMotion

namespace Engine::ScrollAxes {

float OffsetOnAxis(float contentMin, float contentMax, float viewMin, float viewMax, float pivot) {
    // Content from 250 to 350 in a view from 0 to 400 with pivot 1 counts as -50 to 350, so it
    // moves up by 50.
    const float excess = (viewMax - viewMin) - (contentMax - contentMin);
    if (excess > 0) {
        contentMin -= excess * pivot;
        contentMax += excess * (1 - pivot);
    }
    if (contentMin > viewMin) {
        return viewMin - contentMin;
    }
    if (contentMax < viewMax) {
        return viewMax - contentMax;
    }
    return 0;
}

} // namespace Engine::ScrollAxes
