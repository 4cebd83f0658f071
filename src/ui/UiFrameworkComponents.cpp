/*
 * Ties each component type of the interface framework to a text name in the registry passed in.
 * One public function calls the group functions in turn, and each group is a flat list of Register
 * calls on that same registry, with no state kept between them. The type goes in as a template
 * argument and the name as a separate string, so the compiler never compares the two: after a
 * class is renamed, its registered name stays as it was until the string is edited too. A new
 * component needs its header among the includes and a line in the group that suits it.
 */
#include "ui/UiFrameworkComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "screens/common/LevelButtonBase.h"
#include "screens/common/UIBlackScreenPanel.h"
#include "toolkit/ui/idle/UIButtonView.h"
#include "ui/carousel/Draggable.h"
#include "ui/carousel/MenuCarouselMechanics.h"
#include "ui/carousel/UICarouselItem.h"
#include "ui/carousel/UICarouselMenuItem.h"
#include "ui/carousel/UICarouselMenuPanel.h"
#include "ui/carousel/idle/UICarousel.h"
#include "ui/controls/ButtonAnimationStateController.h"
#include "ui/controls/ButtonSoundHandler.h"
#include "ui/controls/RVButtonView.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIButtonInfoView.h"
#include "ui/controls/UIImageButtonView.h"
#include "ui/controls/UILabel.h"
#include "ui/controls/UISwitcher.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UIToggleButton.h"
#include "ui/controls/idle/TabsController.h"
#include "ui/controls/idle/UIButtonWithInfo.h"
#include "ui/controls/idle/WatchAdButton.h"
#include "ui/icons/CurrencyIconsRegistry.h"
#include "ui/icons/FingerIconRegistry.h"
#include "ui/icons/HintIconsRegistry.h"
#include "ui/icons/TaskIconsRegistry.h"
#include "ui/icons/idle/GameIconRegistry.h"
#include "ui/layers/CameraAspectRatioMaintainer.h"
#include "ui/layers/CanvasAspectRatioMaintainer.h"
#include "ui/layers/UICamera.h"
#include "ui/layers/UICanvas.h"
#include "ui/numbers/ImageFillCounter.h"
#include "ui/numbers/ProgressBarView.h"
#include "ui/numbers/UINumberLabel.h"
#include "ui/numbers/idle/UIProgressBar.h"
#include "ui/panels/Fade.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPrefabHolder.h"
#include "ui/popups/PopupAnimation.h"
#include "ui/popups/UIBasePopup.h"
#include "ui/popups/UISimplePopup.h"
#include "ui/widgets/BookScreenshotTaker.h"
#include "ui/widgets/GoldDisplayTarget.h"
#include "ui/widgets/ImageLoader.h"
#include "ui/widgets/SimpleVirtualListController.h"
#include "ui/widgets/SplinePath.h"
#include "ui/widgets/UICutoutMask.h"
#include "ui/widgets/UIParticleLayerSorter.h"
#include "ui/widgets/idle/AddImageLoaderUitl.h"
#include "ui/widgets/idle/Blink.h"
#include "ui/widgets/idle/BonusActionButton.h"
#include "ui/widgets/idle/BonusActionButtonSelector.h"
#include "ui/widgets/idle/DockToWorldPosition.h"
#include "ui/widgets/idle/DropdownAnimation.h"
#include "ui/widgets/idle/DropdownItem.h"
#include "ui/widgets/idle/DropdownList.h"
#include "ui/widgets/idle/FloatingLabels.h"
#include "ui/widgets/idle/UIInGameMessageBox.h"

