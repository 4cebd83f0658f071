#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// A page lying over a rectangle, turned away by wrapping it round a cylinder whose axis sweeps across it: the
/// part beyond the axis rolls up over the cylinder, and what has rolled past the top lies flat on the page again,
/// face down. The axis leans a little, so the lower right corner lifts first and the page leaves over the left edge.
struct PageCurlShape {
    /// The page in its own space, y up.
    Rect page;
    /// 0 lies flat, 1 has turned the whole page beyond the left edge of the rectangle.
    float progress = 0;
    float radius = 110;
    /// The axis's lean from upright, in degrees.
    float tiltDegrees = 14;
};

/// One point of the bent page: where it shows, its place on the page (0..1, v up), how high it stands and how
/// much light each face gets there (0 dark .. 1 full).
struct PageCurlPoint {
    Vec2 position;
    Vec2 uv;
    float height = 0;
    float frontLight = 1;
    float backLight = 1;
};

/// The page as a grid of points; the triangles are split by the face the viewer sees of them.
struct PageCurlMesh {
    std::vector<PageCurlPoint> points;
    std::vector<std::uint32_t> frontIndices;
    std::vector<std::uint32_t> backIndices;
    /// The line beyond which the page has lifted off what lies beneath (where a shadow falls), and its normal,
    /// pointing to the side the page has uncovered.
    Vec2 liftPoint;
    Vec2 liftNormal;

    void Clear();
};

namespace PageCurlGeometry {

/// The axis's normal, pointing to the corner that lifts first.
Vec2 Normal(float tiltDegrees);
/// Where the axis crosses the normal line through the origin, at a progress: beyond the page at 0, and far enough
/// past it at 1 that the turned page, radius and all, lies outside the rectangle.
float AxisOffset(const PageCurlShape& shape);
/// Bends a grid of `columns` by `rows` cells over the page.
void Build(const PageCurlShape& shape, int columns, int rows, PageCurlMesh& out);

} // namespace PageCurlGeometry

} // namespace Engine
