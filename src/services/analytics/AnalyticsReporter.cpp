/*
 * Turns game happenings into analytics event names and hands them to two services. The named
 * operations fill a key template through FormatEventKey and end in SendSimple, which checks
 * Recording first; level and return-reward events use the parameter route, which reaches the
 * analytics service alone. Balance reports go through ReportMilestones, which compares a list
 * built by Initialize with a mark kept in the preference store, so Initialize has to run before
 * them. Minutes are tracked in a member, and taps are matched by exact count.
 */
#include "services/analytics/AnalyticsReporter.h"

#include <array>
#include <cmath>

#include "platform/analytics/Analytics.h"
#include "platform/log/Log.h"
#include "platform/store/PreferenceStore.h"
#include "services/core/ServiceLinks.h"
#include "services/country/CountriesIdentifier.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace AnalyticsTables {

// Powers of ten that serve as balance milestones: exponents 3, 4 and 5, then every third one from
// 6 to 93. Both ranges include their end, which the second reaches exactly because 6 + 29 * 3 =
// 93.
constexpr unsigned FIRST_SMALL_EXPONENT = 3;
constexpr unsigned LAST_SMALL_EXPONENT = 5;
constexpr unsigned FIRST_LARGE_EXPONENT = 6;
constexpr unsigned LAST_LARGE_EXPONENT = 93;
constexpr unsigned LARGE_EXPONENT_STEP = 3;

constexpr std::array<int, 13> MINUTE_MILESTONES{5, 10, 15, 30, 60, 120, 180, 240, 300, 360, 720, 1440, 2880};
constexpr std::array<int, 8> TAP_MILESTONES{1, 5, 10, 25, 50, 100, 1000, 5000};
constexpr int TAP_MILESTONE_STEP = 10000;

struct TutorialStep {
    int achievement;
    int step;
};
/// `EAchivement` values and the tutorial step that each one reports.
constexpr std::array<TutorialStep, 8> TUTORIAL_STEPS{
    {{2, 1}, {14, 2}, {11, 3}, {18, 4}, {17, 5}, {16, 6}, {12, 7}, {13, 8}}};
// These two have events of their own and are absent from the table above, so
// HandleAchievementComplete tests them before searching it.
constexpr int FIRST_ENTERANCE = 10;
constexpr int TUTORIAL_COMPLETED = 4;

} // namespace AnalyticsTables

// Parameter n fills the first marker {n}, and the index moves on even if the key lacks that
// marker. "avatar_part_buy_{0}_{1}" with "Hair" and "12" gives "avatar_part_buy_Hair_12". A
// parameter without a marker is dropped, and a marker without a parameter stays in the text.
std::string FormatEventKey(std::string_view key, std::initializer_list<std::string_view> parameters) {
    std::string out(key);
    int index = 0;
    for (std::string_view parameter : parameters) {
        const std::string marker = "{" + std::to_string(index++) + "}";
        if (const auto at = out.find(marker); at != std::string::npos) {
            out.replace(at, marker.size(), parameter);
        }
    }
    return out;
}

AnalyticsReporter::AnalyticsReporter(Platform::AnalyticsService* service, Platform::EngineAnalytics* engine)
    : m_Service(service), m_Engine(engine) {
}

AnalyticsReporter::~AnalyticsReporter() {
    UnInitialize();
}

// The links are asked on each call, so a service that is linked after construction is still found.
// The result may be null, and the callers test for that.
Platform::AnalyticsService* AnalyticsReporter::Service() const {
    return m_Service != nullptr ? m_Service : ServiceLinks::Get().analyticsService;
}

Platform::EngineAnalytics* AnalyticsReporter::EngineService() const {
    return m_Engine != nullptr ? m_Engine : ServiceLinks::Get().engineAnalytics;
}

// One recording side is enough. The two flags have opposite senses, hence the negation for the
// engine. With neither service present the result is false.
bool AnalyticsReporter::Recording() const {
    const Platform::AnalyticsService* service = Service();
    const Platform::EngineAnalytics* engine = EngineService();
    return (service != nullptr && service->IsCollectionEnabled()) ||
           (engine != nullptr && !engine->IsUserTrackingLimited());
}

