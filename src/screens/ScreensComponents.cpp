#include "screens/ScreensComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "screens/hub/UIChallengeSelectionPanel.h"
#include "screens/hub/UICurrencyView.h"
#include "screens/hub/UIMainHubGameSectionPanel.h"
#include "screens/hub/UIMainHubPanel.h"
#include "screens/hub/UIMenuSnowPanel.h"
#include "screens/hub/UINavigationMenuButtonView.h"
#include "screens/idle/HubPreview.h"
#include "screens/idle/ShowcasePanel.h"
#include "screens/levels/LevelButtons.h"
#include "screens/levels/UILevelMenuBase.h"
#include "screens/levels/idle/UIChallengeLevelMenu.h"

namespace Orvel {
namespace {

void RegisterHubScreens(Engine::ComponentRegistry& registry) {
    registry.Register<UIMainHubPanel>("UIMainHubPanel");
    registry.Register<UINavigationMenuButtonView>("UINavigationMenuButtonView");
    registry.Register<UICurrencyView>("UICurrencyView");
    registry.Register<UIBackgroundPanel>("UIBackgroundPanel");
    registry.Register<UIMenuSnowPanel>("UIMenuSnowPanel");
    registry.Register<UIMainHubGameSectionPanel>("UIMainHubGameSectionPanel");
    registry.Register<UIChallengeSelectionPanel>("UIChallengeSelectionPanel");
    registry.Register<LevelButton>("LevelButton");
    registry.Register<LevelButton_TapChallenge>("LevelButton_TapChallenge");
    registry.Register<LevelStars>("LevelStars");
    registry.Register<UILevelMenu>("UILevelMenu");
    registry.Register<UITimeChallengeLevelMenu>("UITimeChallengeLevelMenu");
    registry.Register<UITapChallengeLevelMenu>("UITapChallengeLevelMenu");
    registry.Register<UIChallengeLevelMenu>("UIChallengeLevelMenu");
    registry.Register<HubPreview>("HubPreview");
}

} // namespace

void RegisterScreensComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ShowcasePanel>("ShowcasePanel");
    // The main hub, its pages and the level menus.
    RegisterHubScreens(registry);
}

} // namespace Orvel
