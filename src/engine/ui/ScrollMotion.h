#pragma once

#include "engine/math/Math.h"

namespace Engine::ScrollMotion {

/// How fast a spring pulls back, in multiples of the inverse of the elasticity time.
inline constexpr float SPRING_SHARPNESS = 2;
/// The share of the finger's movement that content follows when first dragged past its end.
inline constexpr float RUBBER_FOLLOW = 0.5f;

/// How far content shows when the finger has taken it `overshoot` past its end in a view of `viewSize`:
/// at first half as far, and never farther than half the view.
float Rubber(float overshoot, float viewSize);

/// Advances a critically damped spring by `dt`: `offset` (the distance from rest) and `velocity` head to
/// zero, settling in about `elasticity` seconds; an elasticity of zero snaps at once.
void SpringStep(float& offset, float& velocity, float elasticity, float dt);

/// The velocity after `dt` seconds of gliding, when `decelerationRate` of it remains after each second.
float Decay(float velocity, float decelerationRate, float dt);

} // namespace Engine::ScrollMotion

namespace Engine::ScrollAxes {

/// One coordinate of a vector by axis: 0 across, 1 up.
inline float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline Rect Shifted(Rect r, Vec2 by) {
    r.x += by.x;
    r.y += by.y;
    return r;
}

/// The move along one axis that brings content within the view. Content smaller than the view counts as
/// grown to the view's size about its pivot, so a short list rests at its top.
float OffsetOnAxis(float contentMin, float contentMax, float viewMin, float viewMax, float pivot);

} // namespace Engine::ScrollAxes
