#pragma once

namespace Orvel {

/// A kind of game; the value is its game id, as progress and levels are stored.
enum class GameType : int {
    Invalid = -1,
    OrvelStandard = 1,
    OrvelTimeChallenge = 2,
    OrvelTapChallenge = 3,
    Hard = 4,
};

constexpr int GameId(GameType type) {
    return static_cast<int>(type);
}

} // namespace Orvel
