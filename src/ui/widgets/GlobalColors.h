#pragma once

#include "engine/math/Math.h"

namespace Orvel {

/// Colours the hub's section captions share.
struct GlobalColors {
    static constexpr Engine::Color ActiveOrange{1.0f, 154.0f / 255.0f, 0.0f, 1.0f};
    static constexpr Engine::Color DefaultIdle{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Orvel
