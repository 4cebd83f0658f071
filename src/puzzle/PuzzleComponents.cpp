#include "puzzle/PuzzleComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "puzzle/camera/LevelAnimationFlowController.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/effects/idle/BatchedParticles.h"
#include "puzzle/levels/OrvelLevelLoader.h"

namespace Orvel {

void RegisterPuzzleComponents(Engine::ComponentRegistry& registry) {
    // Levels
    registry.Register<OrvelLevelLoader>("OrvelLevelLoader");

    // Effects and the camera
    registry.Register<VFXController>("VFXController");
    registry.Register<VFXItem>("VFXItem");
    registry.Register<LevelAnimationFlowController>("LevelAnimationFlowController");
    registry.Register<Halvorn::BatchedParticleSystem>("BatchedParticleSystem");
    registry.Register<BatchedParticleEmitter>("BatchedParticleEmitter");
    registry.Register<ParticleSystemEmittersManager>("ParticleSystemEmittersManager");
}

} // namespace Orvel
