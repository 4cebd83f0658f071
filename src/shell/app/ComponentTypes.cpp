/*
 * Hands one component registry to the registration function of each layer in turn, from the engine
 * and toolkit up to the screens and shell, so a module with component types of its own needs its
 * call added to this list.
 */
#include "shell/app/ComponentTypes.h"

#include "engine/EngineComponents.h"
#include "progression/ProgressionComponents.h"
#include "puzzle/PuzzleComponents.h"
#include "screens/ScreensComponents.h"
#include "services/ServicesComponents.h"
#include "shell/ShellComponents.h"
#include "toolkit/ToolkitComponents.h"
#include "ui/UiFrameworkComponents.h"

namespace Orvel {

void RegisterAllComponentTypes(Engine::ComponentRegistry& registry) {
    Engine::RegisterEngineComponents(registry);
    ZarnTools::RegisterToolkitComponents(registry);
    RegisterUiFrameworkComponents(registry);
    RegisterProgressionComponents(registry);
    RegisterPuzzleComponents(registry);
    RegisterServicesComponents(registry);
    RegisterScreensComponents(registry);
    RegisterShellComponents(registry);
}

} // namespace Orvel
