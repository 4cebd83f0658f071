#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Orvel {

class OrvelGameController;

/// The root of a game scene: when the scene loads it announces itself and hands the scene's controller to the
/// active game instance.
class GameSceneManager final : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    OrvelGameController* GameController() const { return m_gameController.Get(); }

protected:
    void OnCreate() override;

private:
    void SetupPipeGameController();

    Engine::Handle<OrvelGameController> m_gameController;
};

} // namespace Orvel
