/*
 * Turns linear progress into eased progress, by a named formula or by a curve of keys. The free
 * Evaluate clamps its input first, so the formulas need only hold from 0 to 1, and the bounce
 * cases share one helper that they mirror or halve. Curve::Evaluate works on key times instead and
 * holds the end values outside them. Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

namespace Engine {
namespace EaseMath {

constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float BACK_IN_OUT = BACK_OVERSHOOT * 1.525f;
constexpr float ELASTIC_PERIOD = 2.0f * PI / 3.0f;
constexpr float ELASTIC_IN_OUT_PERIOD = 2.0f * PI / 4.5f;

// Four parabolas that meet at height 1. As n is d squared, the first reaches 1 at t = 1 / d. Each
// later one is shifted to its own middle and raised: the second gives 7.5625 * (0.5 / 2.75)^2 +
// 0.75 = 1 at both its edges.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace EaseMath

float Evaluate(Ease ease, float t) {
    using namespace EaseMath;
    t = Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        // The second half is the first turned about the midpoint: at t = 0.75 the base is 0.5,
        // which gives 1 - 0.25 / 2 = 0.875.
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InSine:
        return 1 - std::cos(t * PI / 2);
    case Ease::OutSine:
        return std::sin(t * PI / 2);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1) / 2;
    case Ease::InExpo:
        // The power gives about 0.001 at t = 0, so the exact start is returned by hand.
        return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t == 0 || t == 1) {
            return t;
        }
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InBack:
        // Dips below 0 before it rises: t = 0.5 gives about 0.338 - 0.425 = -0.087.
        return (BACK_OVERSHOOT + 1) * t * t * t - BACK_OVERSHOOT * t * t;
    case Ease::OutBack:
        return 1 + (BACK_OVERSHOOT + 1) * std::pow(t - 1, 3.0f) + BACK_OVERSHOOT * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((BACK_IN_OUT + 1) * 2 * t - BACK_IN_OUT)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((BACK_IN_OUT + 1) * (t * 2 - 2) + BACK_IN_OUT) + 2) / 2;
    case Ease::InElastic:
        if (t == 0 || t == 1) {
            return t;
        }
        return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * ELASTIC_PERIOD);
    case Ease::OutElastic:
        // Without this the formula would end at about 1.0005 instead of 1.
        if (t == 0 || t == 1) {
            return t;
        }
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * ELASTIC_PERIOD) + 1;
    case Ease::InOutElastic:
        if (t == 0 || t == 1) {
            return t;
        }
        return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT_PERIOD)) / 2
                        : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT_PERIOD)) / 2 + 1;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value outside the enumerators, which then plays as linear.
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // Finds the first key at or after the time, so keys must be in ascending time order. Two keys
    // at one time make a jump: that time takes the first one's value, and later times start from
    // the second.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time > b.time) {
            continue;
        }
        const float span = b.time - a.time;
        if (span <= 0) {
            return b.value;
        }
        const float t = (time - a.time) / span;
        const float t2 = t * t;
        const float t3 = t2 * t;
        const float h00 = 2 * t3 - 3 * t2 + 1;
        const float h10 = t3 - 2 * t2 + t;
        const float h01 = -2 * t3 + 3 * t2;
        const float h11 = t3 - t2;
        // Tangents are slopes per unit of time, so the span scales them to the 0..1 parameter. For
        // Linear(0, 10) at 0.25 this is 1.40625 + 1.5625 - 0.46875 = 2.5.
        return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
    }
    return keys.back().value;
}

Curve Curve::Linear(float from, float to) {
    Curve c;
    // Both tangents equal the slope over a span of 1, which flattens the cubic into a line.
    c.keys.push_back({0, from, to - from, to - from});
    c.keys.push_back({1, to, to - from, to - from});
    return c;
}

} // namespace Engine
