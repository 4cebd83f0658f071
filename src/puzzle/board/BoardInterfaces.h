#pragma once

#include <vector>

#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {

/// An element that the player's touch reaches.
class IInteractableBoardElement {
public:
    virtual ~IInteractableBoardElement() = default;
    virtual void OnTap() = 0;
};

/// Everything that holds fluid: pipe tiles, valves, exits and teleporters.
class IFillable {
public:
    virtual ~IFillable() = default;

    /// The openings in the current orientation (one-sided pieces give INVALID as exit).
    virtual std::vector<FlowConnection> DefaultFlowDirections() const = 0;
    virtual bool IsFilling() const = 0;
    virtual bool IsFilled() const = 0;
    /// 0 to 100; a pipe tile may pass 100 slightly on its last frame of filling.
    virtual float FillPercentage() const = 0;
    virtual FluidType CurrentFluidType() const = 0;
    virtual bool FillWithFluid(FluidType fluidType) = 0;
    virtual void DrainFluid(FluidType drainedFluidType, int prevPipeFlowOrder) = 0;
    virtual void ChangeFluidType(FluidType type) = 0;
    /// Pushes again what the element holds.
    virtual void RecalculateFlow() = 0;
    /// Asks the neighbouring cells to push again.
    virtual void InitNeighboursFlowRecalculation() = 0;
};

} // namespace Orvel
