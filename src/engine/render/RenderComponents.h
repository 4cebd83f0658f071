#pragma once

namespace Engine {

class ComponentRegistry;

/// Names the drawing components for data files: Camera, SpriteRenderer, SpriteMask, ParticleSystem.
void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace Engine
