#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class RenderTexture;

enum class CameraClear { SolidColor, Nothing };
template <> struct EnumNames<CameraClear> {
    static constexpr std::array<std::pair<std::string_view, CameraClear>, 2> Names{{
        {"SolidColor", CameraClear::SolidColor},
        {"Nothing", CameraClear::Nothing},
    }};
};

/// An orthographic view of the world from its object's position, drawn into a part of the screen (or of a render
/// texture). "Screen" points are pixels of what it draws into from the top left: the logical screen, 1080 wide, as
/// input gives them, or the render texture's pixels. Viewport points are 0..1 of its viewport from the lower left.
class Camera final : public Component {
public:
    static constexpr std::uint32_t ALL_LAYERS = ~0u;

    void DescribeFields(Fields& fields) override;

    /// Half the visible height in world units; 0 shows one unit per pixel of what the camera draws into.
    float OrthographicSize() const;
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    /// The part of the screen drawn, normalised, from the lower left.
    Rect Viewport() const { return {m_ViewportPosition.x, m_ViewportPosition.y, m_ViewportSize.x, m_ViewportSize.y}; }
    void SetViewport(const Rect& viewport);
    /// Cameras draw in increasing depth (those with a target first).
    int Depth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }
    CameraClear ClearMode() const { return m_Clear; }
    void SetClearMode(CameraClear clear) { m_Clear = clear; }
    Color ClearColor() const { return m_ClearColor; }
    void SetClearColor(Color color) { m_ClearColor = color; }
    /// Bit n set draws the drawables of render layer n.
    std::uint32_t CullingMask() const { return static_cast<std::uint32_t>(m_CullingMask); }
    void SetCullingMask(std::uint32_t mask) { m_CullingMask = static_cast<int>(mask); }
    RenderTexture* Target() const { return m_Target.Get(); }
    void SetTarget(RenderTexture* target) { m_Target = target; }
    /// Whether the camera was given a render texture that is gone since (it then draws nothing).
    bool TargetLost() const { return !(m_Target == Handle<RenderTexture>()) && m_Target.IsEmpty(); }

    /// The size in pixels of what the camera draws into.
    Vec2 TargetSize() const;
    /// The viewport in those pixels: left, top, width and height.
    Rect ViewportPixels() const;
    /// Width over height of the viewport.
    float Aspect() const;
    /// The visible rectangle of the world.
    Rect WorldView() const;
    /// Target pixels (from the top left) per world unit.
    float PixelsPerUnit() const;

    /// World to screen pixels from the top left.
    Affine2 WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenMatrix().Inverse().Apply(screen); }
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 WorldToViewport(Vec2 world) const;
    /// Whether a screen point falls inside the viewport.
    bool ViewportContains(Vec2 screen) const;

private:
    float m_OrthographicSize = 0;
    Vec2 m_ViewportPosition{0, 0};
    Vec2 m_ViewportSize{1, 1};
    int m_Depth = 0;
    CameraClear m_Clear = CameraClear::SolidColor;
    Color m_ClearColor = Color::Black();
    int m_CullingMask = -1;
    Handle<RenderTexture> m_Target;
};

} // namespace Engine
