#pragma once

#include <algorithm>
#include <cmath>

/// The few plain shapes that the window and the GPU speak in, free of any engine type.
namespace Platform {

struct PointF {
    float x = 0;
    float y = 0;
    constexpr bool operator==(const PointF&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

/// A rectangle from its top left corner, y growing downwards.
struct RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    constexpr bool operator==(const RectF&) const = default;
};

/// A rectangle of whole pixels from its top left corner, y growing downwards.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr PixelRect Intersect(const PixelRect& o) const {
        const int x0 = std::max(x, o.x);
        const int y0 = std::max(y, o.y);
        const int x1 = std::min(x + width, o.x + o.width);
        const int y1 = std::min(y + height, o.y + o.height);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

/// A 2-D affine transform [a c tx; b d ty], laid out as the engine's own so that it copies field by field.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const Affine2D&) const = default;

    static constexpr Affine2D ScaleOffset(float scale, float offsetX, float offsetY) {
        return {scale, 0, 0, scale, offsetX, offsetY};
    }
    /// Maps the rectangle `bounds` onto a target of the given pixel size, as an orthographic camera would.
    static constexpr Affine2D FromBounds(const RectF& bounds, int targetWidth, int targetHeight) {
        const float sx = static_cast<float>(targetWidth) / bounds.width;
        const float sy = static_cast<float>(targetHeight) / bounds.height;
        return {sx, 0, 0, sy, -bounds.x * sx, -bounds.y * sy};
    }

    /// This transform applied after `o`.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr PointF Apply(PointF p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The axis-aligned box around the image of `r`.
    constexpr RectF ApplyBounds(const RectF& r) const {
        const PointF corners[] = {Apply({r.x, r.y}), Apply({r.x + r.width, r.y}), Apply({r.x, r.y + r.height}),
                                  Apply({r.x + r.width, r.y + r.height})};
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const PointF& p : corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

/// The whole pixels that a rectangle covers at least half of, as the rasteriser decides by pixel centres.
inline PixelRect PixelsCovered(const RectF& r) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.width));
    const int y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace Platform
