/*
 * Fit takes the smaller of the two axis ratios as the uniform scale and centres the logical screen
 * with it. Conversions to and from window points pass through drawable pixels, with a separate
 * window ratio for each axis. Sizes of zero get fallback values instead of a division by zero.
 */
#include "platform/window/ScreenMapping.h"

#include <algorithm>
#include <cmath>

namespace Platform {

ScreenMapping ScreenMapping::Fit(int logicalWidth, int logicalHeight, int drawableWidth, int drawableHeight,
                                 int windowWidth, int windowHeight) {
    ScreenMapping m{logicalWidth, logicalHeight, drawableWidth, drawableHeight, windowWidth, windowHeight};
    const float lw = static_cast<float>(std::max(1, logicalWidth));
    const float lh = static_cast<float>(std::max(1, logicalHeight));
    // A 1280x720 screen in a 1920x1200 drawable has ratios 1.5 and 1.67, so scale is 1.5, offsetX
    // 0 and offsetY (1200 - 1080) / 2 = 60.
    m.scale = std::max(0.0f, std::min(static_cast<float>(drawableWidth) / lw, static_cast<float>(drawableHeight) / lh));
    // Whole-pixel offsets keep pixel-aligned art sharp; the tight axis has none.
    m.offsetX = std::floor((static_cast<float>(drawableWidth) - lw * m.scale) / 2);
    m.offsetY = std::floor((static_cast<float>(drawableHeight) - lh * m.scale) / 2);
    return m;
}

PointF ScreenMapping::DrawableToLogical(PointF p) const {
    // The scale is 0 when a drawable side is 0; every point then maps to the origin.
    if (scale <= 0) {
        return {};
    }
    return {(p.x - offsetX) / scale, (p.y - offsetY) / scale};
}

PointF ScreenMapping::WindowToLogical(PointF p) const {
    // With 2560 drawable pixels across 1280 window points, px is 2 and a pointer at 100 lands on
    // pixel 200.
    const float px = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    const float py = windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
    return DrawableToLogical({p.x * px, p.y * py});
}

PointF ScreenMapping::LogicalToWindow(PointF p) const {
    const PointF d = LogicalToDrawable(p);
    const float px = drawableWidth > 0 ? static_cast<float>(windowWidth) / static_cast<float>(drawableWidth) : 1.0f;
    const float py = drawableHeight > 0 ? static_cast<float>(windowHeight) / static_cast<float>(drawableHeight) : 1.0f;
    return {d.x * px, d.y * py};
}

PixelRect ScreenMapping::Letterbox() const {
    const RectF area{offsetX, offsetY, static_cast<float>(logicalWidth) * scale,
                     static_cast<float>(logicalHeight) * scale};
    // The intersection keeps the result inside the back buffer.
    return PixelsCovered(area).Intersect({0, 0, drawableWidth, drawableHeight});
}

} // namespace Platform
