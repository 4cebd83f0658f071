/*
 * Runs the hub page that starts games and leads to the menus. Initialize rebuilds the click and
 * language listeners, sets the first visibility of the buttons and then decides whether to open
 * the no-ads offer. The no-ads click is handled here, while the other clicks go through Bind to a
 * public event. From then on OnUpdate sets the visibility of four buttons from the player action
 * gate, and for one of them also from the progress. Unbind drops the listeners on disabling and
 * destruction, and Initialize has to run again to restore them.
 */
#include "screens/hub/UIMainHubGameSectionPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/values/CompositeFormat.h"
#include "progression/time/GameClock.h"
#include "screens/adverts/UIAdvertisingBox.h"
#include "screens/common/ScreenTexts.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

bool GamePageMay(EPlayerActionType action) {
    return OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager().CanPerformAction(action);
}

void GamePageSetShown(const Engine::Handle<UIButton>& button, bool shown) {
    if (UIButton* live = button.Get()) {
        live->GetObject().SetActive(shown);
    }
}

// A button under an inactive parent counts as hidden even if it is active itself, and so does an
// absent one.
bool GamePageIsShown(const Engine::Handle<UIButton>& button) {
    const UIButton* live = button.Get();
    return live != nullptr && live->GetObject().IsActiveInHierarchy();
}

void GamePageLabel(const Engine::Handle<UIButton>& button, std::string_view key) {
    if (UIButton* live = button.Get()) {
        if (UILabel* label = live->Label()) {
            label->SetLocalizationKey(key);
        }
    }
}

} // namespace

void UIMainHubGameSectionPanel::DescribeFields(Engine::Fields& fields) {
    UICarouselMenuItem::DescribeFields(fields);
    fields.Optional("NoAdsButton", m_NoAdsButton);
    fields.Required("CustomGameButton", m_CustomGameButton);
    fields.Required("LevelsMenuButton", m_LevelsMenuButton);
    fields.Optional("ChallengeModeButton", m_ChallengeModeButton);
    fields.Required("HardModeButton", m_HardModeButton);
    fields.Required("SettingsButton", m_SettingsButton);
    fields.Required("CalendarButton", m_CalendarButton);
    fields.Optional("CalendarAwaitingRewardIcon", m_CalendarAwaitingRewardIcon);
    fields.Optional("AdvertisingBox", m_AdvertisingBox);
}

UIAdvertisingBox* UIMainHubGameSectionPanel::GetAdvertisingBox() const {
    return m_AdvertisingBox.Get();
}

void UIMainHubGameSectionPanel::OnCreate() {
    Initialize();
}

// Reaching the threshold exactly is enough: with a threshold of 10, a stored level of 9 gives
// false and 10 gives true. With no remote config, the value of a default-made RemoteConfig is
// used.
bool UIMainHubGameSectionPanel::HasProgressForOffers() {
    // Asked every frame: the key is made once.
    static const std::string key = Engine::FormatText(MaxLevelReachedKey, std::string("OrvelStandard"));
    const std::shared_ptr<RemoteConfig>& remote = AdsManager::Instance().GetRemoteConfig();
    const int threshold = remote != nullptr ? remote->MinStandardGameInterstitialProgress()
                                            : RemoteConfig().MinStandardGameInterstitialProgress();
    return ScreenTexts::LoadStoredInt(key) >= threshold;
}

// A remaining time of exactly zero already counts as waiting.
bool UIMainHubGameSectionPanel::IsCalendarRewardWaiting() {
    return OrvelApp::Instance().GetCalendarManager().GetTimeToNextReward().Ticks() <= 0;
}

void UIMainHubGameSectionPanel::Initialize() {
    Unbind();
    Bind(m_CustomGameButton, OnCustomGamePressed);
    Bind(m_LevelsMenuButton, OnCustomGameLevelsMenuPressed);
    Bind(m_ChallengeModeButton, OnChallengeModePressed);
    Bind(m_HardModeButton, OnHardModePressed);
    Bind(m_SettingsButton, OnSettingsPressed);
    Bind(m_CalendarButton, OnCalendarPressed);
    if (UIButton* noAds = m_NoAdsButton.Get()) {
        // Not done through Bind, because this click runs a method of the page instead of raising
        // an event. The entry goes into the same list, so Unbind covers it too.
        m_ClickListeners.push_back({m_NoAdsButton, noAds->OnClick.Connect(*this, [this] { HandleNoAdsPressed(); })});
    }
    if (LocalizationManager* localization = LocalizationManager::Instance()) {
        localization->OnLanguageChanged.AddListener(
            ZarnTools::Callback<>(this, &UIMainHubGameSectionPanel::UpdatePlayLabel));
        m_ListensToLanguage = true;
    }

    if (UIButton* hard = m_HardModeButton.Get()) {
        hard->Show();
    }
    const bool progressed = HasProgressForOffers();
    GamePageSetShown(m_CalendarButton, progressed);
    const bool rewardWaiting = IsCalendarRewardWaiting();
    if (Engine::Object* badge = m_CalendarAwaitingRewardIcon.Get()) {
        badge->SetActive(rewardWaiting);
    }
    const std::int64_t offersUsed = OrvelApp::Instance()
                                        .GetPlayerProfile()
                                        .PlayerStatistics.GetStatistic(EPlayerStatisticType::StarterPackUsed)
                                        .Value.ToInt64Saturated();
    // Until one starter pack is used, the button is shown here even without the progress. The
    // check below looks at this visible state; OnUpdate later sets the button by its own rule.
    GamePageSetShown(m_NoAdsButton, progressed || offersUsed < 1);

    // Both days are read before anything is saved, so the saves below can't affect the decisions
    // of this call. A stored value of zero or less counts as no earlier day.
    const int noAdsDay = ScreenTexts::LoadStoredInt(LastNoAdsDisplayDayKey);
    const int calendarDay = ScreenTexts::LoadStoredInt(LastCalendarDisplayDayKey);
    const int today = GameClock().UtcNow().Day();
    // A first visit merely notes the day: with 0 stored on the 14th, 14 is saved and no offer
    // opens. On the 15th the stored 14 differs, so 15 is saved and the offer is tried, provided
    // its button is shown.
    if (noAdsDay <= 0) {
        ScreenTexts::SaveStoredInt(LastNoAdsDisplayDayKey, today);
    }
    if (noAdsDay >= 1 && GamePageIsShown(m_NoAdsButton) && noAdsDay != today) {
        ScreenTexts::SaveStoredInt(LastNoAdsDisplayDayKey, today);
        HandleNoAdsPressed();
    } else if (GamePageIsShown(m_CalendarButton) && rewardWaiting && calendarDay != today) {
        ScreenTexts::SaveStoredInt(LastCalendarDisplayDayKey, today);
    }

    GamePageLabel(m_LevelsMenuButton, "mainhub_levels_menu_button");
    GamePageLabel(m_HardModeButton, "hard_mode_button");
    UpdatePlayLabel();
}

