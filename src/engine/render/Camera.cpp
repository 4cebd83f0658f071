/*
 * Converts between world, viewport and pixel coordinates for an orthographic camera. Everything
 * starts from the size of the render texture or screen: the viewport in pixels follows from it,
 * then the visible height, the aspect and the scale. Nothing is cached, so a change of target,
 * viewport or object position shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

void Camera::DescribeFields(Fields& fields) {
    fields.Optional("OrthographicSize", m_OrthographicSize);
    fields.Optional("ViewportPosition", m_ViewportPosition);
    fields.Optional("ViewportSize", m_ViewportSize);
    fields.Optional("Depth", m_Depth);
    fields.Optional("Clear", m_Clear);
    fields.Optional("ClearColor", m_ClearColor);
    fields.Optional("CullingMask", m_CullingMask);
}

void Camera::SetViewport(const Rect& viewport) {
    m_ViewportPosition = viewport.Min();
    m_ViewportSize = viewport.Size();
}

Vec2 Camera::TargetSize() const {
    if (const RenderTexture* target = m_Target.Get()) {
        return {static_cast<float>(target->Width()), static_cast<float>(target->Height())};
    }
    const Screen& screen = GetRuntime().GetScreen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

Rect Camera::ViewportPixels() const {
    const Vec2 size = TargetSize();
    // The viewport counts from the bottom and pixels from the top, so y is flipped: position 0 and
    // height 0.25 on a 1000 pixel target give a top of 750.
    return {m_ViewportPosition.x * size.x, (1 - m_ViewportPosition.y - m_ViewportSize.y) * size.y,
            m_ViewportSize.x * size.x, m_ViewportSize.y * size.y};
}

float Camera::OrthographicSize() const {
    // Half the pixel height makes PixelsPerUnit come out as 1: 800 pixels give 400, and 800 / (2 *
    // 400) = 1. The minimum of one pixel keeps this divisor above zero.
    return m_OrthographicSize > 0 ? m_OrthographicSize : std::max(1.0f, ViewportPixels().height) / 2;
}

float Camera::Aspect() const {
    const Rect pixels = ViewportPixels();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float Camera::PixelsPerUnit() const {
    return ViewportPixels().height / (2 * OrthographicSize());
}

Rect Camera::WorldView() const {
    const Vec2 centre = GetObject().WorldPosition().XY();
    const float halfHeight = OrthographicSize();
    const float halfWidth = halfHeight * Aspect();
    return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

// Maps the object's position to the middle of the viewport. With a size of 5 and a viewport 1000
// pixels high the scale is 100, so one world unit up is 100 pixels nearer the top.
Affine2 Camera::WorldToScreenMatrix() const {
    const Rect pixels = ViewportPixels();
    const Vec2 centre = GetObject().WorldPosition().XY();
    const float scale = pixels.height / (2 * OrthographicSize());
    // Screen rows run downwards, the world's y upwards.
    return {scale,
            0,
            0,
            -scale,
            pixels.x + pixels.width / 2 - scale * centre.x,
            pixels.y + pixels.height / 2 + scale * centre.y};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    const Rect view = WorldView();
    return {view.x + viewport.x * view.width, view.y + viewport.y * view.height};
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Rect view = WorldView();
    return {(world.x - view.x) / view.width, (world.y - view.y) / view.height};
}

bool Camera::ViewportContains(Vec2 screen) const {
    const Rect pixels = ViewportPixels();
    // All four edges count as inside, so a point on the border between two adjoining viewports
    // belongs to both.
    return screen.x >= pixels.x && screen.y >= pixels.y && screen.x <= pixels.XMax() && screen.y <= pixels.YMax();
}

} // namespace Engine
