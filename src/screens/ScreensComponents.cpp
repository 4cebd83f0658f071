/*
 * Enters the component types of the game's screens in the engine's component registry, each under
 * a string name. One public function takes the registry, registers some types itself and passes
 * the same registry on to file-local helpers, grouped roughly by screen. No component is
 * constructed here and the helpers share no state beyond the registry. A new type needs its header
 * in the list of includes and one Register call in a function that the public one reaches.
 */
#include "screens/ScreensComponents.h"
#include "screens/charges/idle/UIChargesPanel.h"
#include "screens/gameover/idle/UIVictoryMenu.h"
#include "screens/level/idle/GameHPBarView.h"
#include "screens/level/idle/HeartsView.h"
#include "screens/level/idle/UIChallengeMode.h"
#include "screens/level/idle/UIPauseGamePanel.h"
#include "screens/rewards/idle/UIRewardsPopup.h"

#include "engine/data/ComponentRegistry.h"
#include "screens/adverts/UIAdvertisingBox.h"
#include "screens/adverts/UIAdvertisingItem.h"
#include "screens/adverts/UIAdvertisingPanel.h"
#include "screens/adverts/UICaseAdd.h"
#include "screens/adverts/UITimerNoAds.h"
#include "screens/avatar/AvatarBookmarks.h"
#include "screens/avatar/AvatarEditorPanel.h"
#include "screens/avatar/AvatarSwatches.h"
#include "screens/avatar/UIAvatarEditor.h"
#include "screens/avatar/UIAvatarLook.h"
#include "screens/avatar/UIAvatarOutfitListController.h"
#include "screens/avatar/UIItemOutfit.h"
#include "screens/calendar/UICalendar.h"
#include "screens/calendar/UICalendarDayItem.h"
#include "screens/calendar/UICalendarUnlockedPopup.h"
#include "screens/calendar/idle/SmallDayCounter.h"
#include "screens/calendar/idle/UICalendarRewardPanel.h"
#include "screens/challenges/UIChallengeInfoPanel.h"
#include "screens/charges/UIAdditionalAttemptPopup.h"
#include "screens/charges/UIChargesRewardPanel.h"
#include "screens/charges/UIDoubleChargeLimited.h"
#include "screens/charges/UINoChargesLeftPopup.h"
#include "screens/countdown/UITimeChallengeCountdown.h"
#include "screens/gameover/GameOverStars.h"
#include "screens/gameover/UIFoldView.h"
#include "screens/gameover/UIGameOverChallengeResults.h"
#include "screens/gameover/UIGameOverPanel.h"
#include "screens/highscores/UIHighscorePanel.h"
#include "screens/hub/UIChallengeSelectionPanel.h"
#include "screens/hub/UICurrencyView.h"
#include "screens/hub/UIMainHubGameSectionPanel.h"
#include "screens/hub/UIMainHubPanel.h"
#include "screens/hub/UINavigationMenuButtonView.h"
#include "screens/hub/idle/UIMainHubButtonPanel.h"
#include "screens/hub/idle/UIMainHubProfileSectionPanel.h"
#include "screens/hub/idle/UIPlayerInfoPanel.h"
#include "screens/hub/idle/UiMainHubButtonView.h"
#include "screens/idle/ShowcasePanel.h"
#include "screens/level/UIHintsPanel.h"
#include "screens/level/UIOrvelGamePanel.h"
#include "screens/level/UIOrvelGameTapChallengePanel.h"
#include "screens/level/UIOrvelGameTimeChallengePanel.h"
#include "screens/levels/LevelButtons.h"
#include "screens/levels/UILevelMenuBase.h"
#include "screens/levels/idle/BricktorStageButton.h"
#include "screens/levels/idle/UIChallengeLevelMenu.h"
#include "screens/loading/UICurlingPagePanel.h"
#include "screens/loading/UILoadingScreenPanel.h"
#include "screens/loading/UINoConnectionPanel.h"
#include "screens/loading/idle/UIIntroScreenPanel.h"
#include "screens/menu/UIBackgroundPanel.h"
#include "screens/menu/UIMenuSnowPanel.h"
#include "screens/offers/UINoAdsPanelLow.h"
#include "screens/praise/UIMessageSmallerMirelda.h"
#include "screens/profile/UIAchievementsTab.h"
#include "screens/profile/UIAchievementsView.h"
#include "screens/profile/UIPlayerProfile.h"
#include "screens/profile/UIPlayerProfilePanel.h"
#include "screens/profile/UIPlayerProfileStats.h"
#include "screens/profile/UIStatisticsTab.h"
#include "screens/quests/OrvelQuestViewComponent.h"
#include "screens/quests/QuestNotification.h"
#include "screens/quests/UINotificationPanel.h"
#include "screens/quests/UIProgressStepController.h"
#include "screens/quests/UIQuestsPanel.h"
#include "screens/quests/idle/TovuActiveTaskView.h"
#include "screens/quests/idle/UOrvelaseQuestTaskView.h"
#include "screens/rewards/SpinningWheelPanel.h"
#include "screens/rewards/UIGoldInstantPopup.h"
#include "screens/rewards/UIGoldRewardPanel.h"
#include "screens/rewards/UISplinePanel.h"
#include "screens/rewards/idle/UIRewardItem.h"
#include "screens/rvshop/UIRvShopItem.h"
#include "screens/rvshop/UIRvShopPanel.h"
#include "screens/rvshop/UITrackerItem.h"
#include "screens/rvshop/idle/BuyUpgradeView.h"
#include "screens/rvshop/idle/UIBaseUpgradeItem.h"
#include "screens/settings/UISettingsPanel.h"
#include "screens/settings/idle/CreditsDefinition.h"
#include "screens/settings/idle/EnergyCounter.h"
#include "screens/settings/idle/UICreditsPanel.h"
#include "screens/settings/idle/UIEnergyInfoPanel.h"
#include "screens/shop/ShopCategories.h"
#include "screens/shop/UIShopPanel.h"
#include "screens/shop/idle/UITimeBoostPanel.h"
#include "screens/skins/SkinFilters.h"
#include "screens/skins/UIBoardEditor.h"
#include "screens/skins/UIBoardPreview.h"
#include "screens/skins/UISkinItemView.h"
#include "screens/tutorial/UIMireldaPortrait.h"
#include "screens/tutorial/UIShadowTutorialPanel.h"
#include "screens/tutorial/UITutorialDialog.h"
#include "screens/unlocks/PayPerPlayPanel.h"

