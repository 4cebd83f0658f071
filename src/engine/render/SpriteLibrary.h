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
    /// A plain white patch on an atlas page, for pictures without a sprite: drawn at its centre alone it shows
    /// white, as the plain white texture does, and it batches with the sprites of its page. Null when there is none.
    virtual const Sprite* Plain() const { return nullptr; }
};

} // namespace Engine
