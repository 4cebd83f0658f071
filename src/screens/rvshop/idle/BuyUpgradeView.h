#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Image;
}

namespace Orvel {

class UIButton;

/// The buy button of an upgrade item: its background tells whether the upgrade can be bought now.
class BuyUpgradeView : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// Swaps the background and the interactable state, only when the state changes.
    void SetButtonActive(bool active);

private:
    UIButton* Button();

    Engine::Handle<Engine::Image> m_Background;
    Engine::SpriteName m_ActiveButton;
    Engine::SpriteName m_InactiveButton;
    Engine::Handle<UIButton> m_Button;
};

} // namespace Orvel
