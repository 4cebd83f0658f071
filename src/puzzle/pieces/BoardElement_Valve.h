#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "puzzle/board/OrvelGameBoardElement.h"

namespace Orvel {

class FluidDefinitions;

/// A source: it holds one fluid and pours it out of each of its start sides when the level's flows start and
/// whenever a neighbour asks it to push again. It never takes fluid.
class BoardElement_Valve : public OrvelGameBoardElement, public IFillable {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// Pours the valve's fluid out of every start side, with flow order 0.
    void InitFlow();

    void OnTap() override {}
    void PerformFlow(FlowDirEnum entryFlowDir, FluidType fluidType, int flowOrderIndicator) override;
    void RotateClockwise(bool onlyApplyLogic) override;
    bool IsMatchingFlowDirection(FlowDirEnum requiredFlow) const override;
    PipeInfo GetPipeInfo() const override;
    void SetTargetFluid(FluidType type) override;
    void SetIsTappable(bool /*isTappable*/) override {}

    std::vector<FlowConnection> DefaultFlowDirections() const override;
    bool IsFilling() const override { return false; }
    bool IsFilled() const override { return false; }
    float FillPercentage() const override { return 0; }
    FluidType CurrentFluidType() const override { return m_FluidType; }
    bool IsFluidSource() const override { return true; }
    std::vector<FlowDirEnum> FluidOutlets() const override { return m_FlowStartDirections; }
    bool FillWithFluid(FluidType fluidType) override;
    void DrainFluid(FluidType /*drainedFluidType*/, int /*prevPipeFlowOrder*/) override {}
    void ChangeFluidType(FluidType type) override { m_FluidType = type; }
    void RecalculateFlow() override { InitFlow(); }
    void InitNeighboursFlowRecalculation() override {}

    FluidType GetFluidType() const { return m_FluidType; }
    /// For valves built in code.
    void SetFlowStartDirections(std::vector<FlowDirEnum> sides) { m_FlowStartDirections = std::move(sides); }

protected:
    void OnCreate() override;

private:
    /// Tints the indicator and the fluid and shows the fluid's symbol.
    void ShowFluid();

    FluidType m_FluidType = FluidType::NONE;
    std::vector<FlowDirEnum> m_FlowStartDirections;
    Engine::Handle<Engine::SpriteRenderer> m_FluidIndicator;
    Engine::Handle<Engine::SpriteRenderer> m_FluidRenderer;
    Engine::Handle<Engine::SpriteRenderer> m_FluidSymbol;
};

/// Shows on a sprite renderer the symbol of a fluid, as its definition names it; nothing for a fluid without one.
void ShowFluidSymbol(Engine::SpriteRenderer* symbol, const FluidDefinitions* definitions, FluidType type);

} // namespace Orvel
