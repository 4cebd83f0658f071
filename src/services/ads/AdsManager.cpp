/*
 * Decides when rewarded videos, interstitials and the banner may appear, and passes the allowed
 * requests to an AdMediation. The remote configuration must be set before Initialize, which hooks
 * the mediation's reward events and the creation of panels. A rewarded video stores its caller's
 * callback until one of those events delivers the result, and a completed one can start or extend
 * an ad-free period. That period is kept in the save data and holds back interstitials and new
 * banners. The banner also follows the list of open panels.
 */
#include "services/ads/AdsManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "platform/clock/Clock.h"
#include "platform/log/Log.h"
#include "progression/records/StoredDocument.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AdsFrequencyManager.h"
#include "services/ads/PlaceholderAdMediation.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/config/ServiceSettings.h"
#include "services/core/ServiceLinks.h"
#include "services/country/CountriesIdentifier.h"
#include "services/remote/RemoteConfig.h"
#include "toolkit/core/Statics.h"
#include "toolkit/save/SaveManager.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {
namespace AdsLocalTime {

/// The device's local wall-clock reading now.
Engine::DateTime LocalNow() {
    // The offset is asked for the same instant that is converted, so the result is consistent
    // around a daylight saving change.
    const Platform::Clock& clock = ServicesClock();
    const std::int64_t utc = clock.UtcNowMicros();
    return Engine::DateTime::FromUnixMicroseconds(utc).ToLocal(
        Engine::TimeSpan::FromSeconds(static_cast<double>(clock.UtcOffsetSeconds(utc))));
}

Engine::DateTime UtcNow() {
    return Engine::DateTime::FromUnixMicroseconds(ServicesClock().UtcNowMicros());
}

/// A stored local moment; a text that is no date is set aside and reads as absent.
std::optional<Engine::DateTime> Load(std::string_view key) {
    auto& save = ZarnTools::SaveManager::Get();
    if (!save.IsKeyExist(key)) {
        return std::nullopt;
    }
    const std::string text = save.LoadString(key);
    if (auto moment = Engine::DateTime::TryParse(text)) {
        return moment;
    }
    // The unreadable text is handed over before its key is deleted; after that, later loads find
    // no key and return early.
    StoredDocument::SetAside(key, text);
    save.DeleteKey(key);
    return std::nullopt;
}

void Save(std::string_view key, Engine::DateTime moment) {
    ZarnTools::SaveManager::Get().SaveString(key, moment.ToString());
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text or
// an overflowing value gives 0.
int ParseLevel(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Panels that do not push the banner away: AddToOpenedPanels leaves them out of the list of open
// panels.
constexpr std::array<PanelID, 15> BLACKLISTED_PANELS{
    PanelID::ChallengeSelectionPanel,
    PanelID::DialogBox,
    PanelID::HintsPanel,
    PanelID::IntroScreen,
    PanelID::Invalid,
    PanelID::OrvelGamePanel,
    PanelID::OrvelGameTapChallengePanel,
    PanelID::OrvelGameTimeChallengePanel,
    PanelID::TapChallengeLevelMenu,
    PanelID::TimeChallengeCountdownPanel,
    PanelID::UINotificationPanel,
    PanelID::TutorialDialog,
    PanelID::VFXSplinePanel,
    PanelID::PlayerInfo,
    PanelID::BlackScreen,
};

constexpr int GAME_STATE = 3;
// Two of the eight entries are interstitials, so an even pick gives one in a quarter of cases.
// Repeated entries are the weights.
constexpr std::array<AdType, 8> RANDOM_AD_TYPES{AdType::Rv, AdType::Interstitial, AdType::Rv, AdType::Rv,
                                                AdType::Rv, AdType::Interstitial, AdType::Rv, AdType::Rv};

std::unique_ptr<AdsManager>& Slot() {
    static std::unique_ptr<AdsManager> instance;
    return instance;
}

// The event lives outside the manager, so listeners can subscribe before an instance exists and
// stay subscribed if only the instance is replaced.
ZarnTools::Event<>& StartEvent() {
    static ZarnTools::Event<> event;
    return event;
}

// Runs on a static reset. The manager goes first, then the listeners that would otherwise survive
// it.
void ResetState() {
    Slot().reset();
    StartEvent().RemoveAllListeners();
}

} // namespace AdsLocalTime

ZarnTools::Event<>& AdsManager::OnStartTimeNoAdsForced() {
    return AdsLocalTime::StartEvent();
}

AdsManager& AdsManager::Instance() {
    static const bool registered = (ZarnTools::RegisterStaticReset(&AdsLocalTime::ResetState), true);
    (void)registered;
    auto& slot = AdsLocalTime::Slot();
    if (!slot) {
        slot = std::make_unique<AdsManager>();
    }
    return *slot;
}

AdsManager::AdsManager() = default;

// The mediation is shared and may outlive this object, so its events must not keep callbacks into
// it.
AdsManager::~AdsManager() {
    UnInitialize();
    if (m_Mediation) {
        m_Mediation->OnRewardedVideoAdRewarded.RemoveListener(
            ZarnTools::Callback<std::string>(this, &AdsManager::OnRewardedAdCompleted));
        m_Mediation->OnRewardedVideoAdShowFailed.RemoveListener(
            ZarnTools::Callback<std::string>(this, &AdsManager::OnRewardedAdSkipped));
    }
}

// Call this before Initialize, which attaches the reward listeners to whichever mediation is held
// at that moment.
void AdsManager::SetMediation(std::shared_ptr<AdMediation> mediation) {
    m_Mediation = std::move(mediation);
}

// Fills in the placeholder when no mediation was supplied. Methods that may run before Initialize
// call it first, so that they have something to talk to.
void AdsManager::BindMediation() {
    if (!m_Mediation) {
        m_Mediation = std::make_shared<PlaceholderAdMediation>();
    }
}

void AdsManager::Initialize() {
    if (!m_RemoteConfig) {
        throw std::logic_error("AdsManager.Initialize needs the remote configuration to be set first");
    }
    BindMediation();
    m_Mediation->SetClientSideCallbacks(true);
    m_Mediation->ValidateIntegration();
    m_Mediation->Init(ServiceSettings::Current().advertAppKey);
    m_Mediation->OnRewardedVideoAdShowFailed.AddListener(
        ZarnTools::Callback<std::string>(this, &AdsManager::OnRewardedAdSkipped));
    m_Mediation->OnRewardedVideoAdRewarded.AddListener(
        ZarnTools::Callback<std::string>(this, &AdsManager::OnRewardedAdCompleted));
    // Starting the clock here makes the first interstitial wait its full delay from startup. This
    // timestamp is in UTC, unlike the ad-free period, which is stored in local time; the two must
    // not be compared with each other.
    m_LastInterstitialAdDateTime = AdsLocalTime::UtcNow();
    m_RemoteConfig->Initialize();
    LoadAdsData();
    if (UIManager* ui = UIManager::Instance()) {
        ui->OnPanelCreated.AddListener(ZarnTools::Callback<UIPanel&>(this, &AdsManager::AddToOpenedPanels));
        m_ListeningToPanels = true;
    }
}

// The flag is set only if a UIManager was there during Initialize, so repeated calls, including
// the one from the destructor, do nothing further.
void AdsManager::UnInitialize() {
    if (!m_ListeningToPanels) {
        return;
    }
    m_ListeningToPanels = false;
    if (UIManager* ui = UIManager::Existing()) {
        ui->OnPanelCreated.RemoveListener(ZarnTools::Callback<UIPanel&>(this, &AdsManager::AddToOpenedPanels));
    }
}

void AdsManager::SetDataPrivacy(bool isConsentGranted) {
    BindMediation();
    m_Mediation->SetConsent(isConsentGranted);
    // The three metadata flags carry the opposite of the consent: granted consent sends "false"
    // for each.
    const char* flag = isConsentGranted ? "false" : "true";
    m_Mediation->SetMetaData("do_not_sell", flag);
    m_Mediation->SetMetaData("is_child_directed", flag);
    m_Mediation->SetMetaData("is_deviceid_optout", flag);
}

// With no video ready, the callback gets Failed before this method returns. Otherwise the result
// comes later through OnRewardedAdCompleted or OnRewardedAdSkipped.
void AdsManager::ShowRewardedAd(AdResultCallback callback) {
    if (!CanShowRewardedAds()) {
        if (callback) {
            callback(AdResult::Failed);
        }
        return;
    }
    if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
        analytics->LogRewardedAdDisplayed(std::string(RewardedAdKey));
    }
    RegisterWatchedRewardedAd();
    // Stored before the video starts, because the mediation's events take the callback from this
    // member.
    m_StoredRewardedAdCallback = std::move(callback);
    m_Mediation->ShowRewardedVideo();
    // Makes the next ShowInterstitialAd call pass without an advert, so an interstitial does not
    // directly follow a video.
    m_InterstitialState = InterstitialState::RvWatched;
}

// Runs just before the video starts, so the count rises before the outcome is known. It also
// restarts the interstitial delay and saves the new total. Only totals listed in m_AdNumbersToLog
// are reported.
void AdsManager::RegisterWatchedRewardedAd() {
    ++m_RewardedAdsShowedNum;
    m_LastInterstitialAdDateTime = AdsLocalTime::UtcNow();
    UpdateAdsData();
    const bool logged =
        std::find(m_AdNumbersToLog.begin(), m_AdNumbersToLog.end(), m_RewardedAdsShowedNum) != m_AdNumbersToLog.end();
    if (logged) {
        if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
            analytics->LogRewardedAdWatchedNumber(std::to_string(m_RewardedAdsShowedNum));
        }
    }
}

