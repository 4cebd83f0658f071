/*
 * Declares the reporter that game code calls in place of the analytics services, together with the
 * texts it sends and stores. Thin named operations rest on a few private steps for gating,
 * formatting and sending. Balance reports need the milestone list, which is empty until
 * Initialize. What was already reported lives in two places: balances in the preference store,
 * minutes in the object itself. While it listens for the country, a callback points at this
 * object, so it must stay where it is.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/BigInt.h"

namespace Platform {
// Declarations are enough here, since this header uses these types through pointers and
// references. Code that builds parameters for LogParametrizedEvent_Complex needs the full
// definition of AnalyticsValue.
class AnalyticsService;
class EngineAnalytics;
struct AnalyticsValue;
} // namespace Platform

namespace Orvel {

struct CountryData;

/// The game's analytics events, one operation each, so that no caller builds an event name. Every event goes to
/// the analytics service; those without parameters also go to the engine's analytics. Growing balances become
/// one-off milestone events, remembered across runs. Nothing is recorded, not even a log line, while the player
/// has declined analytics.
class AnalyticsReporter {
public:
    /// The event keys.
    struct Keys {
        static constexpr std::string_view INITIALIZED = "initialized_analytics";
        // FormatEventKey fills marker {n} with the n-th text, counting from zero. A key with
        // markers must not go through LogSimpleEvent, which would send them unfilled.
        static constexpr std::string_view APPLICATION_STATE_ENTERED = "application_state_entered_{0}";
        static constexpr std::string_view MENU_STATE_ENTERED = "menu_state_entered_{0}";
        static constexpr std::string_view TUTORIAL_START = "tutorial_start";
        static constexpr std::string_view TUTORIAL_FINISHED = "tutorial_finished";
        static constexpr std::string_view TUTORIAL_PROGRESS = "tutorial_progress_{0}";
        // Used twice per level: as the bare name of the event with parameters, and as the text for
        // {0} in LEVEL_MODE_FORMAT.
        static constexpr std::string_view LEVEL_START = "level_start";
        static constexpr std::string_view LEVEL_END = "level_end";
        static constexpr std::string_view LEVEL_MODE_FORMAT = "{0}_mode_{1}_level_{2}";
        // Has no marker because the amount travels as a parameter.
        static constexpr std::string_view PLAYER_COLLECTED_RETURN_REWARD = "player_collected_return_reward";
        static constexpr std::string_view PLAYER_DOUBLED_RETURN_REWARD = "player_doubled_return_reward";
        static constexpr std::string_view EARNED_GOLD_PARAM = "earned_gold_{0}";
        static constexpr std::string_view GOLD_SPEND_PARAM = "gold_spend_{0}";
        static constexpr std::string_view EARNED_RESET_CURRENCY = "earned_reset_curr_{0}";
        static constexpr std::string_view EARNED_CRYSTAL = "earned_crystal_{0}";
        static constexpr std::string_view PLAYTIME_MINUTES = "played_minutes_{0}";
        static constexpr std::string_view REWARDED_AD_PANEL_ENTERED = "rewarded_ad_panel_entered_{0}";
        static constexpr std::string_view REWARDED_AD_REQUESTED = "rewarded_ad_requested_{0}";
        static constexpr std::string_view REWARDED_AD_DISPLAYED = "rewarded_ad_displayed_{0}";
        static constexpr std::string_view REWARDED_AD_WATCHED_NO = "rewarded_ad_watched_no_{0}";
        static constexpr std::string_view REWARDED_AD_WATCHED = "rewarded_ad_watched_{0}";
        // Equals what the key above gives for a placement called "double_reward", so such a
        // placement could not be told apart from this event.
        static constexpr std::string_view REWARDED_AD_WATCHED_ON_DOUBLE_REWARD_CLICKED =
            "rewarded_ad_watched_double_reward";
        static constexpr std::string_view CONSENT_SHOWN = "consent_shown";
        static constexpr std::string_view CONSENT_ACCEPTED = "consent_accepted";
        static constexpr std::string_view CONSENT_CHANGED = "consent_changed";
        static constexpr std::string_view CONSENT_SKIPPED = "consent_skipped";
        static constexpr std::string_view PLAYER_RETURN = "player_return_{0}";
        static constexpr std::string_view HINT_USED = "hint_used";
        static constexpr std::string_view SKIP_USED = "skip_used";
        static constexpr std::string_view CALENDAR_SHOW_PARAM = "calendar_show_{0}";
        static constexpr std::string_view CALENDAR_CLAIM_PARAM = "calendar_claim_{0}";
        static constexpr std::string_view CALENDAR_CLOSE_PARAM = "calendar_close_{0}";
        static constexpr std::string_view CALENDAR_CLAIM_RV_PARAM = "calendar_claim_rv_{0}";
        static constexpr std::string_view STARTER_PACK_LOW_BUY_ATTEMPT = "starter_pack_low_buy_attempt";
        static constexpr std::string_view STARTER_PACK_LATER = "starter_pack_later";
        static constexpr std::string_view QUEST_COMPLETE = "quest_complete_{0}";
        static constexpr std::string_view QUEST_REWARD_CLAIMED = "quest_reward_claimed_{0}";
        static constexpr std::string_view AVATAR_PART_BUY = "avatar_part_buy_{0}_{1}";
        static constexpr std::string_view REWARDED_AD_WATCHED_SHOP = "rewarded_ad_watched_shop_{0}";
        static constexpr std::string_view HARD_MODE_PANEL_OPENED = "hard_mode_panel_opened";
        static constexpr std::string_view HARD_MODE_BOUGHT_FOR_GOLD = "hard_mode_bought_for_gold";
        static constexpr std::string_view SKINS_AD_WATCHED = "skins_ad_watrched_{0}";
        static constexpr std::string_view SKIN_BOUGHT = "skins_bought_{0}";
        static constexpr std::string_view SKIN_APPLIED = "skins_applied_{0}";
        static constexpr std::string_view TAP_PERFORMED = "tap_performed_{0}";
        static constexpr std::string_view POWERUP_USED = "powerup_used_{0}";
        static constexpr std::string_view LEVEL_STREAK_MILESTONE = "level_streak_milestone_{0}";
        static constexpr std::string_view REWARDED_AD_LOADED = "rewarded_ad_loaded_{0}";
    };

    // These three name stored entries, not events. Each holds the highest milestone already
    // reported for its balance; changing a text here loses that mark, and milestones already
    // reached would be sent again.
    static constexpr std::string_view GOLD_EARNED_MILESTONE_PREFS = "gold_earned_milestone";
    static constexpr std::string_view RESET_CURRENCY_MILESTONE_PREFS = "reset_curr_earned_milestone";
    static constexpr std::string_view CRYSTAL_MILESTONE_PREFS = "crystal_earned_milestone";
    // This and the next are event names, though they stand outside Keys; both are sent without
    // parameters.
    static constexpr std::string_view COUNTRY_LOADED = "country_loaded";
    static constexpr std::string_view NETWORK_STATE_DISCONNECTED = "network_state_disconnected";
    /// The standard parameters of the events that carry some.
    static constexpr std::string_view PARAMETER_CONTENT_TYPE = "content_type";
    // Carries an integer, while the other three parameters carry text.
    static constexpr std::string_view PARAMETER_LEVEL = "level";
    static constexpr std::string_view PARAMETER_ITEM_NAME = "item_name";
    static constexpr std::string_view PARAMETER_VALUE = "value";

    /// Sends to the given services; without them, to those of the run's service links.
    explicit AnalyticsReporter(Platform::AnalyticsService* service = nullptr,
                               Platform::EngineAnalytics* engine = nullptr);
    ~AnalyticsReporter();
    // A copy would carry the listening flag while the registered callback still points at the
    // original, so copying is ruled out, and moving with it.
    AnalyticsReporter(const AnalyticsReporter&) = delete;
    AnalyticsReporter& operator=(const AnalyticsReporter&) = delete;

    /// Fills the milestones, listens to country identification and sends "initialized_analytics".
    void Initialize();
    // Ends only the listening: the milestones and minutes stay, and events can still be sent.
    void UnInitialize();

    // Sending primitives
    void LogSimpleEvent(std::string_view key);
    // For keys whose only marker is {0}; those with more are filled by FormatEventKey and passed
    // to SendSimple.
    void LogParametrizedEvent_Simple(std::string_view key, std::string_view parameter);
    void LogParametrizedEvent_Complex(std::string_view key, const std::vector<Platform::AnalyticsValue>& parameters);

    // Events
    /// With the `ApplicationStateId` or `MenuStateId` name ("MainHub").
    void LogApplicationStateEntered(std::string_view stateName);
    void LogMenuStateEntered(std::string_view stateName);
    void LogTutorialStarted();
    void LogTutorialFinished();
    void LogTutorialProgress(int step);
    /// With the `EGameMode` name ("Level", "TimeChallenge").
    void LogLevelStart(std::string_view mode, int level);
    void LogLevelEnd(std::string_view mode, int level);
    void LogPlayerCollectedReturnReward(const Engine::BigInt& amount);
    void LogPlayerDoubledReturnReward(const Engine::BigInt& amount);
    // Expects the whole balance, not the gain, because it is compared with absolute milestones
    // such as 1,000.
    void LogEarnedGold(const Engine::BigInt& balance);
    void LogSpentGold(int amount);
    void LogResetCurrency(const Engine::BigInt& balance);
    void LogEarnedCrystal(const Engine::BigInt& balance);
    // Expects the running total; a value no higher than the last one is ignored.
    void LogMinutesPlayed(double minutes);
    void LogRewardedAdPanelEntered(std::string_view panel);
    void LogRewardedAdRequested(std::string_view placement);
    void LogRewardedAdDisplayed(std::string_view placement);
    void LogRewardedAdWatchedNumber(std::string_view count);
    void LogRewardedAdWatched(std::string_view placement);
    void LogDoubledRewardAdWatched(std::string_view panel);
    void LogConsentShown();
    void LogConsentAccepted();
    void LogConsentChanged(std::string_view switchName);
    void LogConsentSkipped();
    void LogPlayerReturn(std::string_view count);
    void LogHintUsed();
    void LogSkipUsed();
    void LogCalendarShow(int day);
    void LogCalendarClaim(int day);
    void LogCalendarClose(int day);
    void LogCalendarClaimRv(int day);
    void LogLowStarterPackBuyAttempt();
    void LogStarterPackLater();
    /// Nothing for a missing quest.
    void HandleQuestFinished(const std::string* questId);
    void HandleQuestRewardClaimed(const std::string* questId);
    /// With the `EAvatarPart` name ("Hair") and the item id.
    void LogAvatarPartBuy(std::string_view part, int itemId);
    void LogAvatarPartRVClaim();
    // Initialize registers this as the callback of the country event. The argument is not read, so
    // null is accepted.
    void HandleCountryLoaded(const CountryData* country);
    void LogNetworkDisconnected();
    void LogRvShopAdWatched(int itemId);
    void LogHardModePanelOpened();
    void LogHardModeBoughtForGold();
    void LogSkinsAdWatched(int skinId);
    void LogSkinsBought(int skinId);
    void LogSkinApplied(int skinId);
    // Expects the running tap total, reported at each value, since milestones are matched exactly.
    void LogTapPerformed(const Engine::BigInt& count);
    void LogPowerupUsed(std::string_view powerup);
    void LogLevelStreak(int streak);
    void LogRewardedAdLoaded(std::string_view placement);

    /// The completed achievement's `EAchivement` value: the tutorial events of the mapped ones.
    void HandleAchievementComplete(int achievement);

    // Empty before Initialize. A repeated Initialize clears and refills the same vector, so
    // iterators into it do not survive that call.
    const std::vector<Engine::BigInt>& CurrencyEarnedMilestones() const { return currencyEarnedMilestones; }
    // The last total accepted, not the last milestone sent: after a report of 31 minutes it is 31,
    // though the event named 30.
    double LastReportedMinutesPlayed() const { return lastReportedMinutesPlayed; }

private:
    Platform::AnalyticsService* Service() const;
    Platform::EngineAnalytics* EngineService() const;
    /// Whether either service records anything now.
    bool Recording() const;
    // Takes the finished name, with its markers already filled.
    void SendSimple(const std::string& name);
    // Shared by gold, reset currency and crystals, which keep separate marks but use the same
    // milestone list.
    void ReportMilestones(std::string_view prefsKey, std::string_view eventKey, const Engine::BigInt& balance);
    void LogLevelEvent(std::string_view key, std::string_view mode, int level);
    void LogReturnReward(std::string_view key, const Engine::BigInt& amount);

    // Neither service is owned: the destructor leaves them alone, and those given must outlive
    // this object. Null means that the service links are asked.
    Platform::AnalyticsService* m_Service;
    Platform::EngineAnalytics* m_Engine;
    // Filled by Initialize in ascending order, which ReportMilestones needs; while it is empty,
    // balance reports send no events.
    std::vector<Engine::BigInt> currencyEarnedMilestones;
    // Kept in memory only, so playtime milestones start afresh with each new object.
    double lastReportedMinutesPlayed = 0;
    // True while the callback is registered; it prevents a second registration and tells
    // UnInitialize whether there is one to remove.
    bool m_ListeningToCountry = false;
};

/// A key with its "{0}" (and "{1}", "{2}") replaced by the texts in turn; a key without them stays as it is.
std::string FormatEventKey(std::string_view key, std::initializer_list<std::string_view> parameters);

} // namespace Orvel
