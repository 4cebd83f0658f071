#pragma once

#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"

namespace Engine {

/// Whether a sprite renderer shows everywhere or only inside the sprite masks that stand beside it.
enum class SpriteMaskInteraction { None, VisibleInsideMask };

template <> struct EnumNames<SpriteMaskInteraction> {
    static constexpr std::array<std::pair<std::string_view, SpriteMaskInteraction>, 2> Names{{
        {"None", SpriteMaskInteraction::None},
        {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
    }};
};

/// The outline of a sprite mask: its sprite's opaque part, or a sector of a disc round its object.
enum class SpriteMaskShape { Sprite, Sector };

template <> struct EnumNames<SpriteMaskShape> {
    static constexpr std::array<std::pair<std::string_view, SpriteMaskShape>, 2> Names{{
        {"Sprite", SpriteMaskShape::Sprite},
        {"Sector", SpriteMaskShape::Sector},
    }};
};

/// How a sprite fills the size it is given.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

template <> struct EnumNames<SpriteDrawMode> {
    static constexpr std::array<std::pair<std::string_view, SpriteDrawMode>, 3> Names{{
        {"Simple", SpriteDrawMode::Simple},
        {"Sliced", SpriteDrawMode::Sliced},
        {"Tiled", SpriteDrawMode::Tiled},
    }};
};

template <> struct EnumNames<BlendMode> {
    static constexpr std::array<std::pair<std::string_view, BlendMode>, 2> Names{{
        {"Premultiplied", BlendMode::Premultiplied},
        {"Additive", BlendMode::Additive},
    }};
};

} // namespace Engine
