#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvel {

/// Registers the puzzle's component types under the names that data files use.
void RegisterPuzzleComponents(Engine::ComponentRegistry& registry);

} // namespace Orvel
