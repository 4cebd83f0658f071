/*
 * Ends a game by unbinding its events before unloading its UI, through the derived game's
 * overrides.
 */
#include "shell/games/AGame.h"

#include "puzzle/controllers/GameController.h"

namespace Orvel {

void AGame::Uninitialize() {
    UnbindEvents();
    UnloadUI();
}

} // namespace Orvel