namespace Orvel {
namespace UiFrameworkRegistration {

// UICarouselMenuPanel also builds on UIPanel, but it is registered with the carousel group rather
// than here.
void RegisterPanels(Engine::ComponentRegistry& registry) {
    registry.Register<UIPanel>("UIPanel");
    registry.Register<Fade>("Fade");
    registry.Register<UIManager>("UIManager");
    registry.Register<UIPrefabHolder>("UIPrefabHolder");
    registry.Register<UICanvas>("UICanvas");
    registry.Register<CanvasAspectRatioMaintainer>("CanvasAspectRatioMaintainer");
    registry.Register<UICamera>("UICamera");
    registry.Register<CameraAspectRatioMaintainer>("CameraAspectRatioMaintainer");
    // This header comes from screens/common, not from the ui folders like the rest of the group.
    registry.Register<UIBlackScreenPanel>("UIBlackScreenPanel");
    registry.Register<UISimplePopup>("UISimplePopup");
    registry.Register<UIBasePopup>("UIBasePopup");
    registry.Register<PopupAnimation>("PopupAnimation");
}

// The advert buttons are not in this group; they are registered with the reward controls.
void RegisterControls(Engine::ComponentRegistry& registry) {
    registry.Register<UILabel>("UILabel");
    registry.Register<UIButton>("UIButton");
    registry.Register<UIButtonWithInfo>("UIButtonWithInfo");
    registry.Register<UIButtonInfoView>("UIButtonInfoView");
    registry.Register<UIToggleButton>("UIToggleButton");
    registry.Register<UITab>("UITab");
    registry.Register<UISwitcher>("UISwitcher");
    registry.Register<TabsController>("TabsController");
    registry.Register<UIImageButtonView>("UIImageButtonView");
    registry.Register<ButtonAnimationStateController>("ButtonAnimationStateController");
    registry.Register<ButtonSoundHandler>("ButtonSoundHandler");
    // The qualifier only helps the compiler find the class. The registered name leaves the
    // namespace out, just as the Orvel types do.
    registry.Register<ZarnTools::UIButtonView>("UIButtonView");
}

// An icon registry and its definition are two component types and are registered one by one, so a
// further icon set of this shape takes two lines. The spelling varies between sets:
// CurrencyIconsRegistry goes with CurrencyIconDefinition, but TaskIconsRegistry goes with
// TaskIconsDefinition. Copy each name from its class instead of deriving it from its neighbour.
void RegisterNumbersAndIcons(Engine::ComponentRegistry& registry) {
    registry.Register<UINumberLabel>("UINumberLabel");
    registry.Register<ProgressBarView>("ProgressBarView");
    registry.Register<ImageFillCounter>("ImageFillCounter");
    // A different class from ProgressBarView above, with a header of its own under numbers/idle.
    registry.Register<UIProgressBar>("UIProgressBar");
    registry.Register<CurrencyIconsRegistry>("CurrencyIconsRegistry");
    registry.Register<CurrencyIconDefinition>("CurrencyIconDefinition");
    // No include is named after the two reward icon types, so they arrive through another header
    // in the list. An include that looks unused may be the one these lines depend on.
    registry.Register<RewardIconsRegistry>("RewardIconsRegistry");
    registry.Register<RewardIconsDefinition>("RewardIconsDefinition");
    registry.Register<TaskIconsRegistry>("TaskIconsRegistry");
    registry.Register<TaskIconsDefinition>("TaskIconsDefinition");
    registry.Register<FingerIconRegistry>("FingerIconRegistry");
    registry.Register<FingerIconDefinition>("FingerIconDefinition");
    registry.Register<HintIconsRegistry>("HintIconsRegistry");
    registry.Register<HintIconDefinition>("HintIconDefinition");
    registry.Register<Tovu::GameIconRegistry>("GameIconRegistry");
    registry.Register<Tovu::GameIconDefinition>("GameIconDefinition");
}

// Not every type with a header under ui/widgets is listed here. SplinePath and GoldDisplayTarget
// are registered with the reward controls, AddImageLoaderUitl with the carousel parts, and the
// floating labels have their own group, so look there before adding a widget that seems to be
// absent.
void RegisterWidgets(Engine::ComponentRegistry& registry) {
    registry.Register<LevelButtonBase>("LevelButtonBase");
    registry.Register<SimpleVirtualListController>("SimpleVirtualListController");
    registry.Register<BookScreenshotTaker>("BookScreenshotTaker");
    registry.Register<ImageLoader>("ImageLoader");
    registry.Register<UIParticleLayerSorter>("UIParticleLayerSorter");
    registry.Register<UICutoutMask>("UICutoutMask");
    registry.Register<Blink>("Blink");
    registry.Register<DockToWorldPosition>("DockToWorldPosition");
    registry.Register<UIInGameMessageBox>("UIInGameMessageBox");
    registry.Register<DropdownList>("DropdownList");
    registry.Register<DropdownItem>("DropdownItem");
    registry.Register<DropdownAnimation>("DropdownAnimation");
    registry.Register<BonusActionButton>("BonusActionButton");
    registry.Register<BonusActionButtonSelector>("BonusActionButtonSelector");
}

// The main hub's carousel of pages.
void RegisterCarousel(Engine::ComponentRegistry& registry) {
    // The panel creates the pages and hands them to the mechanics, which slides between them.
    // UICarouselMenuItem is the base the pages share; this list names only the base, not the page
    // classes derived from it.
    registry.Register<UICarouselMenuPanel>("UICarouselMenuPanel");
    registry.Register<UICarouselMenuItem>("UICarouselMenuItem");
    registry.Register<MenuCarouselMechanics>("MenuCarouselMechanics");
}

/// The swipe guard of the hub's pages and the snapping carousel, which nothing sets up.
void RegisterCarouselParts(Engine::ComponentRegistry& registry) {
    // Draggable does not refer to the other carousel classes; it needs only the canvas group given
    // in its data.
    registry.Register<Draggable>("Draggable");
    registry.Register<UICarouselItem>("UICarouselItem");
    registry.Register<UICarousel>("UICarousel");
    // Editor tool that moves a subtree's images onto loaders of one atlas.
    registry.Register<AddImageLoaderUitl>("AddImageLoaderUitl");
}

/// The advert buttons and what coin flights need: paths, their follower and the gold display's mark.
void RegisterRewardControls(Engine::ComponentRegistry& registry) {
    registry.Register<RVButtonView>("RVButtonView");
    registry.Register<WatchAdButton>("WatchAdButton");
    registry.Register<SplinePath>("SplinePath");
    // SplineFollower has no include named after it either, and neither do the three floating label
    // types below.
    registry.Register<SplineFollower>("SplineFollower");
    registry.Register<GoldDisplayTarget>("GoldDisplayTarget");
}

/// The floating labels over board elements, which no screen opens.
void RegisterFloatingLabels(Engine::ComponentRegistry& registry) {
    registry.Register<UIFloatingLabelsPanel>("UIFloatingLabelsPanel");
    registry.Register<FloatingLabelController>("FloatingLabelController");
    registry.Register<UIFloatingLabelItem>("UIFloatingLabelItem");
}

} // namespace UiFrameworkRegistration

// No group uses a result of another, so a new group only has to be added to this list. The group
// functions have external linkage, so one that is left out here would normally bring no
// unused-function warning; its types would just not be registered.
void RegisterUiFrameworkComponents(Engine::ComponentRegistry& registry) {
    UiFrameworkRegistration::RegisterPanels(registry);
    UiFrameworkRegistration::RegisterControls(registry);
    UiFrameworkRegistration::RegisterNumbersAndIcons(registry);
    UiFrameworkRegistration::RegisterWidgets(registry);
    UiFrameworkRegistration::RegisterCarousel(registry);
    UiFrameworkRegistration::RegisterCarouselParts(registry);
    UiFrameworkRegistration::RegisterRewardControls(registry);
    UiFrameworkRegistration::RegisterFloatingLabels(registry);
}

} // namespace Orvel
