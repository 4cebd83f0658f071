/*
 * Declares a cauldron tube that keeps its fluid type, its sprites and mask, and the tween that
 * fills it.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "puzzle/board/PuzzleTypes.h"

namespace Engine {
class SpriteRenderer;
class Tween;
} // namespace Engine

namespace Orvel {

/// One glass tube of the cauldron: tinted after a fluid, it fills as its mask grows from empty to full.
class CauldronFluidPipe : public Engine::Component {
public:
    using Callback = std::function<void()>;
    // In seconds; the fill time when the fields give none.
    static constexpr float DEFAULT_FILL_TIME = 0.44f;

    void DescribeFields(Engine::Fields& fields) override;

    void SetFluidColors(Orvel::FluidType fluidType, Engine::Color fluidGlassColor, Engine::Color fluidColor);
    void Show();
    void Hide();
    bool IsVisible() const;
    void PlayFillAnimation(Callback onComplete, float delay);
    void ResetFluidAnimation();
    void SetMaskScale(float yScale);
    void ClearTween();
    // This method hides the enum of the same name inside the class, which is why the type is
    // written Orvel::FluidType here.
    Orvel::FluidType FluidType() const { return m_FluidType; }
    float MaskScale() const;

protected:
    // Stops a running fill, so its callback does not fire for a destroyed tube.
    void OnDestroy() override { ClearTween(); }

private:
    Orvel::FluidType m_FluidType = Orvel::FluidType::NONE;
    Engine::Handle<Engine::SpriteRenderer> m_GlassSpriteBg;
    Engine::Handle<Engine::SpriteRenderer> m_GlassSpriteFg;
    Engine::Handle<Engine::SpriteRenderer> m_FluidSpriteR;
    Engine::Handle<Engine::Object> m_FluidMask;
    // The y scales of the mask when full and when empty; a fill runs from the second to the first.
    float m_ShowMaskScale = 1;
    float m_HiddenMaskScale = 0;
    float m_FillAnimationTime = DEFAULT_FILL_TIME;
    Engine::Handle<Engine::Tween> m_FillTween;
};

} // namespace Orvel
