/*
 * Places, turns and shapes one sprite mask and shows it for a limited time. The placing methods
 * act on the component's own object, while the shape and the enabled state belong to the mask
 * behind the handle, which is tested before each use. Position, angle and shape are independent of
 * the timed showing, so a caller sets them first and then enables the mask.
 */
#include "puzzle/pieces/MoveableFluidSpriteMask.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "platform/log/Log.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/effects/VFXController.h"

namespace Orvel {

void MoveableFluidSpriteMask::DescribeFields(Engine::Fields& fields) {
    fields.Required("FluidSprites", m_FluidSprites);
    fields.Required("SpriteMask", m_SpriteMask);
}

void MoveableFluidSpriteMask::OnCreate() {
    Engine::SpriteMask* mask = m_SpriteMask.Get();
    if (mask == nullptr) {
        return;
    }
    // Each kind's sprite is looked up once now: the mask then holds names as long as the longest, and a bubble on
    // a still board changes its shape without taking memory.
    const std::string shown = mask->CurrentSpriteName();
    // Setting a sprite alone is not enough here: the GetSprite call after it makes the lookup
    // happen now. The sprite shown before the loop is put back afterwards.
    for (const Engine::SpriteName& name : m_FluidSprites) {
        mask->SetSprite(name.value);
        mask->GetSprite();
    }
    mask->SetSprite(shown);
    mask->GetSprite();
}

void MoveableFluidSpriteMask::MoveSpriteMaskTo(Engine::Vec3 location) {
    GetObject().SetWorldPosition(location);
}

// The parent's world angle is subtracted because only a local angle is set: for a wanted 180 under
// a parent at 90, the local angle becomes 90.
void MoveableFluidSpriteMask::RotateMask(Engine::Vec3 rotation) {
    Engine::Object& object = GetObject();
    const float parentAngle = object.Parent() != nullptr ? object.Parent()->WorldRotation() : 0;
    object.SetLocalRotation(rotation.z - parentAngle);
}

// The kind's number is the index into the sprite list, so the list must follow the order of
// EPipeType.
void MoveableFluidSpriteMask::SetSprite(EPipeType pipeType) {
    const auto index = static_cast<std::size_t>(pipeType);
    if (static_cast<int>(pipeType) < 0 || index >= m_FluidSprites.size()) {
        Log::Error("Array Out of Bounds : Tried to set pipe type to smaller array " +
                   std::to_string(m_FluidSprites.size()) + " < " + std::to_string(static_cast<int>(pipeType)));
        return;
    }
    if (Engine::SpriteMask* mask = m_SpriteMask.Get()) {
        mask->SetSprite(m_FluidSprites[index].value);
    }
}

void MoveableFluidSpriteMask::EnableSpriteMaskForDuration(float duration) {
    StartRoutine(ShowForDuration(duration));
}

Engine::Routine MoveableFluidSpriteMask::ShowForDuration(float duration) {
    if (Engine::SpriteMask* mask = m_SpriteMask.Get()) {
        mask->SetEnabled(true);
    }
    co_await Engine::Wait::Seconds(duration);
    // The handle is read again after the wait, since the mask may have gone in the meantime.
    if (Engine::SpriteMask* mask = m_SpriteMask.Get()) {
        mask->SetEnabled(false);
    }
}

// Spawns the bubbles where the mask's object stands now, so the mask has to be moved first.
// Without an active controller or its effects nothing happens.
void MoveableFluidSpriteMask::SpawnBubbleParticle() {
    const OrvelGameController* controller = ActiveGameController(GetRuntime());
    if (VFXController* effects = controller != nullptr ? controller->GetVFXController() : nullptr) {
        effects->SpawnVFX(GetObject().WorldPosition(), EVFXType::FluidBubbles, 0, 0, 0);
    }
}

} // namespace Orvel
