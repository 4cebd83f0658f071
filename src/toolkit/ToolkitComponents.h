#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace ZarnTools {

/// Makes the toolkit's components nameable in data files.
void RegisterToolkitComponents(Engine::ComponentRegistry& registry);

} // namespace ZarnTools
