#include "puzzle/PuzzleComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "puzzle/levels/OrvelLevelLoader.h"

namespace Orvel {

void RegisterPuzzleComponents(Engine::ComponentRegistry& registry) {
    registry.Register<OrvelLevelLoader>("OrvelLevelLoader");
}

} // namespace Orvel