void AdsManager::OnRewardedAdCompleted(const std::string& /*placement*/) {
    ClaimRewardedAdRewards();
}

void AdsManager::ClaimRewardedAdRewards() {
    if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
        analytics->LogRewardedAdWatched("default");
    }
    // The callback may start another video; it must not lose the one it stores.
    AdResultCallback callback = std::move(m_StoredRewardedAdCallback);
    // Moving from a callback does not promise to leave it empty, so it is cleared explicitly to
    // keep a later event from calling it again.
    m_StoredRewardedAdCallback = nullptr;
    if (callback) {
        callback(AdResult::Completed);
    }
    // A bonus text that is no time span grants nothing. GetNoAdsForcedStatus is true when no
    // ad-free period is running, so that branch starts one from now; otherwise the running one
    // grows. With 4 minutes left, a 10 minute bonus gives 14.
    if (const auto span = Engine::TimeSpan::TryParse(m_RemoteConfig->BonusTimeNoInterstitial())) {
        if (GetNoAdsForcedStatus()) {
            SetTimeNoAdsForced(*span);
        } else {
            AddingTimeNoAdsForced(*span);
        }
    }
}

// Takes the callback out in the same way as a completed video, but reports Skipped and grants no
// ad-free time.
void AdsManager::OnRewardedAdSkipped(const std::string& /*error*/) {
    AdResultCallback callback = std::move(m_StoredRewardedAdCallback);
    m_StoredRewardedAdCallback = nullptr;
    if (callback) {
        callback(AdResult::Skipped);
    }
}

