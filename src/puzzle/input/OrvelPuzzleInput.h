#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace Orvel {

/// Turns the player's touches on the board into taps on the board elements under the finger. Whether a tap may
/// turn a tile is the tile's own decision.
class OrvelPuzzleInput : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// Taps every element under a screen point; one that cannot be tapped plays the tap-fail sound.
    void OnTap(Engine::Vec2 tapPosition);

protected:
    void OnUpdate() override;

private:
    /// The scene's main camera: the one set here, else the game controller's.
    Engine::Camera* MainCamera() const;

    Engine::Handle<Engine::Camera> m_MainCamera;
    std::vector<Engine::Collider2D*> m_Hits;
};

} // namespace Orvel
