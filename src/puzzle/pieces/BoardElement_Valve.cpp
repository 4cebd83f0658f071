/*
 * Feeds the board from a source that has no fill level of its own: InitFlow pushes its fluid out
 * through every opening, and pushes that arrive are only logged. The fluid type drives both the
 * flow and the look, which ShowFluid brings into line whenever SetTargetFluid changes it. The
 * symbol helper defined here also serves the exits.
 */
#include "puzzle/pieces/BoardElement_Valve.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "platform/log/Log.h"
#include "puzzle/board/PuzzleTypeNames.h"
#include "puzzle/pieces/FluidDefinitions.h"

namespace Orvel {

namespace ValveDetail {
constexpr float QUARTER_TURN_CLOCKWISE = -90;
}

// The symbol is shown only if the fluid has a definition with a sprite. In all other cases,
// missing definitions included, its object is switched off, so no earlier symbol stays visible.
void ShowFluidSymbol(Engine::SpriteRenderer* symbol, const FluidDefinitions* definitions, FluidType type) {
    if (symbol == nullptr) {
        return;
    }
    const FluidDefinitions::FluidDefinition* definition =
        definitions != nullptr ? definitions->GetFluidDefinition(type) : nullptr;
    const bool shown = definition != nullptr && !definition->fluidSymbol.empty();
    if (shown) {
        symbol->SetSprite(definition->fluidSymbol);
    }
    symbol->GetObject().SetActive(shown);
}

void BoardElement_Valve::DescribeFields(Engine::Fields& fields) {
    OrvelGameBoardElement::DescribeFields(fields);
    fields.Optional("FluidType", m_FluidType);
    fields.Optional("FlowStartDirections", m_FlowStartDirections);
    fields.Optional("FluidIndicator", m_FluidIndicator);
    fields.Optional("FluidRenderer", m_FluidRenderer);
    fields.Optional("FluidSymbol", m_FluidSymbol);
}

void BoardElement_Valve::OnCreate() {
    OrvelGameBoardElement::OnCreate();
    // The indicator decides for all three parts: without it, the fluid and the symbol are not set
    // up here either.
    if (m_FluidIndicator && m_FluidType != FluidType::NONE) {
        ShowFluid();
    }
}

void BoardElement_Valve::ShowFluid() {
    const Engine::Color colour = FluidColorOf(m_FluidType);
    if (Engine::SpriteRenderer* indicator = m_FluidIndicator.Get()) {
        indicator->SetColor(colour);
    }
    if (Engine::SpriteRenderer* fluid = m_FluidRenderer.Get()) {
        // The fluid is made opaque whatever alpha its colour has, while the indicator keeps that
        // alpha.
        fluid->SetColor(colour.WithAlpha(1));
    }
    ShowFluidSymbol(m_FluidSymbol.Get(), Definitions(), m_FluidType);
}

void BoardElement_Valve::InitFlow() {
    OrvelGameBoard* board = Board();
    if (board == nullptr) {
        return;
    }
    // Each push starts the order count at 0. The openings are copied first, as the flow runs into
    // other elements before the loop ends.
    for (const FlowDirEnum side : std::vector<FlowDirEnum>(m_FlowStartDirections)) {
        board->TransferFlow(MyPos(), side, m_FluidType, 0);
    }
}

void BoardElement_Valve::PerformFlow(FlowDirEnum /*entryFlowDir*/, FluidType /*fluidType*/,
                                     int /*flowOrderIndicator*/) {
    Log::Info("Valve can't perform flow");
}

// Nothing is pushed or drained here; the new openings take effect at the next InitFlow.
void BoardElement_Valve::RotateClockwise(bool onlyApplyLogic) {
    for (FlowDirEnum& side : m_FlowStartDirections) {
        side = FlowDirection::RotateClockwise(side);
    }
    if (!onlyApplyLogic) {
        Engine::Object& object = GetObject();
        object.SetLocalRotation(object.LocalRotation() + ValveDetail::QUARTER_TURN_CLOCKWISE);
    }
}

// Compares by the side a flow would meet: one travelling left needs an opening on the right.
bool BoardElement_Valve::IsMatchingFlowDirection(FlowDirEnum requiredFlow) const {
    const FlowDirEnum toward = FlowDirection::ToOppositeFlowDirEnum(requiredFlow);
    return std::find(m_FlowStartDirections.begin(), m_FlowStartDirections.end(), toward) != m_FlowStartDirections.end();
}

std::vector<FlowConnection> BoardElement_Valve::DefaultFlowDirections() const {
    std::vector<FlowConnection> connections;
    for (FlowDirEnum side : m_FlowStartDirections) {
        // The opening stands in the first place, as it does for exits, although here fluid leaves
        // through it.
        connections.push_back({side, FlowDirEnum::INVALID});
    }
    return connections;
}

// Accepts any fluid and raises OnFill, but keeps its own type.
bool BoardElement_Valve::FillWithFluid(FluidType /*fluidType*/) {
    OnFill.Invoke(m_PipeType);
    return true;
}

// Takes NONE as well, and then recolours all the same, unlike OnCreate.
void BoardElement_Valve::SetTargetFluid(FluidType type) {
    m_FluidType = type;
    ShowFluid();
}

PipeInfo BoardElement_Valve::GetPipeInfo() const {
    return MakePipeInfo(m_PipeType, m_FluidType, {0, 0});
}

} // namespace Orvel
