#pragma once

#include "engine/data/Fields.h"
#include "engine/ui/ImageGeometry.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
template <> struct EnumNames<FillMethod> {
    static constexpr std::array<std::pair<std::string_view, FillMethod>, 3> Names{{
        {"Horizontal", FillMethod::Horizontal},
        {"Vertical", FillMethod::Vertical},
        {"Radial360", FillMethod::Radial360},
    }};
};

/// Where filling starts: the side a bar grows from, or the edge where a radial sweep begins. A vertical fill reads
/// Left as Bottom and Right as Top.
enum class FillOrigin { Left, Right, Bottom, Top };
template <> struct EnumNames<FillOrigin> {
    static constexpr std::array<std::pair<std::string_view, FillOrigin>, 4> Names{{
        {"Left", FillOrigin::Left},
        {"Right", FillOrigin::Right},
        {"Bottom", FillOrigin::Bottom},
        {"Top", FillOrigin::Top},
    }};
};

/// The part of the rectangle that a bar filled to `amount` (0..1) covers.
Rect LinearFillRect(const Rect& rect, FillMethod method, FillOrigin origin, float amount);

/// The sprite cut to a bar filled to `amount`, its UVs cut with it.
void BuildLinearFill(ImageMesh& mesh, const Rect& rect, const Sprite* sprite, FillMethod method, FillOrigin origin,
                     float amount, std::uint32_t color);

/// A sweep around the centre from the middle of the origin's edge, covering `amount` of the full turn: a fan of
/// triangles through every corner it passes. At each eighth of a turn it covers exactly that share of the area.
void BuildRadialFill(ImageMesh& mesh, const Rect& rect, const Sprite* sprite, FillOrigin origin, bool clockwise,
                     float amount, std::uint32_t color);

} // namespace Engine
