/*
 * Small value types for 2-D maths: vectors, colours, rectangles and affine transforms, with
 * helpers to interpolate and clamp. The compound assignments are built on the plain operators, so
 * a change to one carries over to the other. Transforms act on column vectors, so the right-hand
 * factor of a product applies first and a parent's matrix stands to the left of its child's.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace Engine {

inline constexpr float PI = 3.14159265358979f;
// Multiply degrees by this for the radians that std::sin and std::cos take.
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be 0; nothing checks it here.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Multiplies axis by axis, as an uneven scale does; Dot gives the scalar product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, with no tolerance, so results reached through different arithmetic may
    // count as unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az = 0) : x(ax), y(ay), z(az) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z becoming 0.
    constexpr Vec3(Vec2 v, float az = 0) : x(v.x), y(v.y), z(az) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Vec2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vec2Int&) const = default;
    constexpr Vec2Int operator+(Vec2Int o) const { return {x + o.x, y + o.y}; }
};

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    // The default is opaque white, which leaves a colour unchanged when multiplied with it.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    // Channels aren't clamped here; a value above 1 lasts until ToPremultipliedRgba8 clamps it.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent black, not transparent white: halfway in a Lerp from here to White each channel
    // is 0.5, a grey. Use WithAlpha(0) on the colour itself to fade without darkening.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Packs to 8-bit RGBA with the alpha premultiplied into the colour, as the renderer blends.
    std::uint32_t ToPremultipliedRgba8() const;
};

/// An axis-aligned rectangle: position of its lower left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the shared edge of two touching rectangles
    // lies in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
    Rect Intersect(const Rect& o) const;
};

/// A 2-D affine transform: [a c tx; b d ty].
struct Affine2 {
    // Defaults to the identity. The x axis maps to (a, b), the y axis to (c, d) and the origin to
    // (tx, ty).
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 RotationDegrees(float degrees);
    /// Translation * rotation * scale, the order in which an object's local values apply.
    static Affine2 Trs(Vec2 translation, float degrees, Vec2 scale);

    // Applies o first, then this: Translation({10, 0}) * Scale({2, 2}) takes (1, 1) to (12, 2),
    // while the opposite order takes it to (22, 2).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for directions and extents, which have no position.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 Inverse() const;
};

// t isn't clamped, so values outside 0..1 run past the ends: Lerp(10, 20, 1.5f) gives 25.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// NaN fails both comparisons and comes back unchanged.
constexpr float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
// Expects lo <= hi, which isn't checked.
constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace Engine
