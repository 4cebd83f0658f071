#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace Engine {

/// Every sprite the game can draw, by name ("ui/button_green" for art/sprites/ui/button_green.svg).
class SpriteLibrary {
public:
    virtual ~SpriteLibrary() = default;
    /// The sprite, or null when there is none of that name.
    virtual const Sprite* Find(std::string_view name) const = 0;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
};

} // namespace Engine
