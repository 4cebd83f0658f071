#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace Engine {

/// Limits its subtree to the shape of its object's graphic (a rounded frame, a disc), through the stencil. The
/// graphic itself may be shown or used only as the shape. Without a graphic the shape is the rectangle.
class Mask final : public ClipRegion {
public:
    void DescribeFields(Fields& fields) override;

    bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }

    void BeginClip(DrawList& list, const UiDrawContext& context) override;
    void EndClip(DrawList& list) override;
    bool Admits(Vec2 worldPoint) const override;
    bool ShowsOwnGraphics() const override { return m_ShowMaskGraphic; }

private:
    bool m_ShowMaskGraphic = true;
    std::vector<Graphic*> m_Graphics;
};

} // namespace Engine
