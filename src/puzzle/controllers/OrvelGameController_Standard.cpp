/*
 * Moves the game on to the following level, at stage 0, before the shared code starts it.
 */
#include "puzzle/controllers/OrvelGameController_Standard.h"

#include "shell/games/OrvelGame.h"

namespace Orvel {

void OrvelGameController_Standard::StartNextLevel() {
    if (OrvelGame* owner = GameOwner()) {
        owner->ProceedToNextLevel(CurrentLevel + 1, 0);
    }
    OrvelGameController::StartNextLevel();
}

} // namespace Orvel
