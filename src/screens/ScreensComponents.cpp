#include "screens/ScreensComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "puzzle/effects/SplineVFXItem.h"
#include "puzzle/effects/UIVFXController.h"
#include "screens/charges/UIChargesRewardPanel.h"
#include "screens/charges/UIDoubleChargeLimited.h"
#include "screens/charges/UINoChargesLeftPopup.h"
#include "screens/idle/ShowcasePanel.h"
#include "screens/rewards/SpinningWheelPanel.h"
#include "screens/rewards/UIGoldInstantPopup.h"
#include "screens/rewards/UIGoldRewardPanel.h"
#include "screens/rewards/UISplinePanel.h"

namespace Orvel {

namespace {

/// The reward panels, the wheel, the charge popups and the coin flight with its pooled coins.
void RegisterRewardScreens(Engine::ComponentRegistry& registry) {
    registry.Register<UIGoldRewardPanel>("UIGoldRewardPanel");
    registry.Register<UIOrvelQuestRewardPanel>("UIOrvelQuestRewardPanel");
    registry.Register<UIRewardPanelCaseAdd>("UIRewardPanelCaseAdd");
    registry.Register<UIGoldInstantPopup>("UIGoldInstantPopup");
    registry.Register<SpinningWheelPanel>("SpinningWheelPanel");
    registry.Register<UISplinePanel>("UISplinePanel");
    registry.Register<UIVFXController>("UIVFXController");
    registry.Register<SplineVFXItem>("SplineVFXItem");
    registry.Register<UINoChargesLeftPopup>("UINoChargesLeftPopup");
    registry.Register<UIChargesRewardPanel>("UIChargesRewardPanel");
    registry.Register<UIDoubleChargeLimited>("UIDoubleChargeLimited");
}

} // namespace

void RegisterScreensComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ShowcasePanel>("ShowcasePanel");
    RegisterRewardScreens(registry);
}

} // namespace Orvel
