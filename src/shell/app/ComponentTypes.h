#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvel {

/// Registers every component type that data files may name: the engine's, the toolkit's and the game's.
void RegisterAllComponentTypes(Engine::ComponentRegistry& registry);

} // namespace Orvel
