#pragma once

namespace Engine {

class ComponentRegistry;

/// Names the interface's visual components for data files: Image, Label, Mask, the layout groups, LayoutElement,
/// ContentSizeFitter and Animator.
void RegisterUiVisualComponents(ComponentRegistry& registry);

} // namespace Engine
