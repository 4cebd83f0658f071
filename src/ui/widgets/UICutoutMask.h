#pragma once

#include "engine/ui/Image.h"

namespace Orvel {

/// An image that shows only where the mask around it is absent: an overlay with a hole cut out of it. Its parent
/// carries the mask that gives the hole its shape (shown or not).
class UICutoutMask : public Engine::Image {
public:
    void DrawGraphic(Engine::DrawList& list, const Engine::UiDrawContext& context) override;
};

} // namespace Orvel
