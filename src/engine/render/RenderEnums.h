#pragma once

#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"

namespace Engine {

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
