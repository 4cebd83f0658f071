#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"

namespace Engine {

/// A picture on an atlas page: where it lies (UV), its size in pixels, its pivot and its nine-slice border.
struct Sprite {
    std::string name;
    TextureRef texture;
    /// The UV rectangle on the page, with v growing upwards (v = 0 at the bottom of the picture).
    Rect uv;
    /// Size in pixels.
    Vec2 size;
    /// Pivot as a fraction of the size; (0.5, 0.5) is the centre.
    Vec2 pivot{0.5f, 0.5f};
    /// Nine-slice border in pixels: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};
    /// Pixels per world unit (1 for interface sprites).
    float pixelsPerUnit = 1;

    bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

} // namespace Engine
