#pragma once

#include "toolkit/events/Event.h"

namespace Orvel {

/// What the intro state needs of the loading screen (`PanelID::LoadingScreen`): a time to show it for, and the
/// notice that the time has passed.
class LoadingScreenView {
public:
    virtual ~LoadingScreenView() = default;

    /// Raised once the loading time has passed.
    ZarnTools::Event<> OnDone;

    /// Restarts the wait with this many seconds.
    virtual void SetLoadingScreenTime(float seconds) = 0;
};

} // namespace Orvel
