#include "shell/app/ComponentTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiVisualComponents.h"
#include "services/ServicesComponents.h"
#include "toolkit/ToolkitComponents.h"
#include "ui/UiFrameworkComponents.h"

namespace Orvel {

void RegisterAllComponentTypes(Engine::ComponentRegistry& registry) {
    Engine::RegisterUiCoreComponents(registry);
    Engine::RegisterUiControlComponents(registry);
    Engine::RegisterUiVisualComponents(registry);
    RegisterServicesComponents(registry);
}

} // namespace Orvel
