/*
 * Runs a pipe tile that turns on a tap, fills with fluid over several frames and hands the fluid
 * on to its neighbours through the board. A turn first drains the tile, then turns its flow
 * directions at once and animates the sprite; when the animation completes, the neighbours are
 * asked to push their fluid again. Filling and draining share the current fluid, the fill
 * percentage, the filled pair and the flow order, and a tile accepts fluid only while it holds
 * none and its fill is 0. After a victory the fill is played once more for show, without touching
 * that state.
 */
#include "puzzle/pieces/BoardElement_Pipe.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "puzzle/board/PuzzleTypeNames.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/pieces/PipePoolHolder.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/core/CoroutineExtensions.h"

namespace Orvel {

namespace PipeDetail {
constexpr float QUARTER_TURN_CLOCKWISE = -90;
// In percent per second: the replay after a victory takes about 0.15 seconds to reach 100.
constexpr float REFILL_SPEED = 666.6666f;
constexpr float REFILL_START_SCALE = 0.2f;
constexpr float HALF_CELL = PIPE_SIZE / 2.0f;
} // namespace PipeDetail

void BoardElement_Pipe::DescribeFields(Engine::Fields& fields) {
    OrvelGameBoardElement::DescribeFields(fields);
    fields.Optional("CountsTowardsTapCount", m_CountsTowardsTapCount);
    fields.Optional("FluidRenderer", m_FluidRenderer);
    fields.Optional("FlowEntrances", m_PairEntrances);
    fields.Optional("FlowExits", m_PairExits);
    fields.Optional("FlowMasks", m_PairMasks);
}

void BoardElement_Pipe::OnCreate() {
    OrvelGameBoardElement::OnCreate();
    // Joins the three parallel field lists into flow pairs, unless pairs exist already. The
    // entrances set the count: a missing exit becomes INVALID, a missing mask an empty handle, and
    // surplus exits or masks are ignored.
    if (!m_PairEntrances.empty() && m_FlowTransferDirections.empty()) {
        for (std::size_t i = 0; i < m_PairEntrances.size(); ++i) {
            FlowPair pair;
            pair.flowEntranceDir = m_PairEntrances[i];
            pair.flowExitDir = i < m_PairExits.size() ? m_PairExits[i] : FlowDirEnum::INVALID;
            pair.spriteMask = i < m_PairMasks.size() ? m_PairMasks[i] : Engine::Handle<Engine::SpriteMask>();
            m_FlowTransferDirections.push_back(pair);
        }
    }
}

const BoardElement_Pipe::FlowPair* BoardElement_Pipe::FilledFlowPair() const {
    // The pointer leads into the pair list, so callers that go on to call the board copy the pair
    // first.
    return m_FilledFlowPair ? &m_FlowTransferDirections[static_cast<std::size_t>(*m_FilledFlowPair)] : nullptr;
}

void BoardElement_Pipe::OnTap() {
    OrvelGameController* controller = GameController();
    const OrvelGameBoard* board = Board();
    // Taps do nothing while input is blocked or once the board is won, so a finished board cannot
    // be turned out of its solution.
    if ((controller != nullptr && controller->BlockInput) || (board != nullptr && board->CheckVictoryCondition())) {
        return;
    }
    RotateClockwise(false);
    // A tile that does not count still turns and raises OnRotate, but leaves the tap counter, the
    // sound and the tap statistic alone.
    if (m_CountsTowardsTapCount) {
        if (controller != nullptr) {
            controller->IncreasePipeTapCounter();
        }
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySound("Pipe_Rotation", true);
        }
        OnPipeStatisticTap.Invoke(m_SpriteMaskPipeType);
    }
    OnRotate.Invoke(m_PipeType);
}

