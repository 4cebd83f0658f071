#pragma once

namespace Engine {

class ComponentRegistry;

/// Names the colliders for data files: BoxCollider2D, CircleCollider2D.
void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace Engine