void AdsManager::UpdateAdsData() const {
    ZarnTools::SaveManager::Get().SaveString(WatchedAdsDataKey,
                                             nlohmann::json{{"adscount", m_RewardedAdsShowedNum}}.dump());
}

void AdsManager::LoadAdsData() {
    // With nothing stored yet, the counter keeps its current value.
    if (ZarnTools::SaveManager::Get().LoadString(WatchedAdsDataKey).empty()) {
        Log::Error("Couldn't load Watched ads data");
        return;
    }
    const auto count = StoredDocument::Load<int>(WatchedAdsDataKey, [](std::string_view text) -> std::optional<int> {
        const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_object()) {
            return std::nullopt;
        }
        // An object without the count reads as 0, whereas a count that is negative, not an integer
        // or too large for an int is rejected as unreadable. Both leave the counter at 0.
        if (!document.contains("adscount")) {
            return 0;
        }
        const nlohmann::json& value = document["adscount"];
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
            value.get<std::int64_t>() > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return value.get<int>();
    });
    m_RewardedAdsShowedNum = count.value_or(0);
}

// The first call in any state other than ShowInterstitial only moves to that state. Later calls
// pass through the gates in turn: no ad-free period, an advert ready, the delay or level rule, and
// the player's progress.
void AdsManager::ShowInterstitialAd(bool skipLastDisplayCheck) {
    if (m_InterstitialState != InterstitialState::ShowInterstitial) {
        m_InterstitialState = InterstitialState::ShowInterstitial;
        return;
    }
    if (!GetNoAdsForcedStatus() || !m_Mediation || !m_Mediation->IsInterstitialReady()) {
        return;
    }
    if (!PerformInterstitialLastDisplayCheck(skipLastDisplayCheck) || !IsLevelProgressConditionMet()) {
        return;
    }
    const std::vector<int> delays = WaitForInterstitialPolicy();
    // Moves on to the wait that will apply before the following interstitial and wraps at the end:
    // with three delays the index runs 0, 1, 2, 0. An empty list resets it.
    m_WaitForInterstitialPolicyIndex =
        delays.empty() ? 0 : (m_WaitForInterstitialPolicyIndex + 1) % static_cast<int>(delays.size());
    if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
        analytics->LogRewardedAdDisplayed(std::string(InterstitialAdKey));
    }
    m_Mediation->ShowInterstitial();
    m_LastInterstitialAdDateTime = AdsLocalTime::UtcNow();
}

