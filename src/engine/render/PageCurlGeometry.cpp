#include "engine/render/PageCurlGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace PageCurlDetail {

/// How far before the axis the curl darkens the page beneath it, in radii, and how much.
constexpr float CONTACT_SHADOW_RADII = 1.3f;
constexpr float CONTACT_SHADOW = 0.24f;
/// The back's light: a base, what facing the viewer adds, and a sheen where the roll turns towards the light.
constexpr float BACK_BASE = 0.66f;
constexpr float BACK_FACING = 0.28f;
constexpr float BACK_SHEEN = 0.06f;
constexpr float BACK_SHEEN_ANGLE = 0.8f * PI;
constexpr float BACK_SHEEN_WIDTH = 0.1f * PI;
/// Triangles smaller than this (in square units) stand edge-on and show neither face.
constexpr float EDGE_ON_AREA = 1e-3f;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float SignedArea(Vec2 a, Vec2 b, Vec2 c) {
    return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

/// The least and greatest reach of the page's corners along the normal.
std::pair<float, float> Reach(const Rect& page, Vec2 normal) {
    const Vec2 corners[4] = {page.Min(), {page.XMax(), page.y}, page.Max(), {page.x, page.YMax()}};
    float least = Dot(corners[0], normal);
    float most = least;
    for (const Vec2 corner : corners) {
        least = std::min(least, Dot(corner, normal));
        most = std::max(most, Dot(corner, normal));
    }
    return {least, most};
}

PageCurlPoint Bend(Vec2 flat, Vec2 uv, Vec2 normal, float axis, float radius) {
    PageCurlPoint point{flat, uv, 0, 1, 1};
    const float along = Dot(flat, normal);
    const float past = along - axis;
    if (past <= 0) {
        const float nearness = std::clamp(1 + past / (radius * CONTACT_SHADOW_RADII), 0.0f, 1.0f);
        point.frontLight = 1 - CONTACT_SHADOW * nearness * nearness;
        return point;
    }
    const float angle = std::min(past / radius, PI);
    // Up the roll the page keeps its length; once over the top it runs back flat, face down.
    const float reached = past / radius <= PI ? axis + radius * std::sin(angle) : axis - (past - PI * radius);
    point.position = flat + normal * (reached - along);
    point.height = past / radius <= PI ? radius * (1 - std::cos(angle)) : 2 * radius;
    point.frontLight = (1 - CONTACT_SHADOW) * (0.45f + 0.55f * std::max(std::cos(angle), 0.0f));
    const float sheen = (angle - BACK_SHEEN_ANGLE) / BACK_SHEEN_WIDTH;
    point.backLight = std::min(1.0f, BACK_BASE + BACK_FACING * std::max(-std::cos(angle), 0.0f) +
                                         BACK_SHEEN * std::exp(-sheen * sheen));
    return point;
}

} // namespace PageCurlDetail

void PageCurlMesh::Clear() {
    points.clear();
    frontIndices.clear();
    backIndices.clear();
}

Vec2 PageCurlGeometry::Normal(float tiltDegrees) {
    const float radians = tiltDegrees * PI / 180;
    return {std::cos(radians), -std::sin(radians)};
}

float PageCurlGeometry::AxisOffset(const PageCurlShape& shape) {
    const auto [least, most] = PageCurlDetail::Reach(shape.page, Normal(shape.tiltDegrees));
    // At the end even the last point to leave has rolled over, and its mirror lies beyond the least reach.
    const float end = least - PI * shape.radius;
    return Lerp(most, end, Clamp01(shape.progress));
}

void PageCurlGeometry::Build(const PageCurlShape& shape, int columns, int rows, PageCurlMesh& out) {
    using namespace PageCurlDetail;
    out.Clear();
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    const Vec2 normal = Normal(shape.tiltDegrees);
    const float radius = std::max(shape.radius, 1.0f);
    const float axis = AxisOffset(shape);
    out.points.reserve(static_cast<std::size_t>(columns + 1) * static_cast<std::size_t>(rows + 1));
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{static_cast<float>(column) / static_cast<float>(columns),
                          static_cast<float>(row) / static_cast<float>(rows)};
            const Vec2 flat{shape.page.x + uv.x * shape.page.width, shape.page.y + uv.y * shape.page.height};
            out.points.push_back(Bend(flat, uv, normal, axis, radius));
        }
    }
    const auto index = [columns](int column, int row) {
        return static_cast<std::uint32_t>(row * (columns + 1) + column);
    };
    const auto add = [&out](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const float area = SignedArea(out.points[a].position, out.points[b].position, out.points[c].position);
        if (std::abs(area) < EDGE_ON_AREA) {
            return;
        }
        // Laid out counter-clockwise, a triangle that shows clockwise has turned its back to the viewer.
        auto& indices = area > 0 ? out.frontIndices : out.backIndices;
        indices.insert(indices.end(), {a, b, c});
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            add(index(column, row), index(column + 1, row), index(column + 1, row + 1));
            add(index(column, row), index(column + 1, row + 1), index(column, row + 1));
        }
    }
    const float most = Reach(shape.page, normal).second;
    const float reach = radius * std::sin(std::clamp((most - axis) / radius, 0.0f, PI / 2));
    out.liftNormal = normal;
    out.liftPoint = normal * (axis + reach);
}

} // namespace Engine
