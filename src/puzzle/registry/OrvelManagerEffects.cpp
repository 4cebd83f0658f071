/*
 * Runs two repeating timers that decorate filled tiles with gas puffs and fluid bubbles. OnStart
 * creates the timers and OnUpdate drives them; when one completes, its handler picks a random live
 * element and asks for that element's position. The position helpers answer with the zero vector
 * when the element is not filled, and the handler then does nothing until the next round. Both
 * handlers get their effect objects from the active game controller and do without them when there
 * is none.
 */
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/pieces/BoardElement_Pipe.h"
#include "puzzle/pieces/MoveableFluidSpriteMask.h"
#include "puzzle/registry/OrvelManager.h"

// The registry's ambient effects: now and then a gas leak at the edge of a filled tile, and the fluid mask
// bubbling over a filled piece.
namespace Orvel {

void OrvelManager::OnStart() {
    gasLeakTimer = std::make_unique<ZarnTools::Timer>(gasLeakDelay);
    bubbleTimer = std::make_unique<ZarnTools::Timer>(bubbleEffectDelay);
    // The listeners are attached before the timers start, so no completion can go unheard.
    gasLeakTimer->OnComplete.AddListener({this, &OrvelManager::PlayRandomGasLeakParticle});
    bubbleTimer->OnComplete.AddListener({this, &OrvelManager::PlayRandomBubbleParticle});
    gasLeakTimer->Start();
    bubbleTimer->Start();
}

void OrvelManager::OnUpdate() {
    // OnStart creates both timers together, so testing the first one covers bubbleTimer too. While
    // no element is left, neither timer advances.
    if (!HasOrvelInLevel() || !gasLeakTimer) {
        return;
    }
    const float delta = GetRuntime().GetTime().DeltaTime();
    for (ZarnTools::Timer* timer : {gasLeakTimer.get(), bubbleTimer.get()}) {
        timer->Tick(delta);
        // A timer that has stopped is wound back and started again, which turns a single countdown
        // into a repeating one.
        if (!timer->IsStarted()) {
            timer->Reset();
            timer->Start();
        }
    }
}

// The upper bound has to be exclusive for the result to be a valid place: three live elements need
// 0, 1 or 2. Callers test HasOrvelInLevel first, so the range is not empty.
int OrvelManager::GetRandomPipeIndex() const {
    return GetRuntime().GetRandom().Range(0, OrvelInLevelCount());
}

Engine::Vec3 OrvelManager::GetGasLeakPosition(int randomPipeIndex) const {
    // A dynamic_cast of a null pointer gives null, so an index out of range and an element of
    // another class both end in the zero vector.
    const auto* pipe = dynamic_cast<const BoardElement_Pipe*>(OrvelInLevelAt(randomPipeIndex));
    if (pipe == nullptr || !pipe->IsFilled()) {
        return {0, 0, 0};
    }
    // The tile's own pairs, read in place: a puff comes now and then on a still board and takes no memory.
    const std::vector<BoardElement_Pipe::FlowPair>& pairs = pipe->FilledFlowPairs();
    if (pairs.empty()) {
        return {0, 0, 0};
    }
    const BoardElement_Pipe::FlowPair& chosen =
        pairs[static_cast<std::size_t>(GetRuntime().GetRandom().Range(0, static_cast<int>(pairs.size())))];
    const Vec2Int step = FlowDirection::ToFlowDirection(chosen.flowExitDir);
    const Engine::Vec3 at = pipe->GetObject().WorldPosition();
    constexpr float HALF_CELL = PIPE_SIZE / 2.0f;
    // Moves from the tile's centre to the middle of the edge where the chosen flow leaves. A step
    // of (1, 0) adds half of PIPE_SIZE to x and leaves y alone.
    return {at.x + HALF_CELL * step.x, at.y + HALF_CELL * step.y, at.z};
}

Engine::Vec3 OrvelManager::GetPipePosition(int randomPipeIndex) const {
    const OrvelGameBoardElement* element = OrvelInLevelAt(randomPipeIndex);
    if (element == nullptr) {
        return {0, 0, 0};
    }
    const auto* fillable = dynamic_cast<const IFillable*>(element);
    return fillable != nullptr && fillable->IsFilled() ? element->GetObject().WorldPosition() : Engine::Vec3{0, 0, 0};
}

void OrvelManager::PlayRandomGasLeakParticle() {
    const OrvelGameController* controller = ActiveGameController(GetRuntime());
    VFXController* effects = controller != nullptr ? controller->GetVFXController() : nullptr;
    if (!HasOrvelInLevel() || effects == nullptr) {
        return;
    }
    const Engine::Vec3 position = GetGasLeakPosition(GetRandomPipeIndex());
    // The zero vector means that the draw hit nothing suitable. No second draw is made, so puffs
    // grow more frequent as more of the board is filled.
    if (position == Engine::Vec3{0, 0, 0}) {
        return;
    }
    constexpr float MOST_TILT = 90;
    Engine::Random& random = GetRuntime().GetRandom();
    const float x = random.Range(-MOST_TILT, MOST_TILT);
    const float y = random.Range(-MOST_TILT, MOST_TILT);
    const float z = random.Range(-MOST_TILT, MOST_TILT);
    effects->SpawnVFX(position, EVFXType::GasLeak, x, y, z);
}

void OrvelManager::PlayRandomBubbleParticle() {
    const OrvelGameController* controller = ActiveGameController(GetRuntime());
    MoveableFluidSpriteMask* mask = controller != nullptr ? controller->FluidSpriteMask() : nullptr;
    if (!HasOrvelInLevel() || mask == nullptr) {
        return;
    }
    // One index serves both the position and the element, so that the mask takes the sprite and
    // rotation of the very piece it is moved to.
    const int index = GetRandomPipeIndex();
    const Engine::Vec3 position = GetPipePosition(index);
    if (position == Engine::Vec3{0, 0, 0} || mask == nullptr) {
        return;
    }
    // The pointer cannot be null here: GetPipePosition returns a position other than zero only
    // after finding an element at this index.
    const OrvelGameBoardElement& element = *OrvelInLevelAt(index);
    mask->MoveSpriteMaskTo(position);
    // Adding a full turn before fmod brings a negative angle into 0 to 360, because fmod keeps the
    // sign of its first argument: -90 becomes 270, and 90 stays 90.
    mask->RotateMask({0, 0, std::fmod(element.GetObject().WorldRotation() + 360.0f, 360.0f)});
    mask->SetSprite(element.SpriteMaskType());
    mask->EnableSpriteMaskForDuration(spriteMaskActiveDuration);
    mask->SpawnBubbleParticle();
}

void OrvelManager::FullfillAllOrvel() {
    const OrvelGameController* controller = ActiveGameController(GetRuntime());
    MoveableFluidSpriteMask* mask = controller != nullptr ? controller->FluidSpriteMask() : nullptr;
    if (mask == nullptr) {
        return;
    }
    for (const OrvelGameBoardElement* element : OrvelInLevel()) {
        mask->SetSprite(element->SpriteMaskType());
        mask->EnableSpriteMaskForDuration(spriteMaskActiveDuration);
    }
}

} // namespace Orvel
