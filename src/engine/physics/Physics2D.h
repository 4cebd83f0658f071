#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

class Runtime;

/// Point queries over the enabled colliders of active objects.
namespace Physics2D {

inline constexpr std::uint32_t ALL_LAYERS = ~0u;

/// Every collider under a world point, the topmost first: the one whose object draws on top (by the sorting of
/// a drawable on the same object), and between equals the later in scene order.
void OverlapPointAll(const Runtime& runtime, Vec2 worldPoint, std::vector<Collider2D*>& out,
                     std::uint32_t layerMask = ALL_LAYERS);
/// The topmost collider under a world point, or null.
Collider2D* OverlapPoint(const Runtime& runtime, Vec2 worldPoint, std::uint32_t layerMask = ALL_LAYERS);

} // namespace Physics2D

} // namespace Engine
