#include "screens/ScreensComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "screens/idle/ShowcasePanel.h"
#include "screens/loading/UILoadingScreenPanel.h"
#include "screens/loading/UINoConnectionPanel.h"
#include "screens/menu/UIBackgroundPanel.h"
#include "screens/menu/UIMenuSnowPanel.h"
#include "screens/offers/UINoAdsPanelLow.h"
#include "screens/settings/UISettingsPanel.h"

namespace Orvel {

void RegisterScreensComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ShowcasePanel>("ShowcasePanel");

    // Settings, loading and the menu's backdrop
    registry.Register<UISettingsPanel>("UISettingsPanel");
    registry.Register<UILoadingScreenPanel>("UILoadingScreenPanel");
    registry.Register<UINoConnectionPanel>("UINoConnectionPanel");
    registry.Register<UIBackgroundPanel>("UIBackgroundPanel");
    registry.Register<UIMenuSnowPanel>("UIMenuSnowPanel");
    registry.Register<UINoAdsPanelLow>("UINoAdsPanelLow");
}

} // namespace Orvel