// Either the level rule or the caller's flag is enough to skip the time check. Otherwise elapsed
// time is cut to whole minutes, so 2 minutes 59 seconds satisfies a delay of 2 but not of 3.
bool AdsManager::PerformInterstitialLastDisplayCheck(bool skipLastDisplayCheck) const {
    if (CanShowInterstitialByCountryTier() || skipLastDisplayCheck) {
        return true;
    }
    const double minutes = (AdsLocalTime::UtcNow() - m_LastInterstitialAdDateTime).TotalMinutes();
    return static_cast<std::int64_t>(minutes) >= NextInterstitialDelay();
}

bool AdsManager::CanShowInterstitialByCountryTier() const {
    const ServiceLinks& links = ServiceLinks::Get();
    // Without a current level there is nothing to count, and the rule passes.
    const std::optional<int> level = links.currentLevel ? links.currentLevel() : std::nullopt;
    if (!level) {
        return true;
    }
    const ETierType tier = links.countries != nullptr ? links.countries->Type() : static_cast<ETierType>(0);
    int frequency = 0;
    switch (tier) {
    case ETierType::Premium:
        frequency = m_RemoteConfig->PremiumTierAdsFrequency();
        break;
    case ETierType::Medium:
        frequency = m_RemoteConfig->MediumTierAdsFrequency();
        break;
    default:
        frequency = m_RemoteConfig->LowTierAdsFrequency();
        break;
    }
    // A frequency of 0 turns the rule off and must be tested first, since it would otherwise be a
    // division by zero. With a frequency of 3, level 6 passes and level 7 does not.
    return frequency != 0 && *level % frequency == 0;
}

bool AdsManager::IsLevelProgressConditionMet() const {
    const std::string key = "max_level_reached_OrvelStandard";
    // A record that cannot be read as a number counts as level 0, which passes only if the
    // configured minimum is 0 or lower.
    const int reached = AdsLocalTime::ParseLevel(ZarnTools::SaveManager::Get().LoadString(key));
    return reached >= m_RemoteConfig->MinStandardGameInterstitialProgress();
}

std::vector<int> AdsManager::WaitForInterstitialPolicy() const {
    CountriesIdentifier* countries = ServiceLinks::Get().countries;
    if (countries != nullptr && countries->GetCountryData() == nullptr) {
        countries->Load();
    }
    const CountryData* row = countries != nullptr ? countries->GetCountryData() : nullptr;
    // Without country data the tier is 0, which lies outside the table's range of 1 to 3, so the
    // list comes back empty and NextInterstitialDelay uses its fallback.
    return AdsFrequencyManager::Instance()
        .GetAdsFrequencyByTier(row != nullptr ? row->Tier : 0)
        .value_or(std::vector<int>{});
}

int AdsManager::NextInterstitialDelay() const {
    const std::vector<int> delays = WaitForInterstitialPolicy();
    if (delays.empty()) {
        return FALLBACK_INTERSTITIAL_DELAY_MINUTES;
    }
    const auto index = static_cast<std::size_t>(m_WaitForInterstitialPolicyIndex);
    // The index was computed against an earlier list. If the list has since become shorter, the
    // last delay is used.
    return index < delays.size() ? delays[index] : delays.back();
}

void AdsManager::LoadRewardedAd() {
    BindMediation();
    if (!m_Mediation->IsRewardedVideoAvailable()) {
        m_Mediation->LoadRewardedVideo();
    }
}

void AdsManager::LoadWelcomeInterstitial() {
    BindMediation();
    if (!m_Mediation->IsInterstitialReady()) {
        m_Mediation->LoadInterstitial();
    }
}

// Only the placeholder can tell what it shows; any other mediation, or none, gives an empty
// string.
std::string AdsManager::ShownAdvertKind() const {
    const auto* placeholder = dynamic_cast<const PlaceholderAdMediation*>(m_Mediation.get());
    return placeholder != nullptr ? placeholder->ShownAdvert().value_or("") : std::string();
}

bool AdsManager::CanShowRewardedAds() const {
    return m_Mediation && m_Mediation->IsRewardedVideoAvailable();
}

bool AdsManager::CanShowWelcomeInterstitialAd() const {
    return m_Mediation && m_Mediation->IsInterstitialReady();
}

AdType AdsManager::GetRandomAdType() const {
    if (!CanShowWelcomeInterstitialAd()) {
        return AdType::Rv;
    }
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // Without a running engine the pick is entry 0, a rewarded video.
    const int pick =
        runtime != nullptr ? runtime->GetRandom().Range(0, static_cast<int>(AdsLocalTime::RANDOM_AD_TYPES.size())) : 0;
    return AdsLocalTime::RANDOM_AD_TYPES[static_cast<std::size_t>(pick)];
}

