#pragma once

#include "engine/data/Fields.h"

namespace Engine {

/// A graphic that can show another sprite in place of its own for a while: a control's pressed or disabled
/// look. The image implements it; controls call it when their state changes.
class ISpriteSwappable {
public:
    virtual ~ISpriteSwappable() = default;
    /// Shows `sprite` instead of the graphic's own sprite; an empty name shows its own sprite again.
    virtual void SetOverrideSprite(const SpriteName& sprite) = 0;
};

} // namespace Engine
