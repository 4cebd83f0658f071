/*
 * Samples a track at a moment, blending the four numbers between the two keys around it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace Engine {

std::array<float, 4> AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The two checks above leave a time strictly inside the key range, so this key exists and has
    // one before it. With keys at 0 and 0.3, time 0.15 gives a progress of 0.5 before easing.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& key) { return t < key.time; });
    const AnimationKey& to = *next;
    const AnimationKey& from = *(next - 1);
    if (property == AnimatedProperty::Active) {
        return from.value;
    }
    const float span = to.time - from.time;
    const float eased = span > 0 ? Engine::Evaluate(to.ease, (time - from.time) / span) : 1.0f;
    std::array<float, 4> value{};
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i] = Lerp(from.value[i], to.value[i], eased);
    }
    return value;
}

} // namespace Engine
