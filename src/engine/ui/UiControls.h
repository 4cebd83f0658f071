#pragma once

namespace Engine {

class ComponentRegistry;

/// Names the interface controls for data files: Selectable, Button, Toggle, ToggleGroup, Slider, ScrollRect
/// and InputField.
void RegisterUiControlComponents(ComponentRegistry& registry);

} // namespace Engine