namespace Orvel {
namespace {

// The name is a literal of its own, not derived from the type, and the compiler does not check
// that the two agree. Renaming a class therefore leaves its registered name as it was, and
// whatever refers to the component by that name is unaffected until the string is changed too.
void RegisterHubScreens(Engine::ComponentRegistry& registry) {
    registry.Register<UIMainHubPanel>("UIMainHubPanel");
    registry.Register<UINavigationMenuButtonView>("UINavigationMenuButtonView");
    registry.Register<UICurrencyView>("UICurrencyView");
    registry.Register<UIMainHubGameSectionPanel>("UIMainHubGameSectionPanel");
    registry.Register<UIChallengeSelectionPanel>("UIChallengeSelectionPanel");
    registry.Register<LevelButton>("LevelButton");
    // The underscore belongs to both the class and the name. This is an entry separate from
    // LevelButton, since a Register call covers exactly the type given as its template argument
    // and not the types related to it.
    registry.Register<LevelButton_TapChallenge>("LevelButton_TapChallenge");
    registry.Register<LevelStars>("LevelStars");
    // The level menus are entered with the hub, while the panels shown during a level are in
    // RegisterLevelScreens.
    registry.Register<UILevelMenu>("UILevelMenu");
    registry.Register<UITimeChallengeLevelMenu>("UITimeChallengeLevelMenu");
    registry.Register<UITapChallengeLevelMenu>("UITapChallengeLevelMenu");
    registry.Register<UIChallengeLevelMenu>("UIChallengeLevelMenu");
}

} // namespace

namespace {

/// The reward panels, the wheel, the charge popups and the coin flight with its pooled coins.
void RegisterRewardScreens(Engine::ComponentRegistry& registry) {
    registry.Register<UIGoldRewardPanel>("UIGoldRewardPanel");
    // No include above is named after this type or the next one; they come in through headers with
    // other names. An include is thus not spare merely because no registration here matches its
    // file name.
    registry.Register<UIOrvelQuestRewardPanel>("UIOrvelQuestRewardPanel");
    registry.Register<UIRewardPanelCaseAdd>("UIRewardPanelCaseAdd");
    registry.Register<UIGoldInstantPopup>("UIGoldInstantPopup");
    registry.Register<SpinningWheelPanel>("SpinningWheelPanel");
    registry.Register<UISplinePanel>("UISplinePanel");
    // The types from the charges folder are spread over three helpers: three here,
    // UIAdditionalAttemptPopup in RegisterChallengeScreens and UIChargesPanel in
    // RegisterIdleLevelScreens. The folder of a header does not tell which helper registers its
    // type.
    registry.Register<UINoChargesLeftPopup>("UINoChargesLeftPopup");
    registry.Register<UIChargesRewardPanel>("UIChargesRewardPanel");
    registry.Register<UIDoubleChargeLimited>("UIDoubleChargeLimited");
}

} // namespace

namespace {

/// The challenges' level information, the extra attempt of a failing challenge and the hard mode's unlock.
void RegisterChallengeScreens(Engine::ComponentRegistry& registry) {
    // The time and tap variants are two types with an entry each, so a change to one registration
    // leaves the other mode alone.
    registry.Register<UITimeChallengeInfoPanel>("UITimeChallengeInfoPanel");
    registry.Register<UITapChallengeInfoPanel>("UITapChallengeInfoPanel");
    registry.Register<UIAdditionalAttemptPopup>("UIAdditionalAttemptPopup");
    registry.Register<PayPerPlayPanel>("PayPerPlayPanel");
}

/// The panels over a level: the level panel and its hint companion, and the won scroll with its stars.
void RegisterLevelScreens(Engine::ComponentRegistry& registry) {
    registry.Register<UIOrvelGamePanel>("UIOrvelGamePanel");
    registry.Register<UIHintsPanel>("UIHintsPanel");
    registry.Register<UIGameOverPanel>("UIGameOverPanel");
    registry.Register<UIFoldView>("UIFoldView");
    // Parts such as the star controller and the single star take their own entries, just like the
    // panels; registering a panel does not bring its parts along.
    registry.Register<GameOverStarController>("GameOverStarController");
    registry.Register<UIFilledStar>("UIFilledStar");

    // The challenges' level panels and result scrolls.
    registry.Register<UIOrvelGameTapChallengePanel>("UIOrvelGameTapChallengePanel");
    registry.Register<UIOrvelGameTimeChallengePanel>("UIOrvelGameTimeChallengePanel");
    // The tap and time results have names of their own beside UIGameOverPanel, so the three remain
    // distinct entries and none replaces another.
    registry.Register<UIGameOverTapChallenge>("UIGameOverTapChallenge");
    registry.Register<UIGameOverTimeChallenge>("UIGameOverTimeChallenge");
}

/// The profile page and popup, the board skin editor with its preview, and the highscore list.
void RegisterProfileScreens(Engine::ComponentRegistry& registry) {
    registry.Register<UIPlayerProfile>("UIPlayerProfile");
    registry.Register<UIPlayerProfileStats>("UIPlayerProfileStats");
    registry.Register<UIAchievementsView>("UIAchievementsView");
    // Easily confused with UIAchievementsItem a few lines below. They are different types, and
    // swapping the two strings would still compile while tying each name to the wrong class.
    registry.Register<UIAchievementProfileItem>("UIAchievementProfileItem");
    registry.Register<UIPlayerProfilePanel>("UIPlayerProfilePanel");
    registry.Register<UIAchievementsTab>("UIAchievementsTab");
    registry.Register<UIAchievementsItem>("UIAchievementsItem");
    registry.Register<UIStatisticsTab>("UIStatisticsTab");
    registry.Register<UIStatisticItem>("UIStatisticItem");
    registry.Register<UIBoardPreview>("UIBoardPreview");
    registry.Register<UIPipePreview>("UIPipePreview");
    registry.Register<UIBoardEditor>("UIBoardEditor");
    registry.Register<UIBoardEditorTab>("UIBoardEditorTab");
    registry.Register<UISkinItemView>("UISkinItemView");
    registry.Register<UISkinItemFilterController>("UISkinItemFilterController");
    registry.Register<UIBoardFilterItem>("UIBoardFilterItem");
    // This is a component that happens to be called a registry; it has nothing to do with the
    // `registry` parameter that it is entered in.
    registry.Register<SkinsFilterRegistry>("SkinsFilterRegistry");
    registry.Register<SkinsFilterItem>("SkinsFilterItem");
    registry.Register<UIHighscorePanel>("UIHighscorePanel");
    // Not all names start with UI, so a name has to be copied from the class and not built from a
    // pattern.
    registry.Register<HighscoreItem>("HighscoreItem");
}

} // namespace

namespace {

/// The advert-paid widgets: the advert box with its ladder, the advert case, the advert-free timer and the
/// rewarded-video shop.
void RegisterAdvertScreens(Engine::ComponentRegistry& registry) {
    registry.Register<UIAdvertisingBox>("UIAdvertisingBox");
    registry.Register<UIAdvertisingPanel>("UIAdvertisingPanel");
    registry.Register<UIAdvertisingItem>("UIAdvertisingItem");
    // Distinct from UIRewardPanelCaseAdd, which RegisterRewardScreens enters.
    registry.Register<UICaseAdd>("UICaseAdd");
    registry.Register<UITimerNoAds>("UITimerNoAds");
    registry.Register<UIRvShopPanel>("UIRvShopPanel");
    registry.Register<UIRvShopItem>("UIRvShopItem");
    registry.Register<UITrackerItem>("UITrackerItem");
    // Entered here although its header lies in an idle folder. BuyUpgradeView, from the same
    // folder, is in RegisterIdleHubScreens.
    registry.Register<UIBaseUpgradeItem>("UIBaseUpgradeItem");
}

/// The premium tier's shop page with its categories.
void RegisterShopScreens(Engine::ComponentRegistry& registry) {
    // The hub's section panels are split over three helpers: the shop section here, the game
    // section in RegisterHubScreens and the profile section in RegisterIdleHubScreens.
    registry.Register<UIMainHubShopSectionPanel>("UIMainHubShopSectionPanel");
    registry.Register<UIShopPanel>("UIShopPanel");
    registry.Register<UIShopButtonView>("UIShopButtonView");
    registry.Register<UIShopCategoryItem>("UIShopCategoryItem");
    // The daily and calendar categories each have a category type and an item type, so either kind
    // needs two entries, next to the plain UIShopCategoryItem.
    registry.Register<UIShopDailyCategory>("UIShopDailyCategory");
    registry.Register<UIShopDailyCategoryItem>("UIShopDailyCategoryItem");
    registry.Register<UIShopCalendarCategory>("UIShopCalendarCategory");
    registry.Register<UIShopCalendarCategoryItem>("UIShopCalendarCategoryItem");
    registry.Register<UITimeBoostPanel>("UITimeBoostPanel");
}

/// The gift calendar, its day cells and the popup that announces it.
void RegisterCalendarScreens(Engine::ComponentRegistry& registry) {
    registry.Register<UICalendar>("UICalendar");
    registry.Register<UICalendarDayItem>("UICalendarDayItem");
    registry.Register<UICalendarUnlockedPopup>("UICalendarUnlockedPopup");
    // No screen opens these.
    registry.Register<UICalendarRewardPanel>("UICalendarRewardPanel");
    // Its header is in the rewards folder, yet it is entered with the calendar's types.
    // UIRewardsPopup, from the same folder, is in RegisterIdleLevelScreens.
    registry.Register<UIRewardItem>("UIRewardItem");
    registry.Register<SmallDayCounter>("SmallDayCounter");
}

} // namespace

namespace {

/// The hub's quests page with its views and progress marks, and the in-game notice panel with its card.
void RegisterQuestScreens(Engine::ComponentRegistry& registry) {
    registry.Register<UIQuestsPanel>("UIQuestsPanel");
    registry.Register<OrvelQuestViewComponent>("OrvelQuestViewComponent");
    registry.Register<UIProgressStepController>("UIProgressStepController");
    registry.Register<UINotificationPanel>("UINotificationPanel");
    registry.Register<QuestNotification>("QuestNotification");
    // This name and the next are spelled just as their classes are. Tidying the spelling in the
    // string alone would register the type under another name.
    registry.Register<TovuActiveTaskView>("TovuActiveTaskView");
    registry.Register<UOrvelaseQuestTaskView>("UOrvelaseQuestTaskView");
    registry.Register<UIQuestView>("UIQuestView");
}

} // namespace

namespace {

/// The avatar editor with its part editor, selection lists and outfits, and the avatar picture.
void RegisterAvatarScreens(Engine::ComponentRegistry& registry) {
    registry.Register<UIAvatarEditor>("UIAvatarEditor");
    registry.Register<AvatarEditorPanel>("AvatarEditorPanel");
    registry.Register<UIAvatarLook>("UIAvatarLook");
    // The selection box, filter, colour and outfit types are entered one by one, items as well as
    // the controllers, because a controller's entry does not cover its items.
    registry.Register<UISelectItem>("UISelectItem");
    registry.Register<UISelectBoxController>("UISelectBoxController");
    registry.Register<UIAvatarFilterItem>("UIAvatarFilterItem");
    registry.Register<UIAvatarItemFilterController>("UIAvatarItemFilterController");
    registry.Register<UIAvatarItemColor>("UIAvatarItemColor");
    registry.Register<UIAvatarColorController>("UIAvatarColorController");
    registry.Register<UIItemOutfit>("UIItemOutfit");
    registry.Register<UIAvatarOutfitListController>("UIAvatarOutfitListController");
}

} // namespace

namespace {

/// Hub widgets, popups and buttons that no screen opens.
void RegisterIdleHubScreens(Engine::ComponentRegistry& registry) {
    // Spelled with a small i, unlike UIMainHubButtonPanel on the next line. The string follows the
    // class letter for letter.
    registry.Register<UiMainHubButtonView>("UiMainHubButtonView");
    registry.Register<UIMainHubButtonPanel>("UIMainHubButtonPanel");
    registry.Register<UIPlayerInfoPanel>("UIPlayerInfoPanel");
    registry.Register<UIMainHubProfileSectionPanel>("UIMainHubProfileSectionPanel");
    registry.Register<UIIntroScreenPanel>("UIIntroScreenPanel");
    registry.Register<EnergyCounter>("EnergyCounter");
    registry.Register<UIEnergyInfoPanel>("UIEnergyInfoPanel");
    registry.Register<UICreditsPanel>("UICreditsPanel");
    // Credits types come with and without the UI prefix: UICreditsSection and CreditsSection are
    // two separate components, so both lines are needed.
    registry.Register<UICreditsSection>("UICreditsSection");
    registry.Register<UICreditsItem>("UICreditsItem");
    registry.Register<CreditsDefinition>("CreditsDefinition");
    registry.Register<CreditsSection>("CreditsSection");
    registry.Register<BuyUpgradeView>("BuyUpgradeView");
    // The one entry whose string differs from its template argument: the namespaces are left out.
    // Registered names are flat, so a class of the same short name in another namespace would need
    // a different string.
    registry.Register<Menu::BricktorMenu::BricktorStageButton>("BricktorStageButton");
}

/// In-level widgets, a victory card, a charges counter and a return-reward popup that no screen creates yet.
void RegisterIdleLevelScreens(Engine::ComponentRegistry& registry) {
    // These types come from the idle folders of four screen areas: level, gameover, charges and
    // rewards.
    registry.Register<UIPauseGamePanel>("UIPauseGamePanel");
    registry.Register<HeartsView>("HeartsView");
    registry.Register<GameHPBarView>("GameHPBarView");
    registry.Register<UIChallengeMode>("UIChallengeMode");
    registry.Register<UIVictoryMenu>("UIVictoryMenu");
    registry.Register<UIChargesPanel>("UIChargesPanel");
    registry.Register<UIRewardsPopup>("UIRewardsPopup");
}

} // namespace

// The entry point, to be run before a component of these screens is looked up by name. The helpers
// are in unnamed namespaces, which within one source file are all the same one, so other source
// files cannot call them: a helper that is not called from here registers nothing.
void RegisterScreensComponents(Engine::ComponentRegistry& registry) {
    registry.Register<ShowcasePanel>("ShowcasePanel");
    // The main hub, its pages and the level menus.
    RegisterHubScreens(registry);
    RegisterQuestScreens(registry);

    // Mirelda's panels: the tutorial dialog and shadow, the short praise, the level-start countdown.
    registry.Register<UITutorialDialog>("UITutorialDialog");
    registry.Register<UIShadowTutorialPanel>("UIShadowTutorialPanel");
    registry.Register<UIMireldaPortrait>("UIMireldaPortrait");
    registry.Register<UIMessageSmallerMirelda>("UIMessageSmallerMirelda");
    // The time challenge's types are found in four places: its level menu in RegisterHubScreens,
    // its info panel in RegisterChallengeScreens, its level panel and results in
    // RegisterLevelScreens, and its countdown here.
    registry.Register<UITimeChallengeCountdown>("UITimeChallengeCountdown");

    // Settings, loading and the menu's backdrop
    registry.Register<UISettingsPanel>("UISettingsPanel");
    registry.Register<UILoadingScreenPanel>("UILoadingScreenPanel");
    registry.Register<UINoConnectionPanel>("UINoConnectionPanel");
    registry.Register<UICurlingPagePanel>("UICurlingPagePanel");
    registry.Register<UIBackgroundPanel>("UIBackgroundPanel");
    registry.Register<UIMenuSnowPanel>("UIMenuSnowPanel");
    // Entered directly here, whereas the advert-free timer, UITimerNoAds, is in
    // RegisterAdvertScreens.
    registry.Register<UINoAdsPanelLow>("UINoAdsPanelLow");
    // The helpers only add entries and read nothing back, so none of them relies on another having
    // run first. A new helper has to be declared above this function and called from it.
    RegisterRewardScreens(registry);
    RegisterAdvertScreens(registry);
    RegisterShopScreens(registry);
    RegisterChallengeScreens(registry);
    RegisterLevelScreens(registry);
    RegisterAvatarScreens(registry);
    RegisterProfileScreens(registry);
    RegisterCalendarScreens(registry);
    RegisterIdleHubScreens(registry);
    RegisterIdleLevelScreens(registry);
}

} // namespace Orvel
