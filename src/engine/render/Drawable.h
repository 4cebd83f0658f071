#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace Engine {

/// What a drawable needs to know about the camera that draws it.
struct DrawContext {
    /// Window pixels per camera unit, so that text and lines can be made sharp at any window size.
    float pixelsPerUnit = 1;
    /// The visible area in camera space, for culling.
    Rect view;
    /// The render layers the camera draws (bit n for layer n), for drawables that draw others.
    std::uint32_t cullingMask = ~0u;
};

/// A component that cameras draw: sprites, particles, interface canvases. Cameras draw the drawables of
/// the layers in their mask, ordered by sorting layer, then sorting order, then scene order.
class Drawable : public Component {
public:
    static constexpr int LAYER_DEFAULT = 0;
    static constexpr int LAYER_UI = 5;

    void DescribeFields(Fields& fields) override;

    int SortingLayer() const { return m_SortingLayer; }
    void SetSortingLayer(int layer) { m_SortingLayer = layer; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    int RenderLayer() const { return m_RenderLayer; }
    void SetRenderLayer(int layer) { m_RenderLayer = layer; }

    virtual void Draw(DrawList& list, const DrawContext& context) = 0;

    /// Whether a camera with this culling mask draws the drawable's layer.
    bool InMask(std::uint32_t cullingMask) const {
        return m_RenderLayer >= 0 && m_RenderLayer < MAX_LAYERS && (cullingMask & (1u << m_RenderLayer)) != 0;
    }
    static constexpr int MAX_LAYERS = 32;

protected:
    int m_SortingLayer = 0;
    int m_SortingOrder = 0;
    int m_RenderLayer = LAYER_DEFAULT;
};

} // namespace Engine
