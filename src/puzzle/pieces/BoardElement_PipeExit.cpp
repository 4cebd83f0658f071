/*
 * Keeps two layers for the end point of a flow: the logical fill, which jumps between 0 and 100,
 * and the picture, a mask that follows it over half a second. Register enters the exit in the
 * board's list and sets the mask to empty. A push then passes from PerformFlow through
 * FillWithFluid to the controller's victory test, and DrainFluid leads back to 0. Filling and
 * draining share one mask tween, so the newer animation replaces the older.
 */
#include "puzzle/pieces/BoardElement_PipeExit.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "puzzle/board/PuzzleTypeNames.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/pieces/BoardElement_Valve.h"
#include "toolkit/audio/AudioManager.h"

namespace Orvel {

namespace ExitDetail {
constexpr float QUARTER_TURN_CLOCKWISE = -90;
}

void BoardElement_PipeExit::DescribeFields(Engine::Fields& fields) {
    OrvelGameBoardElement::DescribeFields(fields);
    fields.Optional("TargetFluid", m_TargetFluid);
    fields.Optional("FlowEntryDirections", m_FlowEntryDirections);
    fields.Optional("FluidRenderer", m_FluidRenderer);
    fields.Optional("FillSpriteMask", m_FillSpriteMask);
    fields.Optional("FluidIndicator", m_FluidIndicator);
    fields.Optional("FluidSymbol", m_FluidSymbol);
}

void BoardElement_PipeExit::OnCreate() {
    OrvelGameBoardElement::OnCreate();
    // An exit without a target keeps the indicator's own colour until SetTargetFluid gives it one.
    if (Engine::SpriteRenderer* indicator = m_FluidIndicator.Get();
        indicator != nullptr && m_TargetFluid != FluidType::NONE) {
        indicator->SetColor(FluidColorOf(m_TargetFluid));
    }
}

void BoardElement_PipeExit::OnDisable() {
    if (OrvelGameBoard* board = Board()) {
        board->DeregisterExitPipe(*this);
    }
}

void BoardElement_PipeExit::OnDestroy() {
    OnPipeFilled.RemoveAllListeners();
}

// The fluid gets its colour here, with full alpha, but stays out of sight until a fill lets the
// mask grow. Only the picture is reset; m_FillPercentage is left as it was.
void BoardElement_PipeExit::Register() {
    OrvelGameBoardElement::Register();
    if (OrvelGameBoard* board = Board()) {
        board->RegisterExitPipe(*this);
    }
    if (Engine::SpriteRenderer* fluid = m_FluidRenderer.Get()) {
        fluid->SetColor(FluidColorOf(m_TargetFluid).WithAlpha(1));
    }
    if (Engine::SpriteMask* mask = m_FillSpriteMask.Get()) {
        mask->GetObject().SetLocalScale(EMPTY_MASK_SCALE);
    }
}

// The direction is the one the fluid travels in, so the side it meets is the opposite one: fluid
// flowing down arrives at the top side. A wrong fluid or a closed side ends the push with no
// change and no victory test.
void BoardElement_PipeExit::PerformFlow(FlowDirEnum entryFlowDir, FluidType fluidType, int /*flowOrderIndicator*/) {
    if (fluidType != m_TargetFluid) {
        return;
    }
    const FlowDirEnum side = FlowDirection::ToOppositeFlowDirEnum(entryFlowDir);
    if (std::find(m_FlowEntryDirections.begin(), m_FlowEntryDirections.end(), side) == m_FlowEntryDirections.end()) {
        return;
    }
    FillWithFluid(fluidType);
    // The test must follow the fill, which has already set the percentage to 100; it does not wait
    // for the animation.
    if (OrvelGameController* controller = GameController()) {
        controller->CheckVictoryCondition();
    }
}

Engine::Tween& BoardElement_PipeExit::TweenMask(Engine::Vec3 scale) {
    if (Engine::Tween* running = m_MaskTween.Get()) {
        running->Kill(false);
    }
    // The lambdas hold a handle instead of a pointer, because the mask can be gone while the tween
    // still runs; the setter then does nothing.
    Engine::Handle<Engine::SpriteMask> mask = m_FillSpriteMask;
    Engine::Tween& tween = GetRuntime().Tweens().To<Engine::Vec3>(
        [mask] { return mask ? mask->GetObject().LocalScale() : Engine::Vec3{}; },
        [mask](const Engine::Vec3& value) {
            if (Engine::SpriteMask* alive = mask.Get()) {
                alive->GetObject().SetLocalScale(value);
            }
        },
        scale, FILL_SECONDS);
    tween.SetTarget(*this);
    m_MaskTween = &tween;
    return tween;
}

void BoardElement_PipeExit::SetFluidShown(bool shown) {
    if (Engine::SpriteRenderer* fluid = m_FluidRenderer.Get()) {
        fluid->GetObject().SetActive(shown);
    }
}

// Returns false only for a fluid other than the target. The sound, the effect and OnFill come at
// once, while OnPipeFilled waits for the end of the animation; without a mask there is no
// animation and OnPipeFilled is not raised.
bool BoardElement_PipeExit::FillWithFluid(FluidType newFluid) {
    if (newFluid != m_TargetFluid) {
        return false;
    }
    // Set before the animation, so that IsFilled and IsFedThrough already answer true while the
    // mask is still growing.
    m_FillPercentage = 100;
    if (m_FillSpriteMask) {
        TweenMask(FULL_MASK_SCALE)
            .OnStart([this] {
                SetFluidShown(true);
                SetMaskingEnabled(true);
            })
            .OnComplete([this] {
                // At full length the mask has done its work, and the fluid is drawn whole without
                // it.
                SetMaskingEnabled(false);
                OnPipeFilled.Invoke();
            });
    }
    PlayFillExitAudio();
    if (const OrvelGameController* controller = GameController()) {
        if (VFXController* effects = controller->GetVFXController()) {
            effects->SpawnVFX(GetObject().WorldPosition(), EVFXType::ExitPipeFilled, 0, 0, 0);
        }
    }
    OnFill.Invoke(m_PipeType);
    return true;
}

// The exit counts as empty at once, though the fluid is still seen to recede. Another fluid, or an
// exit that is already empty, changes nothing.
void BoardElement_PipeExit::DrainFluid(FluidType drainedFluidType, int /*prevPipeFlowOrder*/) {
    if (drainedFluidType != m_TargetFluid || !(m_FillPercentage > 0)) {
        return;
    }
    m_FillPercentage = 0;
    if (m_FillSpriteMask) {
        TweenMask(EMPTY_MASK_SCALE).OnStart([this] { SetMaskingEnabled(true); }).OnComplete([this] {
            // The fluid has to be hidden when masking ends, since without the mask it would show
            // in full.
            SetFluidShown(false);
            SetMaskingEnabled(false);
        });
    }
}

void BoardElement_PipeExit::PlayFillExitAudio() {
    // The count goes 0, 1, 0, so the first fill plays sound B and the second sound A. It is shared
    // by all exits and advances even when there is no audio manager.
    s_FluidAudioCount = (s_FluidAudioCount + 1) % 2;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(s_FluidAudioCount == 0 ? FluidFillAudio_A : FluidFillAudio_B, false);
    }
}

