/*
 * Animates the game scene's cauldron and its tubes by starting tweens on the component's own
 * object and passing fill requests on to the pipes. Slide, scale and shake each have a tween
 * handle, and a new animation of one kind first completes the running one of that kind. Tubes are
 * expected to be reset, then coloured and shown by SetFluidColors, before the fill, because the
 * fill counts only visible tubes. Callbacks travel with the tweens, so a caller can chain one step
 * to the end of the last.
 */
#include "puzzle/camera/idle/CauldronAnimationController.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "puzzle/camera/idle/CauldronFluidPipe.h"
#include "puzzle/pieces/FluidDefinitions.h"
#include "toolkit/core/ToolkitServices.h"

namespace Orvel {

// The three ease curves are not described here, so they keep the values given in the class.
// m_Orvel is the ordered tube list whose positions serve as slot numbers in SetFluidColors.
void CauldronAnimationController::DescribeFields(Engine::Fields& fields) {
    fields.Optional("FluidDefinitions", m_FluidDefinitionsFile);
    fields.Optional("Orvel", m_Orvel);
    fields.Optional("HiddenCauldronPos", m_HiddenCauldronPos);
    fields.Optional("ShownCauldronPos", m_ShownCauldronPos);
    fields.Optional("SlideInAnimationTime", m_SlideInAnimationTime);
    fields.Optional("SlideOutAnimationTime", m_SlideOutAnimationTime);
    fields.Optional("ShakeAnimationTime", m_ShakeAnimationTime);
    fields.Optional("ShakePosAnimationTime", m_ShakePosAnimationTime);
    fields.Optional("ShakePositionStrength", m_ShakePositionStrength);
    fields.Optional("ShakePositionFrequency", m_ShakePositionFrequency);
    fields.Optional("ScaleAnimationTime", m_ScaleAnimationTime);
    fields.Optional("ScaleStart", m_ScaleStart);
    fields.Optional("NextFluidDelayTime", m_NextFluidDelayTime);
    fields.Optional("shakeStrength", shakeStrength);
    fields.Optional("shakeScaleStrength", shakeScaleStrength);
    fields.Optional("shakeVibrato", shakeVibrato);
    fields.Optional("shakeRandomness", shakeRandomness);
}

void CauldronAnimationController::OnCreate() {
    // Taken before PlayScaleInAnimation shrinks the object, since this scale is the target that
    // the animation grows back to.
    m_DefaultScale = GetObject().LocalScale();
    // Without the services, their paths or a file name, m_FluidDefinitions stays null and
    // SetFluidColors tints the tubes white.
    if (const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::Find(GetRuntime());
        services != nullptr && services->Paths != nullptr && !m_FluidDefinitionsFile.empty()) {
        m_FluidDefinitions = FluidDefinitions::Load(*services->Paths, m_FluidDefinitionsFile);
    }
}

// Keeps one entry for each handle, null where the handle has no pipe, so an index here is the same
// slot as in m_Orvel. Callers must check each entry for null.
std::vector<CauldronFluidPipe*> CauldronAnimationController::Tubes() const {
    std::vector<CauldronFluidPipe*> tubes;
    for (const auto& handle : m_Orvel) {
        tubes.push_back(handle.Get());
    }
    return tubes;
}

void CauldronAnimationController::Show() {
    GetObject().SetActive(true);
}

void CauldronAnimationController::Hide() {
    GetObject().SetActive(false);
}

// Each tube's fill is stopped and its mask emptied before it is hidden, so it is empty when shown
// again. HideAllFluidOrvel only hides, leaving the mask and a running fill as they are.
void CauldronAnimationController::ResetPipeFluidState() {
    for (CauldronFluidPipe* tube : Tubes()) {
        if (tube != nullptr) {
            tube->ResetFluidAnimation();
            tube->Hide();
        }
    }
}

void CauldronAnimationController::HideAllFluidOrvel() {
    for (CauldronFluidPipe* tube : Tubes()) {
        if (tube != nullptr) {
            tube->Hide();
        }
    }
}

void CauldronAnimationController::SetFluidColors(const std::vector<FluidType>& fluids) {
    // Slots not yet given out. If the first draw takes slot 2, the list becomes {0, 1, 3} and the
    // next draw picks an index from 0 to 2, so two fluids never share a tube.
    std::vector<std::size_t> free{0, 1, 2, 3};
    const std::vector<CauldronFluidPipe*> tubes = Tubes();
    for (const FluidType fluid : fluids) {
        if (free.empty()) {
            break;
        }
        // Both bounds are inclusive. The check for an empty list above keeps size() - 1 from
        // wrapping around.
        std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
        const auto at = free.begin() + static_cast<std::ptrdiff_t>(pick(m_Random));
        const std::size_t slot = *at;
        free.erase(at);
        CauldronFluidPipe* tube = slot < tubes.size() ? tubes[slot] : nullptr;
        // The slot is already used up, so a fluid that draws a slot with no tube is not shown and
        // gets no second draw.
        if (tube == nullptr) {
            continue;
        }
        // A fluid with no definition still gets a visible tube, in white.
        const FluidDefinitions::FluidDefinition* look =
            m_FluidDefinitions ? m_FluidDefinitions->GetFluidDefinition(fluid) : nullptr;
        tube->SetFluidColors(fluid, look != nullptr ? look->FluidGlassColor() : Engine::Color::White(),
                             look != nullptr ? look->FluidColor() : Engine::Color::White());
        tube->Show();
    }
}

void CauldronAnimationController::CompleteKillClearTween(Engine::Handle<Engine::Tween>& tween, bool complete) {
    if (Engine::Tween* running = tween.Get()) {
        running->Kill(complete);
    }
    // The handle is cleared even when its tween is already gone, so it is empty on return.
    tween.Reset();
}

void CauldronAnimationController::SetCauldronYPos(float pos) {
    const Engine::Vec3 at = GetObject().LocalPosition();
    GetObject().SetLocalPosition({at.x, pos, at.z});
}

void CauldronAnimationController::PlaySlide(float from, float to, float duration, Engine::Ease ease,
                                            Callback onComplete, float delay) {
    // The old slide must end before the start position is written, or its completion could move
    // the cauldron away from `from`.
    CompleteKillClearTween(m_SlideTween, true);
    // Set at once rather than after the delay, so the cauldron waits at `from`.
    SetCauldronYPos(from);
    Engine::Object& object = GetObject();
    // The lambdas capture the object itself, not the local reference, so they stay usable after
    // this method returns for as long as the object lives.
    Engine::Tween& tween = GetRuntime().Tweens().To<float>([&object] { return object.LocalPosition().y; },
                                                           [&object](const float& y) {
                                                               // The position is read afresh at each step, so the
                                                               // slide drives y alone and keeps whatever x and z
                                                               // are then.
                                                               const Engine::Vec3 at = object.LocalPosition();
                                                               object.SetLocalPosition({at.x, y, at.z});
                                                           },
                                                           to, duration);
    tween.SetEase(ease).SetDelay(delay).SetTarget(object).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
    m_SlideTween = Engine::Handle<Engine::Tween>(&tween);
}

// With the default values the cauldron rises 750 units, from -900 to -150, in 0.44 seconds. The
// OutBack ease carries it a little past the shown position before it settles.
void CauldronAnimationController::PlaySlideInAnimation(Callback onComplete, float delay) {
    PlaySlide(m_HiddenCauldronPos, m_ShownCauldronPos, m_SlideInAnimationTime, m_SlideInAnimationCurve,
              std::move(onComplete), delay);
}

// The reverse of the slide in. The InBack ease first pulls slightly the other way, then drops to
// the hidden position.
void CauldronAnimationController::PlaySlideOutAnimation(Callback onComplete, float delay) {
    PlaySlide(m_ShownCauldronPos, m_HiddenCauldronPos, m_SlideOutAnimationTime, m_SlideOutAnimationCurve,
              std::move(onComplete), delay);
}

void CauldronAnimationController::PlayScaleInAnimation(Callback onComplete, float delay) {
    CompleteKillClearTween(m_ScaleTween, true);
    Engine::Object& object = GetObject();
    // Applied before the delay runs, so with the default start scale of zero the cauldron cannot
    // be seen until the growth begins.
    object.SetLocalScale(m_ScaleStart);
    Engine::Tween& tween = GetRuntime().Tweens().To<Engine::Vec3>(
        [&object] { return object.LocalScale(); }, [&object](const Engine::Vec3& s) { object.SetLocalScale(s); },
        m_DefaultScale, m_ScaleAnimationTime);
    tween.SetEase(m_ScaleAnimationCurve)
        .SetDelay(delay)
        .SetTarget(object)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
        });
    m_ScaleTween = Engine::Handle<Engine::Tween>(&tween);
}

