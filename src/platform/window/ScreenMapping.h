#pragma once

#include "platform/geometry/Geometry.h"

namespace Platform {

/// How the fixed logical screen sits in the window: one uniform scale and a letterbox offset.
/// Three spaces meet here: logical pixels (the game's), drawable pixels (the back buffer's) and window
/// points (where the system reports the mouse; more than one pixel each on a high-density display).
struct ScreenMapping {
    int logicalWidth = 0;
    int logicalHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    /// The largest fit of the logical screen into the drawable, centred, with its offset on whole pixels.
    static ScreenMapping Fit(int logicalWidth, int logicalHeight, int drawableWidth, int drawableHeight,
                             int windowWidth, int windowHeight);
    static ScreenMapping Fit(int logicalWidth, int logicalHeight, int drawableWidth, int drawableHeight) {
        return Fit(logicalWidth, logicalHeight, drawableWidth, drawableHeight, drawableWidth, drawableHeight);
    }

    constexpr bool operator==(const ScreenMapping&) const = default;

    PointF LogicalToDrawable(PointF p) const { return {p.x * scale + offsetX, p.y * scale + offsetY}; }
    PointF DrawableToLogical(PointF p) const;
    PointF WindowToLogical(PointF p) const;
    PointF LogicalToWindow(PointF p) const;

    /// Logical to drawable pixels, the view for drawing the game to the back buffer.
    Affine2D LogicalToDrawableTransform() const { return Affine2D::ScaleOffset(scale, offsetX, offsetY); }
    /// The drawable pixels that show the logical screen; the rest are the black bars.
    PixelRect Letterbox() const;
};

} // namespace Platform
