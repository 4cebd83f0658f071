/*
 * Fills the registry with the progression component types, each under a text name. Layouts find a
 * type by that text, so a renamed C++ class must keep its old string or existing layouts will no
 * longer resolve it.
 */
#include "progression/ProgressionComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "progression/seasonal/UIEventLook.h"
#include "progression/wheel/WheelOfFortuneReward.h"
#include "progression/wheel/WheelOfFortuneSpinner.h"
#include "progression/wheel/idle/WheelOfFortune_ItemReward.h"

namespace Orvel {

void RegisterProgressionComponents(Engine::ComponentRegistry& registry) {
    registry.Register<UIEventLook>("UIEventLook");
    // The wheel of fortune: its slots and the spinner.
    registry.Register<WheelOfFortune_GoldReward>("WheelOfFortune_GoldReward");
    registry.Register<WheelOfFortune_NoAdsReward>("WheelOfFortune_NoAdsReward");
    registry.Register<WheelOfFortune_ItemReward>("WheelOfFortune_ItemReward");
    registry.Register<WheelOfFortuneSpinner>("WheelOfFortuneSpinner");
}

} // namespace Orvel
