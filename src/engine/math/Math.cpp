/*
 * Holds the longer maths routines: packing a colour into 32 bits, overlapping rectangles, and
 * building and inverting affine transforms.
 */
#include "engine/math/Math.h"

#include <algorithm>

namespace Engine {

std::uint32_t Color::ToPremultipliedRgba8() const {
    auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255.0f));
    };
    // Red lands in the lowest byte and alpha in the highest: pure red at alpha 0.5 rounds to 128
    // in both and packs as 0x80000080.
    const float alpha = Clamp01(a);
    return channel(r * alpha) | (channel(g * alpha) << 8) | (channel(b * alpha) << 16) | (channel(alpha) << 24);
}

Rect Rect::Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x);
    const float y0 = std::max(y, o.y);
    const float x1 = std::min(XMax(), o.XMax());
    const float y1 = std::min(YMax(), o.YMax());
    // Rectangles that don't meet get a size of 0, never a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Affine2 Affine2::RotationDegrees(float degrees) {
    const float r = degrees * DEG_TO_RAD;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::Trs(Vec2 translation, float degrees, Vec2 scale) {
    const float r = degrees * DEG_TO_RAD;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    // A scale of 0 on either axis has no inverse; the identity is returned instead.
    if (det == 0.0f) {
        return {};
    }
    const float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Uses the inverted a to d, so these must be set first.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

} // namespace Engine
