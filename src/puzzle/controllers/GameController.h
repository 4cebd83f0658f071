#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace Orvel {

/// The abstract root of the game scene's controller: what every mode shares about the level being played.
/// So far it holds what the board's pieces read: the input block, the game id and the scene's camera.
class GameController : public Engine::Component {
public:
    /// While true, a tapped pipe tile ignores the tap.
    bool BlockInput = true;

    void DescribeFields(Engine::Fields& fields) override;

    void DisableInput() { BlockInput = true; }
    void EnableInput() { BlockInput = false; }
    void SetGameId(int gameId) { m_GameId = gameId; }
    int GetGameId() const { return m_GameId; }
    Engine::Camera* RenderCamera() const { return m_RenderCamera.Get(); }
    void SetRenderCamera(Engine::Camera* camera) { m_RenderCamera = camera; }

private:
    Engine::Handle<Engine::Camera> m_RenderCamera;
    /// The owning game's id (a `GameType` value); -1 until the scene hands the controller over.
    int m_GameId = -1;
};

} // namespace Orvel
