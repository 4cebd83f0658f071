#pragma once

#include "engine/math/Math.h"

namespace Orvel {

/// A level panel whose gold icon the coin flights of the game-over and reward panels aim at.
class CoinTargetView {
public:
    virtual ~CoinTargetView() = default;

    /// The world position of the gold icon.
    virtual Engine::Vec3 CoinImagePosition() const = 0;
};

} // namespace Orvel