// A repeated call rebuilds the milestones from empty and adds no second listener, but it sends the
// opening event again.
void AnalyticsReporter::Initialize() {
    currencyEarnedMilestones.clear();
    for (unsigned e = AnalyticsTables::FIRST_SMALL_EXPONENT; e <= AnalyticsTables::LAST_SMALL_EXPONENT; ++e) {
        currencyEarnedMilestones.push_back(Engine::BigInt::Pow10(e));
    }
    for (unsigned e = AnalyticsTables::FIRST_LARGE_EXPONENT; e <= AnalyticsTables::LAST_LARGE_EXPONENT;
         e += AnalyticsTables::LARGE_EXPONENT_STEP) {
        currencyEarnedMilestones.push_back(Engine::BigInt::Pow10(e));
    }
    if (CountriesIdentifier* countries = ServiceLinks::Get().countries; countries != nullptr && !m_ListeningToCountry) {
        countries->OnCountryLoaded.AddListener(
            ZarnTools::Callback<const CountryData*>(this, &AnalyticsReporter::HandleCountryLoaded));
        m_ListeningToCountry = true;
    }
    LogSimpleEvent(Keys::INITIALIZED);
}

// Returns at once unless a listener was added, which covers the destructor's call after an
// explicit one.
void AnalyticsReporter::UnInitialize() {
    if (!m_ListeningToCountry) {
        return;
    }
    m_ListeningToCountry = false;
    // The country service may have been unlinked since, and then there is nothing to remove from.
    // The callback must name the same object and method as the one added in Initialize.
    if (CountriesIdentifier* countries = ServiceLinks::Get().countries) {
        countries->OnCountryLoaded.RemoveListener(
            ZarnTools::Callback<const CountryData*>(this, &AnalyticsReporter::HandleCountryLoaded));
    }
}

// The check comes before the log line, which would otherwise name events that were not recorded.
// Either pointer can still be null after it, because one recording side is enough to pass, so each
// is tested again.
void AnalyticsReporter::SendSimple(const std::string& name) {
    if (!Recording()) {
        return;
    }
    Log::Info("Logged simple event {0}", name);
    if (Platform::AnalyticsService* service = Service()) {
        service->LogEvent(name);
    }
    if (Platform::EngineAnalytics* engine = EngineService()) {
        engine->CustomEvent(name);
    }
}

void AnalyticsReporter::LogSimpleEvent(std::string_view key) {
    SendSimple(std::string(key));
}

void AnalyticsReporter::LogParametrizedEvent_Simple(std::string_view key, std::string_view parameter) {
    SendSimple(FormatEventKey(key, {parameter}));
}

// Has its own gate in place of Recording, because parameters go to the analytics service alone: an
// engine that records does not open this route.
void AnalyticsReporter::LogParametrizedEvent_Complex(std::string_view key,
                                                     const std::vector<Platform::AnalyticsValue>& parameters) {
    Platform::AnalyticsService* service = Service();
    if (service == nullptr || !service->IsCollectionEnabled()) {
        return;
    }
    Log::Info("Logged complex event {0}", key);
    service->LogEvent(key, parameters);
}

void AnalyticsReporter::LogApplicationStateEntered(std::string_view stateName) {
    LogParametrizedEvent_Simple(Keys::APPLICATION_STATE_ENTERED, stateName);
}

void AnalyticsReporter::LogMenuStateEntered(std::string_view stateName) {
    LogParametrizedEvent_Simple(Keys::MENU_STATE_ENTERED, stateName);
}

void AnalyticsReporter::LogTutorialStarted() {
    LogSimpleEvent(Keys::TUTORIAL_START);
}

void AnalyticsReporter::LogTutorialFinished() {
    LogSimpleEvent(Keys::TUTORIAL_FINISHED);
}

void AnalyticsReporter::LogTutorialProgress(int step) {
    LogParametrizedEvent_Simple(Keys::TUTORIAL_PROGRESS, std::to_string(step));
}

