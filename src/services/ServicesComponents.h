#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvel {

/// Registers the components of the online services that data files may name.
void RegisterServicesComponents(Engine::ComponentRegistry& registry);

} // namespace Orvel