// Does nothing during an ad-free period or when the banner is already up, so the visibility event
// is raised only on a real change. The flag is set before the event, so listeners that query the
// manager see the new state.
void AdsManager::ShowBannerAd() {
    if (!GetNoAdsForcedStatus() || m_IsBannerAdVisible) {
        return;
    }
    BindMediation();
    m_Mediation->LoadBanner(BannerPosition::Top);
    m_Mediation->DisplayBanner();
    m_IsBannerAdVisible = true;
    OnAdsBannerVisibilityChanged.Invoke(true);
}

void AdsManager::HideBannerAd() {
    if (!m_IsBannerAdVisible) {
        return;
    }
    m_Mediation->HideBanner();
    m_IsBannerAdVisible = false;
    OnAdsBannerVisibilityChanged.Invoke(false);
}

void AdsManager::SetApplicationPaused(bool paused) {
    if (m_Mediation) {
        m_Mediation->OnApplicationPause(paused);
    }
}

// Ends any ad-free period by removing both of its stored moments; the count of watched videos
// stays.
void AdsManager::ClearSavedData() {
    auto& save = ZarnTools::SaveManager::Get();
    save.DeleteKey(NoAdsStatusDateTime);
    save.DeleteKey(NoAdsActiveStatusDateTime);
}

// True means that no ad-free period is running and adverts may be shown: no end is stored, or it
// has been reached. With an end at 15:00 it is false at 14:50 and true from 15:00 on.
bool AdsManager::GetNoAdsForcedStatus() {
    const auto end = AdsLocalTime::Load(NoAdsStatusDateTime);
    return !end || *end <= AdsLocalTime::LocalNow();
}

// Replaces any stored period with one that starts now. Both moments are saved before the event, so
// listeners can read the new period.
void AdsManager::SetTimeNoAdsForced(Engine::TimeSpan addingTimeNoAds) {
    const Engine::DateTime now = AdsLocalTime::LocalNow();
    AdsLocalTime::Save(NoAdsStatusDateTime, now + addingTimeNoAds);
    AdsLocalTime::Save(NoAdsActiveStatusDateTime, now);
    OnStartTimeNoAdsForced().Invoke();
}

// Extends from the stored end, not from now, so remaining time is kept. With no stored end it
// changes nothing and raises no event.
void AdsManager::AddingTimeNoAdsForced(Engine::TimeSpan addingTimeNoAds) {
    const auto end = AdsLocalTime::Load(NoAdsStatusDateTime);
    if (!end) {
        return;
    }
    AdsLocalTime::Save(NoAdsStatusDateTime, *end + addingTimeNoAds);
    if (GetNoAdsForcedStatus()) {
        AdsLocalTime::Save(NoAdsActiveStatusDateTime, AdsLocalTime::LocalNow());
    }
    OnStartTimeNoAdsForced().Invoke();
}

bool AdsManager::IsBlacklisted(PanelID id) {
    const auto& list = AdsLocalTime::BLACKLISTED_PANELS;
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The banner is re-evaluated even for a panel that is not recorded, since the application state
// may have changed in the meantime.
void AdsManager::AddToOpenedPanels(UIPanel& panel) {
    if (!IsBlacklisted(panel.GetPanelID())) {
        m_OpenedPanels.push_back(panel.GetPanelID());
        panel.OnPanelClose.AddListener(ZarnTools::Callback<PanelID>(this, &AdsManager::RemoveFromOpenedPanels));
    }
    SetBannerVisibility();
}

void AdsManager::RemoveFromOpenedPanels(PanelID id) {
    if (const auto it = std::find(m_OpenedPanels.begin(), m_OpenedPanels.end(), id); it != m_OpenedPanels.end()) {
        // Removes a single entry, so if two panels with the same ID are open, the other still
        // keeps the banner away.
        m_OpenedPanels.erase(it);
    }
    SetBannerVisibility();
}

void AdsManager::SetBannerVisibility() {
    if (m_OpenedPanels.empty()) {
        const ServiceLinks& links = ServiceLinks::Get();
        // Without a linked application state the value is -1, which never equals GAME_STATE, so
        // the banner is hidden.
        const int state = links.applicationState ? links.applicationState() : -1;
        if (state == AdsLocalTime::GAME_STATE) {
            ShowBannerAd();
        } else {
            HideBannerAd();
        }
    } else if (m_IsBannerAdVisible) {
        HideBannerAd();
    }
}

} // namespace Orvel