// The renderer's mode and the mask object switch together: a renderer left on VisibleInsideMask
// with its mask inactive would have nothing to show it.
void BoardElement_PipeExit::SetMaskingEnabled(bool isEnabled) {
    if (Engine::SpriteRenderer* fluid = m_FluidRenderer.Get()) {
        fluid->SetMaskInteraction(isEnabled ? Engine::SpriteMaskInteraction::VisibleInsideMask
                                            : Engine::SpriteMaskInteraction::None);
    }
    if (Engine::SpriteMask* mask = m_FillSpriteMask.Get()) {
        mask->GetObject().SetActive(isEnabled);
    }
}

// The entry sides turn in either case, as the flow tests read them and not the object's angle.
// With onlyApplyLogic the picture stays as it is.
void BoardElement_PipeExit::RotateClockwise(bool onlyApplyLogic) {
    for (FlowDirEnum& side : m_FlowEntryDirections) {
        side = FlowDirection::RotateClockwise(side);
    }
    if (!onlyApplyLogic) {
        Engine::Object& object = GetObject();
        object.SetLocalRotation(object.LocalRotation() + ExitDetail::QUARTER_TURN_CLOCKWISE);
    }
}

// Asks whether the exit holds this fluid and is open on this side; it does not record which side
// the fluid really came through.
bool BoardElement_PipeExit::IsFedThrough(FlowDirEnum side, FluidType fluid) const {
    return m_FillPercentage >= 100 && fluid == m_TargetFluid &&
           std::find(m_FlowEntryDirections.begin(), m_FlowEntryDirections.end(), side) != m_FlowEntryDirections.end();
}

bool BoardElement_PipeExit::IsMatchingFlowDirection(FlowDirEnum requiredFlow) const {
    const FlowDirEnum toward = FlowDirection::ToOppositeFlowDirEnum(requiredFlow);
    return std::find(m_FlowEntryDirections.begin(), m_FlowEntryDirections.end(), toward) != m_FlowEntryDirections.end();
}

std::vector<FlowConnection> BoardElement_PipeExit::DefaultFlowDirections() const {
    std::vector<FlowConnection> connections;
    for (FlowDirEnum side : m_FlowEntryDirections) {
        // INVALID takes the place of the way out, since fluid ends here.
        connections.push_back({side, FlowDirEnum::INVALID});
    }
    return connections;
}

// Recolours the indicator and the symbol; the fluid renderer takes its colour in Register.
void BoardElement_PipeExit::SetTargetFluid(FluidType type) {
    m_TargetFluid = type;
    if (Engine::SpriteRenderer* indicator = m_FluidIndicator.Get()) {
        indicator->SetColor(FluidColorOf(type));
    }
    ShowFluidSymbol(m_FluidSymbol.Get(), Definitions(), type);
}

PipeInfo BoardElement_PipeExit::GetPipeInfo() const {
    return MakePipeInfo(m_PipeType, m_TargetFluid, {0, 0});
}

} // namespace Orvel
