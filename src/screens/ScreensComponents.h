#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvel {

/// Registers the component types of the screens.
void RegisterScreensComponents(Engine::ComponentRegistry& registry);

} // namespace Orvel