// Sends two events: a flat name with mode and level in it, and the bare key with both as
// parameters. For "level_start", "Level" and 7 the first is "level_start_mode_Level_level_7"; the
// second is sent only while the analytics service collects.
void AnalyticsReporter::LogLevelEvent(std::string_view key, std::string_view mode, int level) {
    SendSimple(FormatEventKey(Keys::LEVEL_MODE_FORMAT, {key, mode, std::to_string(level)}));
    LogParametrizedEvent_Complex(key, {{std::string(PARAMETER_CONTENT_TYPE), std::string(mode)},
                                       {std::string(PARAMETER_LEVEL), std::int64_t{level}}});
}

void AnalyticsReporter::LogLevelStart(std::string_view mode, int level) {
    LogLevelEvent(Keys::LEVEL_START, mode, level);
}

void AnalyticsReporter::LogLevelEnd(std::string_view mode, int level) {
    LogLevelEvent(Keys::LEVEL_END, mode, level);
}

// The amount goes as text because a BigInt can exceed the 64-bit integer used for levels. No flat
// event is sent beside it, so the engine's analytics gets none.
void AnalyticsReporter::LogReturnReward(std::string_view key, const Engine::BigInt& amount) {
    LogParametrizedEvent_Complex(key, {{std::string(PARAMETER_ITEM_NAME), std::string("Gold")},
                                       {std::string(PARAMETER_VALUE), amount.ToString()}});
}

void AnalyticsReporter::LogPlayerCollectedReturnReward(const Engine::BigInt& amount) {
    LogReturnReward(Keys::PLAYER_COLLECTED_RETURN_REWARD, amount);
}

void AnalyticsReporter::LogPlayerDoubledReturnReward(const Engine::BigInt& amount) {
    LogReturnReward(Keys::PLAYER_DOUBLED_RETURN_REWARD, amount);
}

// Sends an event for each milestone that the balance has reached and the stored mark has not. With
// 1,000 stored and a balance of 250,000, it sends 10,000 and 100,000 and stores the latter. A
// falling balance does not lower the mark, so climbing back sends nothing again.
void AnalyticsReporter::ReportMilestones(std::string_view prefsKey, std::string_view eventKey,
                                         const Engine::BigInt& balance) {
    // Leaving here keeps the mark unchanged, so milestones reached meanwhile are sent by the first
    // report after recording resumes, if the balance still reaches them.
    if (!Recording()) {
        return;
    }
    Platform::PreferenceStore* store = ZarnTools::SaveManager::Get().GetStore();
    const std::string stored = store != nullptr ? store->GetString(prefsKey).value_or("") : std::string();
    // A missing, blank or unreadable mark counts as a default BigInt. With no store, nothing is
    // remembered between calls.
    const bool blank = stored.find_first_not_of(" \t\r\n") == std::string::npos;
    Engine::BigInt reported = blank ? Engine::BigInt() : Engine::BigInt::TryParse(stored).value_or(Engine::BigInt());
    for (const Engine::BigInt& milestone : currencyEarnedMilestones) {
        // Raising the mark inside the loop relies on the ascending list: in descending order the
        // largest milestone reached would hide the smaller ones.
        if (balance >= milestone && reported < milestone) {
            reported = milestone;
            LogParametrizedEvent_Simple(eventKey, milestone.ToString());
        }
    }
    if (store != nullptr) {
        store->SetString(prefsKey, reported.ToString());
    }
}

void AnalyticsReporter::LogEarnedGold(const Engine::BigInt& balance) {
    ReportMilestones(GOLD_EARNED_MILESTONE_PREFS, Keys::EARNED_GOLD_PARAM, balance);
}

void AnalyticsReporter::LogSpentGold(int amount) {
    LogParametrizedEvent_Simple(Keys::GOLD_SPEND_PARAM, std::to_string(amount));
}

void AnalyticsReporter::LogResetCurrency(const Engine::BigInt& balance) {
    ReportMilestones(RESET_CURRENCY_MILESTONE_PREFS, Keys::EARNED_RESET_CURRENCY, balance);
}

void AnalyticsReporter::LogEarnedCrystal(const Engine::BigInt& balance) {
    ReportMilestones(CRYSTAL_MILESTONE_PREFS, Keys::EARNED_CRYSTAL, balance);
}

