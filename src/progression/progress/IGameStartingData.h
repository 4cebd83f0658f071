#pragma once

#include <optional>

namespace Orvel {

/// The data from which the next game starts, as the app object holds it.
class IGameStartingData {
public:
    virtual ~IGameStartingData() = default;

    /// The game id of the starting data, or nothing while there is none.
    virtual std::optional<int> GetStartingGameId() const = 0;
    /// Replaces the starting data by a new one of that game and level, at stage 0 and the default mode.
    virtual void SetStartingGame(int gameId, int level) = 0;
};

} // namespace Orvel
