#include "shell/ShellComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "shell/flow/ApplicationFlowController.h"
#include "shell/flow/GameSceneManager.h"
#include "shell/flow/idle/StateMachineController.h"

namespace Orvel {

void RegisterShellComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ApplicationFlowController>("ApplicationFlowController");
    registry.Register<StateMachineController>("StateMachineController");
    registry.Register<GameSceneManager>("GameSceneManager");
}

} // namespace Orvel
