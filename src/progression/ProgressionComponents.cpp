#include "progression/ProgressionComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/seasonal/UIEventLook.h"

namespace Orvel {

void RegisterProgressionComponents(Engine::ComponentRegistry& registry) {
    registry.Register<UIEventLook>("UIEventLook");
}

} // namespace Orvel
