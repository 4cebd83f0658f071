/*
 * Connects component names to the C++ classes behind them by handing each pair to the registry it
 * is given; it keeps no state of its own.
 */
#include "services/ServicesComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "services/ads/UIAdvertCard.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/ConsentLogic.h"
#include "services/consent/ConsentSlider.h"
#include "services/device/VibrationAnimationController.h"
#include "services/network/NetworkThreadSyncer.h"
#include "services/remote/RemoteConfig.h"

namespace Orvel {

void RegisterServicesComponents(Engine::ComponentRegistry& registry) {
    // The string is the name that data files use, so it has to stay the same if the class is
    // renamed.
    registry.Register<ConsentLogic>("ConsentLogic");
    registry.Register<ConsentSlider>("ConsentSlider");
    registry.Register<RemoteConfigManager>("RemoteConfigManager");
    registry.Register<AnalyticsManager>("AnalyticsManager");
    registry.Register<VibrationAnimationController>("VibrationAnimationController");
    registry.Register<NetworkThreadSyncer>("NetworkThreadSyncer");
    registry.Register<UIAdvertCard>("UIAdvertCard");
    registry.Register<UIAdvertBanner>("UIAdvertBanner");
}

} // namespace Orvel