void BoardElement_Pipe::RotateClockwise(bool onlyApplyLogic) {
    // Draining must come before the directions turn, because the drain is sent along the pair's
    // present sides; afterwards it would go to the wrong neighbours. The -1 skips the flow order
    // test, so the tile drains whatever its place in the flow.
    DrainFluid(m_CurrentFluid, -1);
    for (FlowPair& pair : m_FlowTransferDirections) {
        pair.flowEntranceDir = FlowDirection::RotateClockwise(pair.flowEntranceDir);
        pair.flowExitDir = FlowDirection::RotateClockwise(pair.flowExitDir);
    }
    Engine::Object* root = m_Root.Get();
    // With onlyApplyLogic the sprite and its target angle stay as they are, and no recalculation
    // follows from here, since that hangs on the animation's completion.
    if (onlyApplyLogic || root == nullptr) {
        return;
    }
    // Adds to the target, not to the angle shown: two quick taps from 0 aim at -180 even if the
    // first turn was cut short at -30, so the sprite still ends on a quarter turn.
    m_TargetRotation += PipeDetail::QUARTER_TURN_CLOCKWISE;
    // A turn cut short by the next tap never completes: one recalculation follows a burst of taps.
    if (Engine::Tween* running = m_TurnTween.Get()) {
        running->Kill(false);
    }
    Engine::Handle<Engine::Object> turning(root);
    Engine::Tween& turn =
        GetRuntime().Tweens().To<float>([turning] { return turning ? turning->LocalRotation() : 0.0f; },
                                        [turning](const float& angle) {
                                            if (Engine::Object* object = turning.Get()) {
                                                object->SetLocalRotation(angle);
                                            }
                                        },
                                        m_TargetRotation, TURN_SECONDS);
    // Tied to the tile, so that the completion never outlives it.
    turn.SetEase(Engine::Ease::InOutSine).SetTarget(*this).OnComplete([this] { Tween(); });
    m_TurnTween = &turn;
    m_Turning = true;
}

// Runs when a turn completes. The directions changed at the start of the turn, but neighbours are
// asked for fluid only now, so this step brings none in before the sprite has arrived.
void BoardElement_Pipe::Tween() {
    m_Turning = false;
    InitNeighboursFlowRecalculation();
    SpawnConnectionParticles();
    SettleBoardSoon();
}

bool BoardElement_Pipe::IsFedThrough(FlowDirEnum side, FluidType fluid) const {
    const FlowPair* pair = FilledFlowPair();
    // Just a full tile counts, and only through the entrance of the pair that was filled, not
    // through its exit.
    return m_FillPercentage >= 100 && m_CurrentFluid == fluid && pair != nullptr && pair->flowEntranceDir == side;
}

std::vector<FlowDirEnum> BoardElement_Pipe::FluidOutlets() const {
    // A full tube pushes its fluid on through both its ends when the flow is worked out again (RecalculateFlow):
    // a tube that it fills back through its entrance is fed as much as the one beyond its exit.
    const FlowPair* pair = FilledFlowPair();
    if (m_FillPercentage >= 100 && pair != nullptr) {
        return {pair->flowExitDir, pair->flowEntranceDir};
    }
    return {};
}

void BoardElement_Pipe::PerformFlow(FlowDirEnum entryFlowDir, FluidType fluidType, int flowOrderIndicator) {
    // The direction is the one the fluid travels in, so it enters by the opposite side: fluid
    // heading EAST needs a pair whose entrance is WEST.
    const FlowDirEnum entrance = FlowDirection::ToOppositeFlowDirEnum(entryFlowDir);
    const auto found = std::find_if(m_FlowTransferDirections.begin(), m_FlowTransferDirections.end(),
                                    [entrance](const FlowPair& pair) { return pair.flowEntranceDir == entrance; });
    // The order of the tests matters: FillWithFluid claims the tile, so it may run only once a
    // matching entrance is found. Otherwise a tile that cannot take the fluid would be marked as
    // holding it.
    if (found == m_FlowTransferDirections.end() || !FillWithFluid(fluidType)) {
        return;
    }
    const int pair = static_cast<int>(found - m_FlowTransferDirections.begin());
    m_PerformFlowCoroutine = StartRoutine(FillRoutine(pair, fluidType));
    // One more than the feeding tile: fed by order 4, this one gets 5, which DrainFluid uses to
    // tell downstream from upstream. Setting it after the start is in time, as the routine reads
    // it only once full, at least one frame later.
    m_FlowOrderIndicator = flowOrderIndicator + 1;
}

bool BoardElement_Pipe::FillWithFluid(FluidType fluidType) {
    // Refuses a second fluid, and also a tile in the middle of draining, whose fill is already 0
    // but whose fluid is still set.
    if (m_CurrentFluid != FluidType::NONE || m_FillPercentage > 0) {
        return false;
    }
    m_CurrentFluid = fluidType;
    OnPipeFilled.Invoke(m_PipeType);
    return true;
}

