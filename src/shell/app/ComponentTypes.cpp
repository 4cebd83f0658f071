#include "shell/app/ComponentTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiControls.h"
#include "toolkit/ToolkitComponents.h"
#include "ui/UiFrameworkComponents.h"

namespace Orvel {

void RegisterAllComponentTypes(Engine::ComponentRegistry& registry) {
    Engine::RegisterUiCoreComponents(registry);
    Engine::RegisterUiControlComponents(registry);
}

} // namespace Orvel
