#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "puzzle/board/PuzzleTypes.h"

namespace Engine {
class Tween;
}

namespace Orvel {

class CauldronFluidPipe;
class FluidDefinitions;

/// The cauldron of the game scene: it slides up into view, grows to its size, shows up to four tubes tinted after
/// the level's fluids, fills them one after another and shakes. The camera controller runs the chain only while its
/// switch is on, which the game never sets.
class CauldronAnimationController : public Engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr std::size_t SLOT_COUNT = 4;

    void DescribeFields(Engine::Fields& fields) override;

    void Show();
    void Hide();
    void ResetPipeFluidState();
    /// Puts each fluid, in order, in a free tube slot drawn at random; at most four are placed.
    void SetFluidColors(const std::vector<FluidType>& fluids);
    void PlaySlideInAnimation(Callback onComplete, float delay);
    void PlaySlideOutAnimation(Callback onComplete, float delay);
    void PlayScaleInAnimation(Callback onComplete, float delay);
    /// Fills the visible tubes, each `m_NextFluidDelayTime` after the one before; the last one carries the callback.
    void PlayAllFluidsFillAnimation(const Callback& onComplete, float delay);
    void PlayShakePositionCouldronAnimation(Callback onComplete, float delay);
    void PlayShakeRotationCouldronAnimation(const Callback& onComplete, float delay);
    void PlayShakeScaleCouldronAnimation(const Callback& onComplete, float delay);
    void PlayFluidFillAnimation(FluidType fluidType, const Callback& onComplete, float delay);
    CauldronFluidPipe* GetCauldronFluidPipe(FluidType fluidType) const;
    void PlayBubbleOutAnimation() {}
    void HideAllFluidOrvel();
    void SetCauldronYPos(float pos);
    /// Stops the shake, slide and scale without completing them.
    void ClearAllTweens();

    std::vector<CauldronFluidPipe*> Tubes() const;
    float NextFluidDelayTime() const { return m_NextFluidDelayTime; }

protected:
    void OnCreate() override;

private:
    /// Completes and stops a running tween of one kind, so that its callback runs before the next starts.
    static void CompleteKillClearTween(Engine::Handle<Engine::Tween>& tween, bool complete);
    void PlaySlide(float from, float to, float duration, Engine::Ease ease, Callback onComplete, float delay);

    std::string m_FluidDefinitionsFile;
    std::shared_ptr<const FluidDefinitions> m_FluidDefinitions;
    std::vector<Engine::Handle<CauldronFluidPipe>> m_Orvel;
    float m_HiddenCauldronPos = -900;
    float m_ShownCauldronPos = -150;
    float m_SlideInAnimationTime = 0.44f;
    float m_SlideOutAnimationTime = 0.44f;
    Engine::Ease m_SlideInAnimationCurve = Engine::Ease::OutBack;
    Engine::Ease m_SlideOutAnimationCurve = Engine::Ease::InBack;
    float m_ShakeAnimationTime = 0.9f;
    float m_ShakePosAnimationTime = 0.9f;
    float m_ShakePositionStrength = 25;
    int m_ShakePositionFrequency = 50;
    float m_ScaleAnimationTime = 0.9f;
    Engine::Vec3 m_ScaleStart{0, 0, 0};
    Engine::Ease m_ScaleAnimationCurve = Engine::Ease::OutBack;
    float m_NextFluidDelayTime = 0.15f;
    float shakeStrength = 90;
    float shakeScaleStrength = 1;
    int shakeVibrato = 10;
    float shakeRandomness = 90;
    Engine::Handle<Engine::Tween> m_ShakeTween;
    Engine::Handle<Engine::Tween> m_SlideTween;
    Engine::Handle<Engine::Tween> m_ScaleTween;
    Engine::Vec3 m_DefaultScale{1, 1, 1};
    std::minstd_rand m_Random{std::random_device{}()};
};

} // namespace Orvel