void BoardElement_Pipe::InitializeFlowSpeedDictionary() {
    if (m_FlowSpeedDict.empty()) {
        // Game id to fill speed in percent per second: 1000 fills a tile in 0.1 seconds, 400 in
        // 0.25.
        m_FlowSpeedDict = {{4, 1000}, {1, 400}, {3, 400}, {2, 400}};
    }
}

float BoardElement_Pipe::FlowSpeed() {
    InitializeFlowSpeedDictionary();
    const OrvelGameController* controller = GameController();
    // Without a controller the lookup uses -1, which the table lacks, so the default speed
    // applies.
    const auto found = m_FlowSpeedDict.find(controller != nullptr ? controller->GetGameId() : -1);
    return found != m_FlowSpeedDict.end() ? found->second : DEFAULT_FLOW_SPEED;
}

bool BoardElement_Pipe::InHardMode() const {
    const OrvelGameController* controller = GameController();
    return controller != nullptr && controller->GetGameMode() == EGameMode::Hard;
}

void BoardElement_Pipe::SetFluidShown(bool shown) {
    if (Engine::SpriteRenderer* renderer = m_FluidRenderer.Get()) {
        renderer->GetObject().SetActive(shown);
    }
}

// Advances the fill each frame and passes the fluid on when full. In hard mode the fluid stays
// hidden and unmasked, but the percentage runs just the same, so the flow does not depend on what
// is shown.
Engine::Routine BoardElement_Pipe::FillRoutine(int pair, FluidType fluid) {
    m_FilledFlowPair = pair;
    const bool hard = InHardMode();
    SetMaskingEnabled(pair, !hard);
    const float speed = FlowSpeed();
    if (Engine::SpriteRenderer* renderer = m_FluidRenderer.Get()) {
        renderer->SetColor(FluidColorOf(fluid));
        SetFluidShown(!hard);
    }
    while (true) {
        // The fill is not clamped and may overshoot: at speed 400 and frames of 0.016 seconds it
        // goes from 96 to 102.4. That is why full is tested with >= 100 throughout.
        if (m_FillPercentage >= 100) {
            SetMaskingEnabled(pair, false);
            const FlowDirEnum exit = m_FlowTransferDirections[static_cast<std::size_t>(pair)].flowExitDir;
            if (OrvelGameBoard* board = Board()) {
                board->AddPipeToRefilledList(*this);
                board->TransferFlow(MyPos(), exit, fluid, m_FlowOrderIndicator);
                SettleBoardSoon();
            }
            co_return;
        }
        m_FillPercentage += speed * GetRuntime().GetTime().DeltaTime();
        AdjustFlowSpriteMask(pair, m_FillPercentage);
        co_await Engine::Wait::NextFrame();
    }
}

void BoardElement_Pipe::DrainFluid(FluidType drainedFluidType, int prevPipeFlowOrder) {
    // Besides holding the same fluid, a tile must not lie before the sender in the flow: for a
    // drain of order 3, a tile of order 2 keeps its fluid, while those of order 3 or 4 drain. An
    // order of -1 lets any tile pass.
    if (!(m_FillPercentage > 0) || drainedFluidType != m_CurrentFluid ||
        !(prevPipeFlowOrder == -1 || m_FlowOrderIndicator >= prevPipeFlowOrder)) {
        return;
    }
    SetMaskingEnabled(m_FilledFlowPair, true);
    // Zeroed before the drain is passed on, so that a drain coming back round a loop of pipes
    // fails the first test and the recursion ends.
    m_FillPercentage = 0;
    // Stops a fill still under way, which would otherwise go on raising the percentage.
    CoroutineExtensions::KillCoroutine(*this, m_PerformFlowCoroutine);
    // Until the drains return the tile keeps its fluid at fill 0, so nothing refills it mid-drain.
    if (const std::optional<int> filled = m_FilledFlowPair) {
        const FlowPair pair = m_FlowTransferDirections[static_cast<std::size_t>(*filled)];
        if (OrvelGameBoard* board = Board()) {
            // Both ends are told, and the fluid and order are cleared only afterwards because
            // these calls still pass them on.
            board->TransferDrain(MyPos(), pair.flowEntranceDir, m_CurrentFluid, m_FlowOrderIndicator);
            board->TransferDrain(MyPos(), pair.flowExitDir, m_CurrentFluid, m_FlowOrderIndicator);
        }
        m_CurrentFluid = FluidType::NONE;
        m_FlowOrderIndicator = -1;
        if (Engine::SpriteMask* mask = pair.spriteMask.Get()) {
            const Engine::Vec3 scale = mask->GetObject().LocalScale();
            // Flattens the mask along y so that the next fill starts from nothing, keeping the
            // other two scales.
            mask->GetObject().SetLocalScale({scale.x, 0, scale.z});
        }
        SetFluidShown(false);
    } else {
        m_CurrentFluid = FluidType::NONE;
        m_FlowOrderIndicator = -1;
    }
    SetMaskingEnabled(m_FilledFlowPair, false);
    m_FilledFlowPair.reset();
}

