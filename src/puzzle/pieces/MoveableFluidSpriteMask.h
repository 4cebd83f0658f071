#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteMask.h"
#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {

/// The one sprite mask of the game scene that the level's registry moves onto a filled piece now and then, shaped
/// like that piece, to reveal for a moment the bubbling layer beside it (set to show inside masks) over the piece's
/// fluid. While the mask is disabled the layer shows nowhere.
class MoveableFluidSpriteMask : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void MoveSpriteMaskTo(Engine::Vec3 location);
    /// Sets the world rotation from three angles in degrees; only the angle about the axis out of the board turns
    /// a flat board.
    void RotateMask(Engine::Vec3 rotation);
    /// Shows the mask sprite of a piece kind; a kind beyond the sprites is logged and changes nothing.
    void SetSprite(EPipeType pipeType);
    /// Enables the mask, and disables it again `duration` seconds later.
    void EnableSpriteMaskForDuration(float duration);
    void SpawnBubbleParticle();

    Engine::SpriteMask* GetSpriteMask() const { return m_SpriteMask.Get(); }

protected:
    void OnCreate() override;

private:
    Engine::Routine ShowForDuration(float duration);

    std::vector<Engine::SpriteName> m_FluidSprites;
    Engine::Handle<Engine::SpriteMask> m_SpriteMask;
};

} // namespace Orvel
