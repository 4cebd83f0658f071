#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvel {

/// Registers the interface framework's component types: panels, fader, canvases, cameras and shared controls.
void RegisterUiFrameworkComponents(Engine::ComponentRegistry& registry);

} // namespace Orvel