void BoardElement_Pipe::RecalculateFlow() {
    const FlowPair* pair = FilledFlowPair();
    // A tile still filling is left out; it passes its fluid on by itself at the end of
    // FillRoutine.
    if (!(m_FillPercentage >= 100) || pair == nullptr) {
        return;
    }
    const FlowPair held = *pair;
    if (OrvelGameBoard* board = Board()) {
        board->TransferFlow(MyPos(), held.flowExitDir, m_CurrentFluid, m_FlowOrderIndicator);
        board->TransferFlow(MyPos(), held.flowEntranceDir, m_CurrentFluid, m_FlowOrderIndicator);
    }
}

void BoardElement_Pipe::InitNeighboursFlowRecalculation() {
    if (OrvelGameBoard* board = Board()) {
        // Asks on all four sides, whether or not this tile opens there, so that any full neighbour
        // can offer its fluid to the turned tile.
        for (FlowDirEnum d : {FlowDirEnum::NORTH, FlowDirEnum::EAST, FlowDirEnum::SOUTH, FlowDirEnum::WEST}) {
            board->RecalculateFlow(MyPos(), d);
        }
    }
}

bool BoardElement_Pipe::IsMatchingFlowDirection(FlowDirEnum requiredFlow) const {
    const FlowDirEnum toward = FlowDirection::ToOppositeFlowDirEnum(requiredFlow);
    // Looks at exits alone: a required flow of EAST is met by a pair that leaves to the WEST.
    return std::any_of(m_FlowTransferDirections.begin(), m_FlowTransferDirections.end(),
                       [toward](const FlowPair& pair) { return pair.flowExitDir == toward; });
}

std::vector<FlowConnection> BoardElement_Pipe::DefaultFlowDirections() const {
    std::vector<FlowConnection> connections;
    for (const FlowPair& pair : m_FlowTransferDirections) {
        connections.push_back({pair.flowEntranceDir, pair.flowExitDir});
    }
    return connections;
}

void BoardElement_Pipe::SetMaskingEnabled(std::optional<int> pair, bool isEnabled) {
    if (Engine::SpriteRenderer* renderer = m_FluidRenderer.Get()) {
        renderer->SetMaskInteraction(isEnabled ? Engine::SpriteMaskInteraction::VisibleInsideMask
                                               : Engine::SpriteMaskInteraction::None);
    }
    // Switching off ignores the given pair and hides the masks of all pairs; switching on
    // activates just the given pair's mask, and none when there is no pair.
    if (!isEnabled) {
        for (const FlowPair& each : m_FlowTransferDirections) {
            if (Engine::SpriteMask* mask = each.spriteMask.Get()) {
                mask->GetObject().SetActive(false);
            }
        }
        return;
    }
    if (pair) {
        if (Engine::SpriteMask* mask = m_FlowTransferDirections[static_cast<std::size_t>(*pair)].spriteMask.Get()) {
            mask->GetObject().SetActive(true);
        }
    }
}

