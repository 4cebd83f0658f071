#pragma once

#include <vector>

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease a tween takes unless told otherwise.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// Maps a linear progress 0..1 to the eased progress (which may overshoot for back and elastic).
float Evaluate(Ease ease, float t);

/// A curve of keyframes with tangents, evaluated by cubic Hermite interpolation between keys.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };
    std::vector<Key> keys;

    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    /// A straight line from (0, from) to (1, to).
    static Curve Linear(float from, float to);
};

} // namespace Engine
