#include "shell/app/ComponentTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "toolkit/ToolkitComponents.h"

namespace Orvel {

void RegisterAllComponentTypes(Engine::ComponentRegistry& registry) {
    Engine::RegisterUiCoreComponents(registry);
}

} // namespace Orvel
