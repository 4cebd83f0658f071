#pragma once

#include "engine/core/Handle.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
}

namespace Orvel {

/// Darkens the screen around one lit place, the cut-out, which a tutorial moves over what it talks about.
class UIShadowTutorialPanel : public UIPanel {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// Places the cut-out at a normalized position of the 1080 by 1920 reference.
    void Initialize(float x, float y);

private:
    Engine::Handle<Engine::Image> m_Cutout;
};

} // namespace Orvel
