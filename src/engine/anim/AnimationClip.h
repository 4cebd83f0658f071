#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace Engine {

/// What a track of a clip drives on its target object.
enum class AnimatedProperty {
    Position,   ///< an offset (x y) from where the object rests: its anchored position, or its local position
    Scale,      ///< local scale (x y; one number for both)
    Rotation,   ///< local rotation in degrees
    GroupAlpha, ///< the alpha of the object's canvas group
    Color,      ///< the colour of the object's graphic
    Alpha,      ///< the alpha of the object's graphic
    Active,     ///< whether the object is active (1 or 0; it switches at keys, not between them)
};

/// A value at a time; `ease` shapes the way from the key before.
struct AnimationKey {
    float time = 0;
    std::array<float, 4> value{};
    Ease ease = DEFAULT_EASE;
};

/// One property of one object (a path of child names from the animator's object; empty for itself).
struct AnimationTrack {
    std::string target;
    AnimatedProperty property = AnimatedProperty::Scale;
    /// In time order.
    std::vector<AnimationKey> keys;

    /// The value at a time: held before the first key and after the last.
    std::array<float, 4> Evaluate(float time) const;
};

struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    /// Seconds; the last key's time unless the data says otherwise.
    float length = 0;
    bool loop = false;
};

} // namespace Engine
