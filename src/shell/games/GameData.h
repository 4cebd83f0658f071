#pragma once

#include <string>

#include "puzzle/levels/EGameMode.h"

namespace Orvel {

/// What a game starts from and where it stands: its mode, game id, level (from 1; 0 for a game without a won
/// level) and stage. The app object, the game state and the running game instance share one such object.
struct AGameData {
    virtual ~AGameData() = default;

    EGameMode Mode = EGameMode::Level;
    int GameID = 1;
    int Level = 0;
    int Stage = 0;
};

/// The one kind of game data in use.
struct OrvelGameData final : AGameData {
    OrvelGameData() = default;
    OrvelGameData(EGameMode mode, int gameId, int level, int stage) {
        Mode = mode;
        GameID = gameId;
        Level = level;
        Stage = stage;
    }
};

/// The mode's name ("TimeChallenge"), as analytics and logs carry it; its number for a value without a name.
std::string GameModeName(EGameMode mode);

} // namespace Orvel