void BoardElement_Pipe::AdjustFlowSpriteMask(int pair, float fillPercentage) {
    Engine::SpriteMask* mask = m_FlowTransferDirections[static_cast<std::size_t>(pair)].spriteMask.Get();
    if (mask == nullptr || !m_FluidRenderer) {
        return;
    }
    const Engine::Vec3 scale = mask->GetObject().LocalScale();
    // The mask grows along y in step with the fill: 50 percent gives half of FULL_MASK_SCALE.
    mask->GetObject().SetLocalScale({scale.x, fillPercentage / 100 * FULL_MASK_SCALE, scale.z});
}

void BoardElement_Pipe::SpawnConnectionParticles() {
    const OrvelGameBoard* board = Board();
    const OrvelGameController* controller = GameController();
    VFXController* effects = controller != nullptr ? controller->GetVFXController() : nullptr;
    if (board == nullptr || effects == nullptr) {
        return;
    }
    const Engine::Vec3 centre = GetObject().WorldPosition();
    for (const FlowPair& pair : m_FlowTransferDirections) {
        if (board->IsPipeConnected(MyPos(), pair.flowExitDir)) {
            const Vec2Int step = FlowDirection::ToFlowDirection(pair.flowExitDir);
            // Half a cell from the centre along the exit's step puts the effect on the edge shared
            // with the neighbour.
            const Engine::Vec3 edge{centre.x + PipeDetail::HALF_CELL * static_cast<float>(step.x),
                                    centre.y + PipeDetail::HALF_CELL * static_cast<float>(step.y), centre.z};
            effects->SpawnVFX(edge, EVFXType::PipeConnected, 0, 0, 0);
        }
    }
}

void BoardElement_Pipe::PerformRefillFlow() {
    const OrvelGameBoard* board = Board();
    if (board == nullptr || !board->CheckVictoryCondition()) {
        return;
    }
    // In hard mode FillRoutine kept the fluid hidden, so this is where it comes into view.
    SetFluidShown(true);
    SetMaskingEnabled(m_FilledFlowPair, true);
    if (!m_FilledFlowPair) {
        return;
    }
    if (Engine::SpriteMask* mask =
            m_FlowTransferDirections[static_cast<std::size_t>(*m_FilledFlowPair)].spriteMask.Get()) {
        mask->GetObject().SetLocalScale({1, PipeDetail::REFILL_START_SCALE, 1});
    }
    // A replay still running is stopped first, so that two routines never drive the same mask.
    ClearCoroutine();
    m_RefillOrvelCoroutine = StartRoutine(RefillRoutine(*m_FilledFlowPair));
}

Engine::Routine BoardElement_Pipe::RefillRoutine(int pair) {
    // The replay counts in a local value: m_FillPercentage keeps its full state, and neither the
    // board nor the neighbours are told.
    float fill = 0;
    if (Engine::SpriteRenderer* renderer = m_FluidRenderer.Get()) {
        renderer->SetColor(FluidColorOf(m_CurrentFluid));
    }
    while (true) {
        if (fill >= 100) {
            Refilled = true;
            // Drops the handle on the way out, so that ClearCoroutine does not find a routine that
            // has already ended.
            m_RefillOrvelCoroutine.state.Reset();
            co_return;
        }
        fill += PipeDetail::REFILL_SPEED * GetRuntime().GetTime().DeltaTime();
        AdjustFlowSpriteMask(pair, fill);
        co_await Engine::Wait::NextFrame();
    }
}

void BoardElement_Pipe::ClearCoroutine() {
    CoroutineExtensions::KillCoroutine(*this, m_RefillOrvelCoroutine);
}

void BoardElement_Pipe::Deregister() {
    OrvelGameBoardElement::Deregister();
    // Without this the fill could still reach 100 and send fluid to the board from a tile that has
    // left it.
    CoroutineExtensions::KillCoroutine(*this, m_PerformFlowCoroutine);
}

PipeInfo BoardElement_Pipe::GetPipeInfo() const {
    const Engine::Object* parent = GetObject().Parent();
    const PipePoolHolder* holder = parent != nullptr ? parent->GetComponent<PipePoolHolder>() : nullptr;
    // A pool holder as parent decides the type; the tile's own type is used only without one.
    // Fluid and position are neutral values, so the result describes the kind of pipe, not its
    // state on the board.
    return MakePipeInfo(holder != nullptr ? holder->PipeTypeHolder() : m_PipeType, FluidType::NONE, {0, 0});
}

} // namespace Orvel