// The listener keeps a reference to the event, so the event has to live as long as the connection;
// the members passed by Initialize do. Button and id are stored together because Unbind needs
// both.
void UIMainHubGameSectionPanel::Bind(const Engine::Handle<UIButton>& button, ZarnTools::Event<>& event) {
    if (UIButton* live = button.Get()) {
        m_ClickListeners.push_back({button, live->OnClick.Connect(*this, [&event] { event.Invoke(); })});
    }
}

// A button that has gone is skipped, since its signal went with it. Clearing the list and the flag
// leaves a second call with nothing to do, as when OnDestroy follows OnDisable.
void UIMainHubGameSectionPanel::Unbind() {
    for (const ClickListener& listener : m_ClickListeners) {
        if (UIButton* live = listener.button.Get()) {
            live->OnClick.Disconnect(listener.id);
        }
    }
    m_ClickListeners.clear();
    if (m_ListensToLanguage) {
        if (LocalizationManager* localization = LocalizationManager::Instance()) {
            localization->OnLanguageChanged.RemoveListener(
                ZarnTools::Callback<>(this, &UIMainHubGameSectionPanel::UpdatePlayLabel));
        }
    }
    m_ListensToLanguage = false;
}

// Also the language listener: the numbered text is set raw, so it has to be built again for a new
// language. No record or no progress gives the plain play key, while progress 4 gives the numbered
// text with 5.
void UIMainHubGameSectionPanel::UpdatePlayLabel() {
    UIButton* play = m_CustomGameButton.Get();
    UILabel* label = play != nullptr ? play->Label() : nullptr;
    if (label == nullptr) {
        return;
    }
    const GameProgressData* standard = OrvelApp::Instance().GetGameProgressManager().GetGameProgressData(1);
    const int progress = standard != nullptr ? standard->Progress : 0;
    if (progress <= 0) {
        label->SetLocalizationKey("calendar_day_game_play_button");
    } else {
        label->SetRawText(ScreenTexts::LocalizedNumber("mainhub_play_game_button", progress + 1));
    }
}

// Shared by the button and the daily check in Initialize, so the gate can refuse both.
void UIMainHubGameSectionPanel::HandleNoAdsPressed() {
    if (!GamePageMay(EPlayerActionType::AdvertisingBoxes)) {
        return;
    }
    UIManager* manager = UIManager::Instance();
    if (UIPanel* offer = manager != nullptr ? manager->CreatePanel(PanelID::StarterPackLowPanel) : nullptr) {
        offer->Show();
    }
}

// Repeated on each update, so a gate that opens or closes takes effect without Initialize. The
// level menu, challenge and hard mode buttons are not touched here.
void UIMainHubGameSectionPanel::OnUpdate() {
    const bool progressed = HasProgressForOffers();
    GamePageSetShown(m_NoAdsButton, progressed && GamePageMay(EPlayerActionType::AdvertisingBoxes));
    GamePageSetShown(m_CalendarButton, GamePageMay(EPlayerActionType::Calendar));
    GamePageSetShown(m_CustomGameButton, GamePageMay(EPlayerActionType::CustomGame));
    GamePageSetShown(m_SettingsButton, GamePageMay(EPlayerActionType::SettingsMenu));
}

void UIMainHubGameSectionPanel::SetButtonsInteractable(bool interactable) {
    for (const auto* button : {&m_CustomGameButton, &m_ChallengeModeButton, &m_SettingsButton}) {
        if (UIButton* live = button->Get()) {
            live->SetInteractable(interactable);
        }
    }
}

void UIMainHubGameSectionPanel::SetButtonsTrigger(std::string_view trigger) {
    for (const auto* button : {&m_CustomGameButton, &m_ChallengeModeButton, &m_SettingsButton}) {
        if (UIButton* live = button->Get()) {
            if (Engine::Animator* animator = live->Animator()) {
                animator->SetTrigger(trigger);
            }
        }
    }
}

void UIMainHubGameSectionPanel::OnDisable() {
    Unbind();
}

void UIMainHubGameSectionPanel::OnDestroy() {
    Unbind();
}

} // namespace Orvel
