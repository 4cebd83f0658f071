#pragma once

namespace Engine {
class ComponentRegistry;

/// Registers the interface's core types: rect transforms, canvases, canvas groups and clip rectangles.
void RegisterUiCoreComponents(ComponentRegistry& registry);
} // namespace Engine
