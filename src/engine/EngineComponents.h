#pragma once

namespace Engine {
class ComponentRegistry;

/// Registers every component type of the engine: drawing, colliders and the interface.
void RegisterEngineComponents(ComponentRegistry& registry);
} // namespace Engine
