#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvel {

/// Registers the puzzle's component types with the loader.
void RegisterPuzzleComponents(Engine::ComponentRegistry& registry);

} // namespace Orvel
