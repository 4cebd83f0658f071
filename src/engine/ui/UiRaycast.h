#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace Engine {

class Runtime;
class Object;
class Canvas;
class Graphic;

/// One graphic under a screen point.
struct UiRaycastHit {
    Handle<Graphic> graphic;
    Handle<Object> object;
    Handle<Canvas> canvas;
    /// The point in the canvas's world space.
    Vec2 worldPosition;
};

/// Finds the interface graphics under a screen point, topmost first: canvases by sorting layer and order, then
/// by hierarchy; within a canvas later siblings lie on top. A graphic takes part when it is an enabled raycast
/// target on an active object, inside every clip region above it, and no canvas group above it lets touches
/// through.
class UiRaycaster {
public:
    explicit UiRaycaster(Runtime& runtime) : m_Runtime(runtime) {}

    /// The world point of a canvas shown at a screen point (pixels from the top left, y down); without a
    /// canvas, the point as a screen-space canvas shows it.
    Vec2 ScreenToCanvas(Vec2 screen, const Canvas* canvas) const;
    void RaycastAll(Vec2 screen, std::vector<UiRaycastHit>& hits);

private:
    struct CanvasEntry {
        Canvas* canvas;
        int order;
    };
    void CollectCanvases();
    void CollectCanvasesUnder(Object& object);
    void RaycastSubtree(Object& object, Canvas& canvas, Vec2 world, bool isRoot, std::vector<UiRaycastHit>& hits);

    Runtime& m_Runtime;
    std::vector<CanvasEntry> m_Canvases;
    std::vector<Graphic*> m_Graphics;
};

} // namespace Engine
