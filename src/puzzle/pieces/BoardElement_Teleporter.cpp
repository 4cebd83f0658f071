/*
 * Carries fluid between two linked tiles that each keep their own fill, fluid and order number.
 * The receiving tile starts in PerformFlow, fills over several frames in TransferRoutine and then
 * calls InitFlow on its partner, which is full at once and pours through its openings. DrainFluid
 * undoes this on both tiles when it starts at the main one. Pouring and recalculating can come
 * back to the same tile through the board, so each has a flag that drops the nested call.
 */
#include "puzzle/pieces/BoardElement_Teleporter.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "platform/log/Log.h"
#include "puzzle/board/PuzzleTypeNames.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/pieces/TeleporterNumberView.h"
#include "toolkit/core/CoroutineExtensions.h"

namespace Orvel {

namespace TeleporterDetail {
constexpr float QUARTER_TURN_CLOCKWISE = -90;
}

void BoardElement_Teleporter::DescribeFields(Engine::Fields& fields) {
    OrvelGameBoardElement::DescribeFields(fields);
    fields.Optional("FlowStartDirections", m_FlowStartDirections);
    fields.Optional("TeleporterNumberView", m_TeleporterNumberView);
}

// Takes a push only when the tile is empty or holds the same fluid, and only through an opening.
// Without a partner the tile takes no fluid, though it may still become the main one.
void BoardElement_Teleporter::PerformFlow(FlowDirEnum entryFlowDir, FluidType fluidType, int flowOrderIndicator) {
    if (m_CurrentFluid != FluidType::NONE && m_CurrentFluid != fluidType) {
        return;
    }
    // A push that arrives at a closed side is ignored: it must not stop a running transfer.
    const FlowDirEnum side = FlowDirection::ToOppositeFlowDirEnum(entryFlowDir);
    if (std::find(m_FlowStartDirections.begin(), m_FlowStartDirections.end(), side) == m_FlowStartDirections.end()) {
        return;
    }
    BoardElement_Teleporter* partner = m_ConnectedTeleporter.Get();
    // The first tile reached becomes main. If A already is, a later push into B leaves B
    // secondary, so that a drain of A goes on to B and not back again by the same rule.
    if (partner == nullptr || !partner->IsMainTP) {
        IsMainTP = true;
    }
    // Two transfers at once would both add to the same percentage. The fill is kept, so a repeated
    // push at 60 goes on from 60, and one at 100 has nothing left to wait for and pours again.
    CoroutineExtensions::KillCoroutine(*this, m_TeleportationCoroutine);
    if (partner == nullptr) {
        return;
    }
    m_CurrentFluid = fluidType;
    PerformTeleportation(fluidType, flowOrderIndicator);
    m_FlowOrderIndicator = flowOrderIndicator;
}

void BoardElement_Teleporter::PerformTeleportation(FluidType fluidType, int flowOrderIndicator) {
    m_TeleportationCoroutine = StartRoutine(TransferRoutine(fluidType, flowOrderIndicator));
}

Engine::Routine BoardElement_Teleporter::TransferRoutine(FluidType fluidType, int flowOrderIndicator) {
    // Each frame adds 400 times its length in seconds: at 0.02 s that is 8, so 13 frames lead to
    // about 104. The fill can thus pass 100, which is why full is tested with >= 100.
    while (m_FillPercentage < 100) {
        m_FillPercentage += TRANSFER_SPEED * GetRuntime().GetTime().DeltaTime();
        co_await Engine::Wait::NextFrame();
    }
    // The partner is looked up again here, because it may have gone during the frames of waiting.
    if (BoardElement_Teleporter* partner = m_ConnectedTeleporter.Get()) {
        partner->InitFlow(fluidType, flowOrderIndicator);
    }
    ShowEffect(false);
    OnTeleport.Invoke(fluidType);
    SettleBoardSoon();
}

// Plays at most one effect per fill, inward or outward, whichever comes first. DrainFluid clears
// the flag for the next fill.
void BoardElement_Teleporter::ShowEffect(bool pouringOut) {
    if (m_ParticleOutPlayed) {
        return;
    }
    if (const OrvelGameController* controller = GameController()) {
        if (VFXController* effects = controller->GetVFXController()) {
            effects->SpawnVFX(GetObject().WorldPosition(), pouringOut ? EVFXType::TeleportOut : EVFXType::TeleportIn, 0,
                              0, 0);
        }
    }
    m_ParticleOutPlayed = true;
}

// Skips the gradual fill, as the time has already been spent on the receiving side. It refuses a
// different fluid and any call that arrives while this tile is still pouring.
void BoardElement_Teleporter::InitFlow(FluidType fluidType, int flowOrderIndicator) {
    if ((m_CurrentFluid != FluidType::NONE && m_CurrentFluid != fluidType) || m_Pouring) {
        return;
    }
    // The state is set before the pour, so that elements reached by it already find this tile full
    // of the right fluid.
    m_FillPercentage = 100;
    m_CurrentFluid = fluidType;
    m_Pouring = true;
    if (OrvelGameBoard* board = Board()) {
        // The loop runs over a copy, because the calls into the board could lead to a change of
        // the openings while it is under way.
        for (const FlowDirEnum side : std::vector<FlowDirEnum>(m_FlowStartDirections)) {
            board->TransferFlow(MyPos(), side, fluidType, flowOrderIndicator);
        }
    }
    m_Pouring = false;
    ShowEffect(true);
    m_FlowOrderIndicator = flowOrderIndicator;
}

// Sends the drain on through this tile's openings without touching its own fill; DrainFluid calls
// it on the partner.
void BoardElement_Teleporter::InitDrainFlow(FluidType fluidType, int flowOrderIndicator) {
    if (OrvelGameBoard* board = Board()) {
        for (const FlowDirEnum side : std::vector<FlowDirEnum>(m_FlowStartDirections)) {
            board->TransferDrain(MyPos(), side, fluidType, flowOrderIndicator);
        }
    }
}

// Suppose A is main, B its partner and both are full. Draining A first drains B, which sends the
// drain out of A's openings and empties itself; A then sends it out of B's openings and empties
// too. Draining B alone sends it out of A's openings and empties B, but leaves A full.
void BoardElement_Teleporter::DrainFluid(FluidType drainedFluidType, int prevPipeFlowOrder) {
    if (!(m_FillPercentage > 0) || drainedFluidType != m_CurrentFluid) {
        return;
    }
    if (IsMainTP) {
        if (BoardElement_Teleporter* partner = m_ConnectedTeleporter.Get()) {
            partner->DrainFluid(drainedFluidType, -1);
        }
        IsMainTP = false;
    }
    // The fluid is read again: a drain that came back through the pair may have changed it.
    if (BoardElement_Teleporter* partner = m_ConnectedTeleporter.Get()) {
        partner->InitDrainFlow(m_CurrentFluid, prevPipeFlowOrder);
    }
    // A transfer left running would go on filling the emptied tile and then pour. The fields are
    // cleared last, since the calls above still need the fluid's type.
    CoroutineExtensions::KillCoroutine(*this, m_TeleportationCoroutine);
    m_CurrentFluid = FluidType::NONE;
    m_FlowOrderIndicator = -1;
    m_FillPercentage = 0;
    m_ParticleOutPlayed = false;
}

// Any fill above 0 counts here, while FluidOutlets names openings only from 100 on: a tile in
// mid-transfer is fed but gives nothing out yet.
bool BoardElement_Teleporter::IsFedThrough(FlowDirEnum side, FluidType fluid) const {
    return m_FillPercentage > 0 && m_CurrentFluid == fluid &&
           std::find(m_FlowStartDirections.begin(), m_FlowStartDirections.end(), side) != m_FlowStartDirections.end();
}

std::vector<FlowDirEnum> BoardElement_Teleporter::FluidOutlets() const {
    return m_FillPercentage >= 100 ? m_FlowStartDirections : std::vector<FlowDirEnum>{};
}

// The link counts only while both sides carry the same fluid, so the partner is not returned
// before the transfer has reached it.
OrvelGameBoardElement* BoardElement_Teleporter::FluidPartner() const {
    BoardElement_Teleporter* partner = m_ConnectedTeleporter.Get();
    return partner != nullptr && partner->m_FillPercentage > 0 && partner->m_CurrentFluid == m_CurrentFluid ? partner
                                                                                                            : nullptr;
}

// An empty tile lets its full partner push first. After that it pours again if it is full itself,
// and in either case passes the request on through each opening.
void BoardElement_Teleporter::RecalculateFlow() {
    if (m_Recalculating) {
        return;
    }
    m_Recalculating = true;
    BoardElement_Teleporter* partner = m_ConnectedTeleporter.Get();
    if (!(m_FillPercentage > 0) && partner != nullptr && partner->FillPercentage() >= 100) {
        partner->RecalculateFlow();
    }
    if (m_FillPercentage >= 100) {
        // Pours with the order number stored earlier, so a repeat does not count as a later step
        // in the flow.
        InitFlow(m_CurrentFluid, m_FlowOrderIndicator);
    }
    if (OrvelGameBoard* board = Board()) {
        for (const FlowDirEnum side : std::vector<FlowDirEnum>(m_FlowStartDirections)) {
            board->RecalculateFlow(MyPos(), side);
        }
    }
    m_Recalculating = false;
}

// Turns the openings only; the fluid held and any running transfer are left alone.
void BoardElement_Teleporter::RotateClockwise(bool onlyApplyLogic) {
    Log::Warning("BE_TP " + GetObject().Name() + " Rotate");
    for (FlowDirEnum& side : m_FlowStartDirections) {
        side = FlowDirection::RotateClockwise(side);
    }
    if (!onlyApplyLogic) {
        Engine::Object& object = GetObject();
        object.SetLocalRotation(object.LocalRotation() + TeleporterDetail::QUARTER_TURN_CLOCKWISE);
    }
}

void BoardElement_Teleporter::Deregister() {
    OrvelGameBoardElement::Deregister();
    // Without this, a tile taken off the board could still finish its transfer and make the
    // partner pour.
    CoroutineExtensions::KillCoroutine(*this, m_TeleportationCoroutine);
}

bool BoardElement_Teleporter::IsMatchingFlowDirection(FlowDirEnum requiredFlow) const {
    const FlowDirEnum toward = FlowDirection::ToOppositeFlowDirEnum(requiredFlow);
    return std::find(m_FlowStartDirections.begin(), m_FlowStartDirections.end(), toward) != m_FlowStartDirections.end();
}

std::vector<FlowConnection> BoardElement_Teleporter::DefaultFlowDirections() const {
    std::vector<FlowConnection> connections;
    for (FlowDirEnum side : m_FlowStartDirections) {
        // No exit side is given, as the fluid goes on at another cell, which GetPipeInfo reports.
        connections.push_back({side, FlowDirEnum::INVALID});
    }
    return connections;
}

// Marks the tile with a fluid but leaves the percentage at 0 and starts no transfer. It refuses
// when any fluid is present, even the same one.
bool BoardElement_Teleporter::FillWithFluid(FluidType fluidType) {
    if (m_CurrentFluid != FluidType::NONE || m_FillPercentage > 0) {
        return false;
    }
    m_CurrentFluid = fluidType;
    OnFill.Invoke(m_PipeType);
    return true;
}

// Without a partner this gives a default Vec2Int, so a caller that must know whether there is a
// pair should ask ConnectedTeleporter.
Vec2Int BoardElement_Teleporter::GetTeleporterEndPosition() const {
    const BoardElement_Teleporter* partner = m_ConnectedTeleporter.Get();
    return partner != nullptr ? partner->MyPos() : Vec2Int{};
}

float BoardElement_Teleporter::GetConnectedTeleporterRotation() const {
    const BoardElement_Teleporter* partner = m_ConnectedTeleporter.Get();
    return partner != nullptr ? partner->GetObject().WorldRotation() : 0;
}

void BoardElement_Teleporter::SetTeleporterNumber(int number) {
    if (TeleporterNumberView* view = m_TeleporterNumberView.Get()) {
        view->SetTeleporterNumber(number);
        view->SetTeleporterNumberRotation();
    }
}

// A view whose number is -1 counts as not numbered, and so does a missing view.
bool BoardElement_Teleporter::HasTeleporterNumberSet() const {
    const TeleporterNumberView* view = m_TeleporterNumberView.Get();
    return view != nullptr && view->CurrentNumber() != -1;
}

PipeInfo BoardElement_Teleporter::GetPipeInfo() const {
    return MakePipeInfo(m_PipeType, FluidType::NONE, GetTeleporterEndPosition());
}

} // namespace Orvel
