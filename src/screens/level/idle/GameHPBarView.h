#pragma once

#include "engine/core/Handle.h"
#include "ui/panels/UIBehaviour.h"

namespace Engine {
class Image;
}

namespace Orvel {

class OrvelGameController;
class UILabel;

/// A health bar for levels with hit points: it keeps its controller and empties itself when the points change.
class GameHPBarView : public UIBehaviour {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(OrvelGameController* controller);
    void HandleLevelHpChanged();

    OrvelGameController* Controller() const { return m_Controller.Get(); }

private:
    /// Levels raise no hit point events yet, so there is nothing to listen to.
    void BindEvents() {}

    Engine::Handle<Engine::Image> m_FillImage;
    Engine::Handle<UILabel> m_HpLabel;
    Engine::Handle<OrvelGameController> m_Controller;
};

} // namespace Orvel
