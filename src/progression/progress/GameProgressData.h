#pragma once

#include <vector>

namespace Orvel {

struct LevelProgressData {
    /// From 1.
    int Level = 0;
    /// The best so far.
    int Stars = 0;
    /// The most gold collected on the level so far.
    int Score = 0;
    bool Unlocked = false;
};

/// How far the player has come in one kind of game.
struct GameProgressData {
    int GameId = 0;
    int TotalScore = 0;
    /// The length of the run of starred levels from level 1, at most the level count minus 1; menus offer
    /// level `Progress` + 1 next.
    int Progress = 0;
    /// One entry per level; index = level - 1.
    std::vector<LevelProgressData> LevelsProgress;
};

} // namespace Orvel
