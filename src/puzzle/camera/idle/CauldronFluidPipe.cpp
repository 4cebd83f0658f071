/*
 * Shows a tube filling by tweening the vertical scale of a mask while the glass and fluid sprites
 * only take a tint. A fill runs from the hidden to the shown mask scale, and one handle holds its
 * tween, so a new fill, a reset or the component's destruction stops the one before.
 */
#include "puzzle/camera/idle/CauldronFluidPipe.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "puzzle/board/PuzzleTypeNames.h"

namespace Orvel {

void CauldronFluidPipe::DescribeFields(Engine::Fields& fields) {
    fields.Optional("FluidType", m_FluidType);
    fields.Required("GlassSpriteBg", m_GlassSpriteBg);
    fields.Required("GlassSpriteFg", m_GlassSpriteFg);
    fields.Required("FluidSpriteR", m_FluidSpriteR);
    fields.Required("FluidMask", m_FluidMask);
    fields.Optional("ShowMaskScale", m_ShowMaskScale);
    fields.Optional("HiddenMaskScale", m_HiddenMaskScale);
    fields.Optional("FillAnimationTime", m_FillAnimationTime);
}

// Stores the type by which the cauldron controller looks tubes up, then tints both glass layers
// alike and the fluid separately. The mask is left alone, so recolouring does not change the fill
// level.
void CauldronFluidPipe::SetFluidColors(Orvel::FluidType fluidType, Engine::Color fluidGlassColor,
                                       Engine::Color fluidColor) {
    m_FluidType = fluidType;
    for (Engine::SpriteRenderer* glass : {m_GlassSpriteBg.Get(), m_GlassSpriteFg.Get()}) {
        if (glass != nullptr) {
            glass->SetColor(fluidGlassColor);
        }
    }
    if (Engine::SpriteRenderer* fluid = m_FluidSpriteR.Get()) {
        fluid->SetColor(fluidColor);
    }
}

void CauldronFluidPipe::Show() {
    GetObject().SetActive(true);
}

void CauldronFluidPipe::Hide() {
    GetObject().SetActive(false);
}

// An inactive parent makes the tube count as invisible too, and the cauldron's fill then skips it.
bool CauldronFluidPipe::IsVisible() const {
    return GetObject().IsActiveInHierarchy();
}

float CauldronFluidPipe::MaskScale() const {
    const Engine::Object* mask = m_FluidMask.Get();
    return mask != nullptr ? mask->LocalScale().y : 0;
}

// Changes y alone, so the mask keeps its width; without a mask nothing happens.
void CauldronFluidPipe::SetMaskScale(float yScale) {
    if (Engine::Object* mask = m_FluidMask.Get()) {
        const Engine::Vec3 scale = mask->LocalScale();
        mask->SetLocalScale({scale.x, yScale, scale.z});
    }
}

// Stops the fill without completing it, so an interrupted fill does not report that it is done.
void CauldronFluidPipe::ClearTween() {
    if (Engine::Tween* tween = m_FillTween.Get()) {
        tween->Kill(false);
    }
    m_FillTween.Reset();
}

void CauldronFluidPipe::ResetFluidAnimation() {
    ClearTween();
    SetMaskScale(m_HiddenMaskScale);
}

void CauldronFluidPipe::PlayFillAnimation(Callback onComplete, float delay) {
    ClearTween();
    // Emptied before the delay, so a waiting tube does not show an earlier fill.
    SetMaskScale(m_HiddenMaskScale);
    // The tween may outlive this component, so its lambdas hold a handle and test it at each step
    // instead of using a bare pointer.
    const Engine::Handle<CauldronFluidPipe> self(this);
    Engine::Tween& tween = GetRuntime().Tweens().To<float>([self] { return self ? self->MaskScale() : 0.0f; },
                                                           [self](const float& y) {
                                                               if (self) {
                                                                   self->SetMaskScale(y);
                                                               }
                                                           },
                                                           m_ShowMaskScale, m_FillAnimationTime);
    // With the default values the mask goes from 0 to 1 in 0.44 seconds once the delay is over,
    // and an empty callback is allowed.
    tween.SetDelay(delay).SetTarget(*this).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
    m_FillTween = Engine::Handle<Engine::Tween>(&tween);
}

} // namespace Orvel