// Several milestones can be passed between two reports: going from 4 to 31 minutes sends 5, 10, 15
// and 30.
void AnalyticsReporter::LogMinutesPlayed(double minutes) {
    // A milestone counts as reached by the first report at or after it; each one is sent once per run.
    if (minutes <= lastReportedMinutesPlayed) {
        return;
    }
    for (const int milestone : AnalyticsTables::MINUTE_MILESTONES) {
        if (lastReportedMinutesPlayed < milestone && minutes >= milestone) {
            LogParametrizedEvent_Simple(Keys::PLAYTIME_MINUTES, std::to_string(milestone));
        }
    }
    // Stored after the loop, which compares with the previous value. It advances even while
    // nothing records, so this object does not send milestones passed then.
    lastReportedMinutesPlayed = minutes;
}

void AnalyticsReporter::LogRewardedAdPanelEntered(std::string_view panel) {
    LogParametrizedEvent_Simple(Keys::REWARDED_AD_PANEL_ENTERED, panel);
}

void AnalyticsReporter::LogRewardedAdRequested(std::string_view placement) {
    LogParametrizedEvent_Simple(Keys::REWARDED_AD_REQUESTED, placement);
}

void AnalyticsReporter::LogRewardedAdDisplayed(std::string_view placement) {
    LogParametrizedEvent_Simple(Keys::REWARDED_AD_DISPLAYED, placement);
}

void AnalyticsReporter::LogRewardedAdWatchedNumber(std::string_view count) {
    LogParametrizedEvent_Simple(Keys::REWARDED_AD_WATCHED_NO, count);
}

void AnalyticsReporter::LogRewardedAdWatched(std::string_view placement) {
    LogParametrizedEvent_Simple(Keys::REWARDED_AD_WATCHED, placement);
}

void AnalyticsReporter::LogDoubledRewardAdWatched(std::string_view /*panel*/) {
    LogSimpleEvent(Keys::REWARDED_AD_WATCHED_ON_DOUBLE_REWARD_CLICKED);
}

void AnalyticsReporter::LogConsentShown() {
    LogSimpleEvent(Keys::CONSENT_SHOWN);
}

void AnalyticsReporter::LogConsentAccepted() {
    LogSimpleEvent(Keys::CONSENT_ACCEPTED);
}

void AnalyticsReporter::LogConsentChanged(std::string_view /*switchName*/) {
    LogSimpleEvent(Keys::CONSENT_CHANGED);
}

void AnalyticsReporter::LogConsentSkipped() {
    LogSimpleEvent(Keys::CONSENT_SKIPPED);
}

void AnalyticsReporter::LogPlayerReturn(std::string_view count) {
    LogParametrizedEvent_Simple(Keys::PLAYER_RETURN, count);
}

void AnalyticsReporter::LogHintUsed() {
    LogSimpleEvent(Keys::HINT_USED);
}

void AnalyticsReporter::LogSkipUsed() {
    LogSimpleEvent(Keys::SKIP_USED);
}

void AnalyticsReporter::LogCalendarShow(int day) {
    LogParametrizedEvent_Simple(Keys::CALENDAR_SHOW_PARAM, std::to_string(day));
}

void AnalyticsReporter::LogCalendarClaim(int day) {
    LogParametrizedEvent_Simple(Keys::CALENDAR_CLAIM_PARAM, std::to_string(day));
}

void AnalyticsReporter::LogCalendarClose(int day) {
    LogParametrizedEvent_Simple(Keys::CALENDAR_CLOSE_PARAM, std::to_string(day));
}

void AnalyticsReporter::LogCalendarClaimRv(int day) {
    LogParametrizedEvent_Simple(Keys::CALENDAR_CLAIM_RV_PARAM, std::to_string(day));
}

void AnalyticsReporter::LogLowStarterPackBuyAttempt() {
    LogSimpleEvent(Keys::STARTER_PACK_LOW_BUY_ATTEMPT);
}

void AnalyticsReporter::LogStarterPackLater() {
    LogSimpleEvent(Keys::STARTER_PACK_LATER);
}

void AnalyticsReporter::HandleQuestFinished(const std::string* questId) {
    if (questId != nullptr) {
        LogParametrizedEvent_Simple(Keys::QUEST_COMPLETE, *questId);
    }
}

