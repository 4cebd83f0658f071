/*
 * Checks the bent page mesh that Build makes over a 1080 by 1920 rectangle at four stages of a
 * turn. Points are judged by their reach along the curl's normal against the rectangle's own
 * corners, by their height, and at the start by where their texture coordinates lie flat. Triangle
 * counts tell which sides of the page show.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/PageCurlGeometry.h"

namespace {

using Engine::PageCurlGeometry::Build;
using Engine::PageCurlGeometry::Normal;

constexpr int CURL_COLUMNS = 24;
constexpr int CURL_ROWS = 40;
// Two triangles a grid cell: 2 * 24 * 40 = 1920.
constexpr std::size_t CURL_TRIANGLES = 2 * CURL_COLUMNS * CURL_ROWS;

float CurlReach(Engine::Vec2 point, Engine::Vec2 normal) {
    return point.x * normal.x + point.y * normal.y;
}

TEST(PageCurlGeometry, LiesFlatAtTheStartBendsOnTheWayAndHasLeftTheScreenAtTheEnd) {
    const Engine::Rect screen{-540, -960, 1080, 1920};
    const Engine::Vec2 normal = Normal(14);
    const Engine::Vec2 corners[4] = {screen.Min(), {screen.XMax(), screen.y}, screen.Max(), {screen.x, screen.YMax()}};
    // A dot product over a rectangle has its extremes at the corners, so these two bound the whole
    // flat page. Starting from a real corner keeps an invented start value out of the range.
    float least = CurlReach(corners[0], normal);
    float most = least;
    for (const Engine::Vec2 corner : corners) {
        least = std::min(least, CurlReach(corner, normal));
        most = std::max(most, CurlReach(corner, normal));
    }
    enum class Faces { None, Some, All };
    struct Case {
        float progress;
        Faces front;
        Faces back;
    };
    // The checks below compare progress with exactly 0 and 1, so the first and last cases must
    // keep those very values.
    const Case cases[] = {
        {0, Faces::All, Faces::None},
        {0.15f, Faces::Some, Faces::Some}, // the corner has turned over
        {0.5f, Faces::Some, Faces::Some},
        {1, Faces::None, Faces::All},
    };
    const auto faces = [](std::size_t indices) {
        const std::size_t triangles = indices / 3;
        return triangles == 0 ? Faces::None : (triangles == CURL_TRIANGLES ? Faces::All : Faces::Some);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        Engine::PageCurlMesh mesh;
        Build({screen, c.progress, 120, 14}, CURL_COLUMNS, CURL_ROWS, mesh);
        // A grid has one more point than cells each way: 25 * 41 = 1025.
        ASSERT_EQ(mesh.points.size(), static_cast<std::size_t>((CURL_COLUMNS + 1) * (CURL_ROWS + 1)));
        EXPECT_EQ(faces(mesh.frontIndices.size()), c.front);
        EXPECT_EQ(faces(mesh.backIndices.size()), c.back);
        float highest = 0;
        for (const Engine::PageCurlPoint& point : mesh.points) {
            const Engine::Vec2 flat{screen.x + point.uv.x * screen.width, screen.y + point.uv.y * screen.height};
            highest = std::max(highest, point.height);
            // Bending keeps the page's length, so nothing ever reaches past the corner that lifts first.
            EXPECT_LE(CurlReach(point.position, normal), most + 0.01f);
            if (c.progress == 0) {
                EXPECT_NEAR(point.position.x, flat.x, 0.01f);
                EXPECT_NEAR(point.position.y, flat.y, 0.01f);
                EXPECT_TRUE(screen.Contains(point.position)) << point.position.x << ", " << point.position.y;
            }
            if (c.progress == 1) {
                EXPECT_LT(CurlReach(point.position, normal), least) << "still over the screen";
            }
        }
        EXPECT_EQ(highest > 0, c.progress > 0) << "the page lifts off only once the turn has begun";
    }
}

} // namespace
