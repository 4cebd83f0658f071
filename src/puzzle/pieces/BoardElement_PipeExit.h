#pragma once

#include <string_view>
#include <vector>

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "puzzle/board/OrvelGameBoardElement.h"

namespace Orvel {

/// A sink: it takes one target fluid through its entry sides, fills at once with a short animation, sound and
/// effect, and asks the controller for the victory test. The level is won when every exit is full.
class BoardElement_PipeExit : public OrvelGameBoardElement, public IFillable {
public:
    static constexpr std::string_view FluidFillAudio_A = "Flow_Reach_Destination_01";
    static constexpr std::string_view FluidFillAudio_B = "Flow_Reach_Destination_02";
    static constexpr float FILL_SECONDS = 0.5f;
    /// The fill mask's scale when empty and when full.
    static constexpr Engine::Vec3 EMPTY_MASK_SCALE{1.2f, 0, 1};
    static constexpr Engine::Vec3 FULL_MASK_SCALE{1.2f, 1.6f, 1};

    /// Raised when a fill animation ends.
    ZarnTools::Event<> OnPipeFilled;

    void DescribeFields(Engine::Fields& fields) override;

    void OnTap() override {}
    void PerformFlow(FlowDirEnum entryFlowDir, FluidType fluidType, int flowOrderIndicator) override;
    void RotateClockwise(bool onlyApplyLogic) override;
    void Register() override;
    bool IsReachedOnlyThroughOpenings() const override { return true; }
    bool IsFedThrough(FlowDirEnum side, FluidType fluid) const override;
    bool IsMatchingFlowDirection(FlowDirEnum requiredFlow) const override;
    PipeInfo GetPipeInfo() const override;
    void SetTargetFluid(FluidType type) override;
    void SetIsTappable(bool /*isTappable*/) override {}

    std::vector<FlowConnection> DefaultFlowDirections() const override;
    bool IsFilling() const override { return m_FillPercentage > 0; }
    bool IsFilled() const override { return m_FillPercentage >= 100; }
    float FillPercentage() const override { return m_FillPercentage; }
    FluidType CurrentFluidType() const override { return m_TargetFluid; }
    bool FillWithFluid(FluidType newFluid) override;
    void DrainFluid(FluidType drainedFluidType, int prevPipeFlowOrder) override;
    void ChangeFluidType(FluidType type) override { m_TargetFluid = type; }
    void RecalculateFlow() override {}
    void InitNeighboursFlowRecalculation() override {}

    FluidType FluidTarget() const { return m_TargetFluid; }
    void PlayFillExitAudio();
    void SetMaskingEnabled(bool isEnabled);
    Engine::SpriteMask* FillSpriteMask() const { return m_FillSpriteMask.Get(); }
    /// For exits built in code.
    void SetFlowEntryDirections(std::vector<FlowDirEnum> sides) { m_FlowEntryDirections = std::move(sides); }
    void SetFillParts(Engine::SpriteRenderer* fluidRenderer, Engine::SpriteMask* fillSpriteMask) {
        m_FluidRenderer = fluidRenderer;
        m_FillSpriteMask = fillSpriteMask;
    }

    /// The fills of every exit since the program started, counted modulo 2: they alternate the two fill sounds.
    static int FluidAudioCount() { return s_FluidAudioCount; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Stops the mask's running animation, uncompleted, and starts one toward `scale`.
    Engine::Tween& TweenMask(Engine::Vec3 scale);
    void SetFluidShown(bool shown);

    static inline int s_FluidAudioCount = 0;

    FluidType m_TargetFluid = FluidType::NONE;
    std::vector<FlowDirEnum> m_FlowEntryDirections;
    Engine::Handle<Engine::SpriteRenderer> m_FluidRenderer;
    Engine::Handle<Engine::SpriteMask> m_FillSpriteMask;
    Engine::Handle<Engine::SpriteRenderer> m_FluidIndicator;
    Engine::Handle<Engine::SpriteRenderer> m_FluidSymbol;
    float m_FillPercentage = 0;
    Engine::Handle<Engine::Tween> m_MaskTween;
};

} // namespace Orvel
