#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvel {

/// Registers the component types of the game shell.
void RegisterShellComponents(Engine::ComponentRegistry& registry);

} // namespace Orvel
