#include "screens/ScreensComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "screens/countdown/UITimeChallengeCountdown.h"
#include "screens/idle/ShowcasePanel.h"
#include "screens/praise/UIMessageSmallerMirelda.h"
#include "screens/tutorial/UIMireldaPortrait.h"
#include "screens/tutorial/UIShadowTutorialPanel.h"
#include "screens/tutorial/UITutorialDialog.h"

namespace Orvel {

void RegisterScreensComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ShowcasePanel>("ShowcasePanel");

    // Mirelda's panels: the tutorial dialog and shadow, the short praise, the level-start countdown.
    registry.Register<UITutorialDialog>("UITutorialDialog");
    registry.Register<UIShadowTutorialPanel>("UIShadowTutorialPanel");
    registry.Register<UIMireldaPortrait>("UIMireldaPortrait");
    registry.Register<UIMessageSmallerMirelda>("UIMessageSmallerMirelda");
    registry.Register<UITimeChallengeCountdown>("UITimeChallengeCountdown");
}

} // namespace Orvel
