/*
 * Cuts an image down to its filled share, as a straight bar or as a sweep around the centre. The
 * bar is a smaller rectangle whose UVs are cut by the same share, so the picture is uncovered
 * rather than squeezed. The sweep is first laid out on a square from -1 to 1, then mapped to both
 * the rectangle and the UVs. Amounts outside 0..1 are clamped on either path.
 */
#include "engine/ui/ImageFill.h"

#include <array>
#include <cmath>

namespace Engine {

namespace ImageFillDetail {

// The square's corners lie at 45, 135, 225 and 315 degrees: this angle plus whole quarter turns.
constexpr float CORNER_ANGLE = 45;
constexpr float QUARTER_TURN = 90;
constexpr float FULL_TURN = 360;
/// Corners closer than this to the sweep's end are its end.
constexpr float ANGLE_EPSILON = 1e-3f;
/// At most the start, four corners, the end.
constexpr std::size_t MAX_FAN_POINTS = 1 + 1 + 4 + 1;

// Degrees run counter-clockwise from the right, with y pointing up, to match the cosine and sine
// in SquareEdgePoint.
float StartAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right:
        return 0;
    case FillOrigin::Top:
        return 90;
    case FillOrigin::Left:
        return 180;
    case FillOrigin::Bottom:
    default:
        return 270;
    }
}

/// The point of the square [-1, 1] x [-1, 1] whose edge the ray at this angle reaches.
Vec2 SquareEdgePoint(float degrees) {
    const float radians = degrees * DEG_TO_RAD;
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    // Dividing by the larger component puts that one on the edge: 45 degrees gives (0.707, 0.707)
    // / 0.707 = (1, 1). A unit vector's larger component is at least about 0.707, so this cannot
    // divide by zero.
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    return direction / reach;
}

} // namespace ImageFillDetail

Rect LinearFillRect(const Rect& rect, FillMethod method, FillOrigin origin, float amount) {
    amount = Clamp01(amount);
    Rect filled = rect;
    if (method == FillMethod::Horizontal) {
        filled.width = rect.width * amount;
        // Right and Top both mean the far end, whichever way the bar runs. At x 0 and width 200,
        // an amount of 0.25 from the right gives width 50 at x 150.
        if (origin == FillOrigin::Right || origin == FillOrigin::Top) {
            filled.x = rect.XMax() - filled.width;
        }
    } else {
        filled.height = rect.height * amount;
        if (origin == FillOrigin::Right || origin == FillOrigin::Top) {
            filled.y = rect.YMax() - filled.height;
        }
    }
    return filled;
}

void BuildLinearFill(ImageMesh& mesh, const Rect& rect, const Sprite* sprite, FillMethod method, FillOrigin origin,
                     float amount, std::uint32_t color) {
    const Rect filled = LinearFillRect(rect, method, origin, amount);
    const Rect uv = SpriteUv(sprite);
    // Turns a length in the rectangle into a length in the UVs: 150 of 200 across a UV width of
    // 0.5 is 0.375. An empty rectangle gives 0 instead of a division by zero.
    const auto share = [](float from, float length, float whole) {
        return whole > 0 ? (from / whole) * length : 0;
    };
    const Rect filledUv{uv.x + share(filled.x - rect.x, uv.width, rect.width),
                        uv.y + share(filled.y - rect.y, uv.height, rect.height),
                        share(filled.width, uv.width, rect.width), share(filled.height, uv.height, rect.height)};
    mesh.AddQuad(filled, filledUv, color);
}

void BuildRadialFill(ImageMesh& mesh, const Rect& rect, const Sprite* sprite, FillOrigin origin, bool clockwise,
                     float amount, std::uint32_t color) {
    using namespace ImageFillDetail;
    amount = Clamp01(amount);
    if (amount <= 0 || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    const float start = StartAngle(origin);
    const float sweep = amount * FULL_TURN;
    const float direction = clockwise ? -1.0f : 1.0f;
    std::array<Vec2, MAX_FAN_POINTS> square{};
    std::size_t count = 0;
    square[count++] = {0, 0};
    square[count++] = SquareEdgePoint(start);
    // The corners strictly inside the sweep, in its direction.
    const float firstStep = clockwise ? std::ceil((start - CORNER_ANGLE) / QUARTER_TURN - 1)
                                      : std::floor((start - CORNER_ANGLE) / QUARTER_TURN + 1);
    // From Top (90) clockwise, the first step is ceil(0.5 - 1) = 0, so the first corner is 45. A
    // quarter fill sweeps 90 degrees: 45 is 45 along and is added, while -45 is 135 along and
    // stops the loop. The epsilon keeps a corner at the sweep's end from being added twice, and
    // the count check leaves room for the end point.
    for (float corner = CORNER_ANGLE + QUARTER_TURN * firstStep;
         (corner - start) * direction < sweep - ANGLE_EPSILON && count + 1 < MAX_FAN_POINTS;
         corner += QUARTER_TURN * direction) {
        square[count++] = SquareEdgePoint(corner);
    }
    // At a full turn this is the start point again, which closes the fan.
    square[count++] = SquareEdgePoint(start + sweep * direction);

    const Rect uv = SpriteUv(sprite);
    std::array<Vec2, MAX_FAN_POINTS> points{};
    std::array<Vec2, MAX_FAN_POINTS> uvs{};
    for (std::size_t i = 0; i < count; ++i) {
        // One share from 0 to 1 places both the point and its UV, so the picture stays where the
        // full image would show it.
        const Vec2 share{(square[i].x + 1) / 2, (square[i].y + 1) / 2};
        points[i] = {rect.x + rect.width * share.x, rect.y + rect.height * share.y};
        uvs[i] = {uv.x + uv.width * share.x, uv.y + uv.height * share.y};
    }
    mesh.AddFan(points.data(), uvs.data(), count, color);
}

} // namespace Engine