void AnalyticsReporter::HandleQuestRewardClaimed(const std::string* questId) {
    if (questId != nullptr) {
        LogParametrizedEvent_Simple(Keys::QUEST_REWARD_CLAIMED, *questId);
    }
}

void AnalyticsReporter::LogAvatarPartBuy(std::string_view part, int itemId) {
    SendSimple(FormatEventKey(Keys::AVATAR_PART_BUY, {part, std::to_string(itemId)}));
}

// Reuses the watched-ad key with a fixed text, giving "rewarded_ad_watched_avatarPart", so it
// appears beside the placements sent by LogRewardedAdWatched.
void AnalyticsReporter::LogAvatarPartRVClaim() {
    LogParametrizedEvent_Simple(Keys::REWARDED_AD_WATCHED, "avatarPart");
}

void AnalyticsReporter::HandleCountryLoaded(const CountryData* /*country*/) {
    LogSimpleEvent(COUNTRY_LOADED);
}

void AnalyticsReporter::LogNetworkDisconnected() {
    LogSimpleEvent(NETWORK_STATE_DISCONNECTED);
}

void AnalyticsReporter::LogRvShopAdWatched(int itemId) {
    LogParametrizedEvent_Simple(Keys::REWARDED_AD_WATCHED_SHOP, std::to_string(itemId));
}

void AnalyticsReporter::LogHardModePanelOpened() {
    LogSimpleEvent(Keys::HARD_MODE_PANEL_OPENED);
}

void AnalyticsReporter::LogHardModeBoughtForGold() {
    LogSimpleEvent(Keys::HARD_MODE_BOUGHT_FOR_GOLD);
}

void AnalyticsReporter::LogSkinsAdWatched(int skinId) {
    LogParametrizedEvent_Simple(Keys::SKINS_AD_WATCHED, std::to_string(skinId));
}

void AnalyticsReporter::LogSkinsBought(int skinId) {
    LogParametrizedEvent_Simple(Keys::SKIN_BOUGHT, std::to_string(skinId));
}

void AnalyticsReporter::LogSkinApplied(int skinId) {
    LogParametrizedEvent_Simple(Keys::SKIN_APPLIED, std::to_string(skinId));
}

// Zero is excluded first because 0 % 10000 is also 0. Counts of 25 and 20,000 are sent, from the
// table and as a multiple; 15,000 is neither. No state is kept: a jump from 99 to 101 sends
// nothing for 100.
void AnalyticsReporter::LogTapPerformed(const Engine::BigInt& count) {
    bool milestone = !count.IsZero() && count % Engine::BigInt(AnalyticsTables::TAP_MILESTONE_STEP) == 0;
    for (const int tap : AnalyticsTables::TAP_MILESTONES) {
        milestone = milestone || count == Engine::BigInt(tap);
    }
    if (milestone) {
        LogParametrizedEvent_Simple(Keys::TAP_PERFORMED, count.ToString());
    }
}

void AnalyticsReporter::LogPowerupUsed(std::string_view powerup) {
    LogParametrizedEvent_Simple(Keys::POWERUP_USED, powerup);
}

// Applies no threshold of its own despite the key's wording, so the caller decides which streaks
// are reported.
void AnalyticsReporter::LogLevelStreak(int streak) {
    LogParametrizedEvent_Simple(Keys::LEVEL_STREAK_MILESTONE, std::to_string(streak));
}

void AnalyticsReporter::LogRewardedAdLoaded(std::string_view placement) {
    LogParametrizedEvent_Simple(Keys::REWARDED_AD_LOADED, placement);
}

// Numbers other than the start and finish are looked up, so 14 sends "tutorial_progress_2". A
// number found nowhere, such as 5, sends nothing.
void AnalyticsReporter::HandleAchievementComplete(int achievement) {
    if (achievement == AnalyticsTables::FIRST_ENTERANCE) {
        LogTutorialStarted();
        return;
    }
    if (achievement == AnalyticsTables::TUTORIAL_COMPLETED) {
        LogTutorialFinished();
        return;
    }
    for (const auto& entry : AnalyticsTables::TUTORIAL_STEPS) {
        if (entry.achievement == achievement) {
            LogTutorialProgress(entry.step);
            return;
        }
    }
}

} // namespace Orvel
