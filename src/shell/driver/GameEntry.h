#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "puzzle/board/PuzzleTypes.h"
#include "shell/games/GameData.h"

namespace Orvel {

class DriveSession;
class OrvelGameController;

/// Shortcuts for tools and tests that start where a player would be after some taps: past the consent notice on the
/// hub, or inside a game, as the hub's play button takes them.
namespace GameEntry {

/// Frames given to a step (the hub or a level becoming ready) before it counts as failed.
constexpr int ENTRY_READY_FRAMES = 60 * 20;

/// Accepts the consent notice of a new profile when it shows, and waits for the main hub; false if it never came.
bool ReachHub(DriveSession& driver);
/// The game that plays a mode, as the hub's buttons number them.
int GameIdOf(EGameMode mode);
/// From the hub, enters the game state with `data` as the next game and waits until the level takes taps.
bool EnterGame(DriveSession& driver, std::shared_ptr<OrvelGameData> data);
/// Leaves a running game for the hub, as its menu button does, and waits for the hub; true at once on the hub.
bool BackToHub(DriveSession& driver);

/// One tap to make: a cell and how often.
struct CellTaps {
    Vec2Int cell;
    int taps = 0;
};

/// The taps that take the board from where it stands to the stored solution, cell by cell.
std::vector<CellTaps> SolutionFromHere(const OrvelGameController& controller);
/// Where a cell's piece shows on the screen, in screen pixels.
Engine::Vec2 CellOnScreen(const OrvelGameController& controller, Vec2Int cell);

} // namespace GameEntry

} // namespace Orvel
