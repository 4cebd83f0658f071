#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvel {

/// Registers the progression components that layouts place by name.
void RegisterProgressionComponents(Engine::ComponentRegistry& registry);

} // namespace Orvel