void CauldronAnimationController::PlayAllFluidsFillAnimation(const Callback& onComplete, float delay) {
    // The last visible tube has to be known before the first fill starts, because a pipe takes its
    // callback when its fill is started.
    CauldronFluidPipe* last = nullptr;
    for (CauldronFluidPipe* tube : Tubes()) {
        if (tube != nullptr && tube->IsVisible()) {
            last = tube;
        }
    }
    // With nothing to fill, the callback runs at once, without the delay, so a chain of animations
    // still goes on.
    if (last == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    for (CauldronFluidPipe* tube : Tubes()) {
        if (tube == nullptr || !tube->IsVisible()) {
            continue;
        }
        tube->PlayFillAnimation(tube == last ? onComplete : Callback(), delay);
        // Hidden tubes take no step. With the default times, a delay of 0 and three visible tubes,
        // the fills start at 0, 0.15 and 0.30 seconds, and the last ends at about 0.74.
        delay += m_NextFluidDelayTime;
    }
}

void CauldronAnimationController::PlayShakePositionCouldronAnimation(Callback onComplete, float delay) {
    CompleteKillClearTween(m_ShakeTween, true);
    Engine::Object& object = GetObject();
    // Read after the earlier shake has been ended, since a value taken in mid-shake would make its
    // offset part of the rest position. It is also read before the delay, so the cauldron should
    // have arrived by the time of the call.
    const Engine::Vec3 rest = object.LocalPosition();
    Engine::Tween& tween = GetRuntime().Tweens().Shake(
        [&object, rest](float dx, float dy) {
            object.SetLocalPosition({rest.x + dx, rest.y + dy, rest.z});
        },
        m_ShakePosAnimationTime, m_ShakePositionStrength, m_ShakePositionFrequency, shakeRandomness, true);
    tween.SetDelay(delay).SetTarget(object).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
    m_ShakeTween = Engine::Handle<Engine::Tween>(&tween);
}

// The three shakes share m_ShakeTween, so starting one ends whichever of the others is running.
// This one turns the object around the rotation it has at the call.
void CauldronAnimationController::PlayShakeRotationCouldronAnimation(const Callback& /*onComplete*/, float /*delay*/) {
    CompleteKillClearTween(m_ShakeTween, true);
    Engine::Object& object = GetObject();
    const float rest = object.LocalRotation();
    Engine::Tween& tween = GetRuntime().Tweens().Shake(
        [&object, rest](float angle, float /*unused*/) { object.SetLocalRotation(rest + angle); }, m_ShakeAnimationTime,
        shakeStrength, shakeVibrato, shakeRandomness, true);
    tween.SetTarget(object);
    m_ShakeTween = Engine::Handle<Engine::Tween>(&tween);
}

void CauldronAnimationController::PlayShakeScaleCouldronAnimation(const Callback& /*onComplete*/, float /*delay*/) {
    CompleteKillClearTween(m_ShakeTween, true);
    Engine::Object& object = GetObject();
    const Engine::Vec3 rest = object.LocalScale();
    Engine::Tween& tween = GetRuntime().Tweens().Shake(
        [&object, rest](float dx, float dy) {
            // Offsets are added to the stored rest scale, not to the current one, so they do not
            // build up from step to step.
            object.SetLocalScale({rest.x + dx, rest.y + dy, rest.z});
        },
        m_ShakeAnimationTime, shakeScaleStrength, shakeVibrato, shakeRandomness, true);
    tween.SetTarget(object);
    m_ShakeTween = Engine::Handle<Engine::Tween>(&tween);
}

// Searches hidden tubes too and returns the first match in slot order, or null. A tube's type is
// the one last set by SetFluidColors, or its field value before that.
CauldronFluidPipe* CauldronAnimationController::GetCauldronFluidPipe(FluidType fluidType) const {
    for (CauldronFluidPipe* tube : Tubes()) {
        if (tube != nullptr && tube->FluidType() == fluidType) {
            return tube;
        }
    }
    return nullptr;
}

void CauldronAnimationController::PlayFluidFillAnimation(FluidType fluidType, const Callback& /*onComplete*/,
                                                         float /*delay*/) {
    (void)GetCauldronFluidPipe(fluidType);
}

// The tubes' fill tweens belong to the pipes and go on running; ResetPipeFluidState stops those.
void CauldronAnimationController::ClearAllTweens() {
    CompleteKillClearTween(m_ShakeTween, false);
    CompleteKillClearTween(m_SlideTween, false);
    CompleteKillClearTween(m_ScaleTween, false);
}

} // namespace Orvel
