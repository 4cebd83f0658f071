#pragma once

#include "engine/core/Object.h"
#include "game/ui/support/UiFrameworkStage.h"
#include "screens/ScreensComponents.h"
#include "toolkit/time/TimeManagement.h"

namespace MireldaTests {

/// The interface stage with the screens' components and the time service's per-frame driver.
class MireldaStage : public UiFrameworkTests::Stage {
public:
    MireldaStage() {
        Orvel::RegisterScreensComponents(Registry());
        Runtime().CreateObject("Time").AddComponent<Orvel::TimeManagement_Updater>();
    }
};

} // namespace MireldaTests
