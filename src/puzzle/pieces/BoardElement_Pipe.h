#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "puzzle/board/OrvelGameBoardElement.h"

namespace Orvel {

/// The element that the player turns: a run of pipe, or one part of a piece of several parts. Fluid pushed in
/// through the entrance of one of its one-way pairs fills it behind a growing mask, then goes on through that pair's
/// exit; a tap drains it and all downstream, turns the pairs a quarter clockwise and animates, and at the end of the
/// animation the four neighbours push again.
class BoardElement_Pipe : public OrvelGameBoardElement, public IFillable {
public:
    /// One way through the tile, and the mask that reveals the fluid along it as its local y scale grows.
    struct FlowPair {
        FlowDirEnum flowEntranceDir = FlowDirEnum::INVALID;
        FlowDirEnum flowExitDir = FlowDirEnum::INVALID;
        Engine::Handle<Engine::SpriteMask> spriteMask;
    };

    /// The mask's full length on the y axis, when the fill is 100.
    static constexpr float FULL_MASK_SCALE = 1.6f;
    static constexpr float TURN_SECONDS = 0.25f;
    static constexpr float DEFAULT_FLOW_SPEED = 100;

    /// Raised with `pipeType` each time the tile takes a fluid.
    ZarnTools::Event<EPipeType> OnPipeFilled;
    /// True once a hard-mode reveal of the tile has completed; nothing clears it.
    bool Refilled = false;

    void DescribeFields(Engine::Fields& fields) override;

    void OnTap() override;
    void PerformRefillFlow() override;
    void PerformFlow(FlowDirEnum entryFlowDir, FluidType fluidType, int flowOrderIndicator) override;
    void RotateClockwise(bool onlyApplyLogic) override;
    void Deregister() override;
    bool IsMatchingFlowDirection(FlowDirEnum requiredFlow) const override;
    bool IsInMotion() const override { return m_Turning || m_PerformFlowCoroutine.IsRunning(); }
    bool IsFedThrough(FlowDirEnum side, FluidType fluid) const override;
    std::vector<FlowDirEnum> FluidOutlets() const override;
    PipeInfo GetPipeInfo() const override;
    void SetTargetFluid(FluidType /*type*/) override {}
    void SetIsTappable(bool isTappable) override { m_IsTappable = isTappable; }

    std::vector<FlowConnection> DefaultFlowDirections() const override;
    bool IsFilling() const override { return m_FillPercentage > 0; }
    bool IsFilled() const override { return m_FillPercentage >= 100; }
    float FillPercentage() const override { return m_FillPercentage; }
    FluidType CurrentFluidType() const override { return m_CurrentFluid; }
    bool FillWithFluid(FluidType fluidType) override;
    void DrainFluid(FluidType drainedFluidType, int prevPipeFlowOrder) override;
    void ChangeFluidType(FluidType /*type*/) override {}
    void RecalculateFlow() override;
    void InitNeighboursFlowRecalculation() override;

    const std::vector<FlowPair>& FilledFlowPairs() const { return m_FlowTransferDirections; }
    /// The pair through which the tile fills or is full; none when empty.
    const FlowPair* FilledFlowPair() const;
    int FlowOrderIndicator() const { return m_FlowOrderIndicator; }
    bool CountsTowardsTapCount() const { return m_CountsTowardsTapCount; }
    Engine::SpriteRenderer* FluidRenderer() const { return m_FluidRenderer.Get(); }

    /// For tiles built in code: the pairs, the fluid renderer, whether taps count.
    void SetFlowPairs(std::vector<FlowPair> pairs) { m_FlowTransferDirections = std::move(pairs); }
    void SetFluidRenderer(Engine::SpriteRenderer* renderer) { m_FluidRenderer = renderer; }
    void SetCountsTowardsTapCount(bool counts) { m_CountsTowardsTapCount = counts; }

    void SetMaskingEnabled(std::optional<int> pair, bool isEnabled);
    void AdjustFlowSpriteMask(int pair, float fillPercentage);
    void SpawnConnectionParticles();
    void ClearCoroutine();

protected:
    void OnCreate() override;

private:
    /// The end of the turn animation.
    void Tween();
    void InitializeFlowSpeedDictionary();
    float FlowSpeed();
    bool InHardMode() const;
    void SetFluidShown(bool shown);
    Engine::Routine FillRoutine(int pair, FluidType fluid);
    Engine::Routine RefillRoutine(int pair);

    std::map<int, float> m_FlowSpeedDict;
    bool m_CountsTowardsTapCount = true;
    Engine::Handle<Engine::SpriteRenderer> m_FluidRenderer;
    std::vector<FlowPair> m_FlowTransferDirections;
    // The pairs as the template lists them, entrance, exit and mask side by side.
    std::vector<FlowDirEnum> m_PairEntrances;
    std::vector<FlowDirEnum> m_PairExits;
    std::vector<Engine::Handle<Engine::SpriteMask>> m_PairMasks;
    std::optional<int> m_FilledFlowPair;
    float m_FillPercentage = 0;
    FluidType m_CurrentFluid = FluidType::NONE;
    int m_FlowOrderIndicator = -1;
    Engine::RoutineHandle m_PerformFlowCoroutine;
    Engine::RoutineHandle m_RefillOrvelCoroutine;
    Engine::Handle<Engine::Tween> m_TurnTween;
    bool m_Turning = false;
};

} // namespace Orvel
