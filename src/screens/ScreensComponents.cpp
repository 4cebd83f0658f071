#include "screens/ScreensComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "screens/idle/ShowcasePanel.h"

namespace Orvel {

void RegisterScreensComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ShowcasePanel>("ShowcasePanel");
}

} // namespace Orvel
