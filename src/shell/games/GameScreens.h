#pragma once

#include "toolkit/events/Event.h"

namespace Orvel {

// What a game instance needs of the panels of a level screen. A panel offers a view by deriving from it.

/// A level panel (`OrvelGamePanel`, and the two challenges' level panels) with its back button.
class LevelPanelView {
public:
    virtual ~LevelPanelView() = default;

    /// Raised by the back button while the player may leave.
    ZarnTools::Event<> OnBackToMenu;
};

/// The hint arrow panel (`PanelID::HintsPanel`).
class HintsPanelView {
public:
    virtual ~HintsPanelView() = default;

    ZarnTools::Event<> OnHintPressed;

    /// Shows one correct piece through the active controller's hint system.
    virtual void SetHintArrowPosition() = 0;
};

} // namespace Orvel
