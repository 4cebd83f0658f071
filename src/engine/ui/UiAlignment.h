#pragma once

#include "engine/data/Fields.h"
#include "engine/math/Math.h"

namespace Engine {

/// Where something sits inside a box: a corner, the middle of an edge, or the centre.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
template <> struct EnumNames<Alignment> {
    static constexpr std::array<std::pair<std::string_view, Alignment>, 9> Names{{
        {"TopLeft", Alignment::TopLeft},
        {"Top", Alignment::Top},
        {"TopRight", Alignment::TopRight},
        {"Left", Alignment::Left},
        {"Center", Alignment::Center},
        {"Right", Alignment::Right},
        {"BottomLeft", Alignment::BottomLeft},
        {"Bottom", Alignment::Bottom},
        {"BottomRight", Alignment::BottomRight},
    }};
};

/// The alignment as fractions of the spare room: x from the left (0, 0.5, 1), y from the top (0, 0.5, 1).
constexpr Vec2 AlignmentFractions(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

/// One coordinate of a vector by axis: 0 for x, 1 for y.
constexpr float AxisOf(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
constexpr void SetAxis(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

/// Spacing inside a box. A side left negative takes `all` (and 0 when that is negative too).
struct Padding {
    float all = -1;
    float left = -1;
    float right = -1;
    float top = -1;
    float bottom = -1;

    float Left() const { return Side(left); }
    float Right() const { return Side(right); }
    float Top() const { return Side(top); }
    float Bottom() const { return Side(bottom); }
    /// Left + right for axis 0, top + bottom for axis 1.
    float Total(int axis) const { return axis == 0 ? Left() + Right() : Top() + Bottom(); }
    /// Left for axis 0, top for axis 1.
    float Start(int axis) const { return axis == 0 ? Left() : Top(); }

    /// Names the fields "Padding", "PaddingLeft", "PaddingRight", "PaddingTop" and "PaddingBottom".
    void Describe(Fields& fields);

private:
    float Side(float side) const { return side >= 0 ? side : (all >= 0 ? all : 0); }
};

} // namespace Engine
