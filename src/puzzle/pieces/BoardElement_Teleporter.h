#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "puzzle/board/OrvelGameBoardElement.h"

namespace Orvel {

class TeleporterNumberView;

/// One of a pair: fluid entering it through an opening runs in for a quarter of a second and then pours out of
/// every opening of its partner, either way; draining reaches through the pair as well.
class BoardElement_Teleporter : public OrvelGameBoardElement, public IFillable {
public:
    static constexpr float TRANSFER_SPEED = 400;

    /// The teleporter of the pair that received fluid first; it decides which side drains the other.
    bool IsMainTP = false;

    void DescribeFields(Engine::Fields& fields) override;

    void OnTap() override {}
    void PerformFlow(FlowDirEnum entryFlowDir, FluidType fluidType, int flowOrderIndicator) override;
    /// The pouring side of a transfer, run on the partner.
    void InitFlow(FluidType fluidType, int flowOrderIndicator);
    void InitDrainFlow(FluidType fluidType, int flowOrderIndicator);
    void PerformTeleportation(FluidType fluidType, int flowOrderIndicator);
    void RotateClockwise(bool onlyApplyLogic) override;
    void Deregister() override;
    bool IsReachedOnlyThroughOpenings() const override { return true; }
    bool IsInMotion() const override { return m_TeleportationCoroutine.IsRunning(); }
    bool IsFedThrough(FlowDirEnum side, FluidType fluid) const override;
    std::vector<FlowDirEnum> FluidOutlets() const override;
    OrvelGameBoardElement* FluidPartner() const override;
    bool IsMatchingFlowDirection(FlowDirEnum requiredFlow) const override;
    PipeInfo GetPipeInfo() const override;
    void SetTargetFluid(FluidType /*type*/) override {}
    void SetIsTappable(bool /*isTappable*/) override {}

    std::vector<FlowConnection> DefaultFlowDirections() const override;
    bool IsFilling() const override { return m_FillPercentage > 0; }
    bool IsFilled() const override { return m_FillPercentage >= 100; }
    float FillPercentage() const override { return m_FillPercentage; }
    FluidType CurrentFluidType() const override { return m_CurrentFluid; }
    bool FillWithFluid(FluidType fluidType) override;
    void DrainFluid(FluidType drainedFluidType, int prevPipeFlowOrder) override;
    void ChangeFluidType(FluidType /*type*/) override {}
    void RecalculateFlow() override;
    void InitNeighboursFlowRecalculation() override {}

    int FlowOrderIndicator() const { return m_FlowOrderIndicator; }
    /// The partner's cell and world angle, for the solver.
    Vec2Int GetTeleporterEndPosition() const;
    float GetConnectedTeleporterRotation() const;
    BoardElement_Teleporter* ConnectedTeleporter() const { return m_ConnectedTeleporter.Get(); }
    void SetConnectedTeleporter(BoardElement_Teleporter* target) { m_ConnectedTeleporter = target; }
    void SetTeleporterNumber(int number);
    bool HasTeleporterNumberSet() const;
    /// For teleporters built in code.
    void SetFlowStartDirections(std::vector<FlowDirEnum> sides) { m_FlowStartDirections = std::move(sides); }

private:
    Engine::Routine TransferRoutine(FluidType fluidType, int flowOrderIndicator);
    void ShowEffect(bool pouringOut);

    Engine::Handle<BoardElement_Teleporter> m_ConnectedTeleporter;
    std::vector<FlowDirEnum> m_FlowStartDirections;
    FluidType m_CurrentFluid = FluidType::NONE;
    Engine::Handle<TeleporterNumberView> m_TeleporterNumberView;
    Engine::RoutineHandle m_TeleportationCoroutine;
    int m_FlowOrderIndicator = -1;
    float m_FillPercentage = 0;
    bool m_ParticleOutPlayed = false;
    // Set while the teleporter pours or pushes again: two teleporters whose openings face each other would
    // otherwise pass the fluid back and forth without end; a nested round is dropped.
    bool m_Pouring = false;
    bool m_Recalculating = false;
};

} // namespace Orvel
