#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
template <> struct EnumNames<CanvasRenderMode> {
    static constexpr std::array<std::pair<std::string_view, CanvasRenderMode>, 3> Names{{
        {"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera},
        {"WorldSpace", CanvasRenderMode::WorldSpace},
    }};
};

/// Limits the drawing of a subtree: a clip rectangle or a stencil mask. The canvas opens it before the
/// object's own graphics and children and closes it after them.
class ClipRegion : public Component {
public:
    virtual void BeginClip(DrawList& list, const UiDrawContext& context) = 0;
    virtual void EndClip(DrawList& list) = 0;
    /// Whether a world point lies inside the region (touches outside it do not reach the subtree).
    virtual bool Admits(Vec2 worldPoint) const = 0;
    /// Whether the object's own graphics are drawn (a mask may use them only as its shape).
    virtual bool ShowsOwnGraphics() const { return true; }
};

/// Clips its subtree to its rectangle.
class RectMask final : public ClipRegion {
public:
    void BeginClip(DrawList& list, const UiDrawContext& context) override;
    void EndClip(DrawList& list) override;
    bool Admits(Vec2 worldPoint) const override;
};

/// The root of an interface tree: it sizes its rectangle to the screen (unless in world space) and draws its
/// subtree in hierarchy order. A nested canvas that overrides sorting is drawn on its own, by its order.
class Canvas final : public Drawable {
public:
    Canvas() {
        m_RenderLayer = LAYER_UI;
        SetLayoutRoles(LAYOUT_ROLE_CANVAS);
    }
    void DescribeFields(Fields& fields) override;

    CanvasRenderMode RenderMode() const { return m_RenderMode; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool value) { m_OverrideSorting = value; }
    /// Whether this canvas draws itself (a root canvas, or a nested one that overrides sorting).
    bool DrawsItself() const;
    /// The canvas that draws this one's graphics.
    Canvas& DrawingCanvas();

    void Draw(DrawList& list, const DrawContext& context) override;

    /// Sizes a root canvas to the screen; the layout pass calls it before placing the rectangles.
    void FitToScreen();

protected:
    void OnCreate() override;

private:
    void DrawSubtree(Object& object, DrawList& list, UiDrawContext context, bool isRoot);

    CanvasRenderMode m_RenderMode = CanvasRenderMode::ScreenSpaceCamera;
    bool m_OverrideSorting = false;
    std::vector<Graphic*> m_Graphics;
};

} // namespace Engine
