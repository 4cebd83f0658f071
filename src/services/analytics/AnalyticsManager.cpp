/*
 * Turns game happenings into named analytics events, each a list of key and value pairs, which
 * pass through one sending method that applies the on/off switch. A helper object listens to the
 * application and menu state machines, adds up frame time, and calls back into the manager when a
 * state is left. The manager creates that helper at start, feeds it each frame and drops it on
 * destruction, which also ends its listening.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/Runtime.h"
#include "engine/values/DateTime.h"
#include "platform/clock/Clock.h"
#include "services/core/ServiceLinks.h"
#include "toolkit/core/Statics.h"
#include "toolkit/fsm/FiniteStateMachine.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace AnalyticsManagerState {

Engine::Handle<AnalyticsManager>& Singleton() {
    static Engine::Handle<AnalyticsManager> instance;
    // The comma expression registers the reset exactly once, on the first call, and the static
    // only exists to make that happen.
    static const bool registered = (ZarnTools::RegisterStaticReset([] { Singleton().Reset(); }), true);
    (void)registered;
    return instance;
}

std::string UtcNowText() {
    return Engine::DateTime::FromUnixMicroseconds(ServicesClock().UtcNowMicros()).ToString();
}

constexpr int USER_ID_LENGTH = 20;
constexpr std::string_view USER_ID_LETTERS = "0123456789abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace AnalyticsManagerState

AnalyticsManager_TimeMaster::~AnalyticsManager_TimeMaster() {
    UnInitialize();
}

void AnalyticsManager_TimeMaster::Initialize(ZarnTools::FiniteStateMachine* application,
                                             ZarnTools::FiniteStateMachine* menu) {
    // Drops earlier listeners first, so a repeated Initialize does not hear each change twice.
    UnInitialize();
    m_ApplicationFlowController = application;
    m_AppMainHubState = menu;
    if (application != nullptr) {
        application->OnStateChanged.AddListener(
            ZarnTools::Callback<int>(this, &AnalyticsManager_TimeMaster::HandleApplicationStateChanged));
    }
    if (menu != nullptr) {
        menu->OnStateChanged.AddListener(
            ZarnTools::Callback<int>(this, &AnalyticsManager_TimeMaster::HandleMainHubStateChanged));
    }
}

// The pointers are not owned, so this must run while both state machines still exist. Clearing
// them afterwards makes a second call, such as the one from the destructor, do nothing.
void AnalyticsManager_TimeMaster::UnInitialize() {
    if (m_ApplicationFlowController != nullptr) {
        m_ApplicationFlowController->OnStateChanged.RemoveListener(
            ZarnTools::Callback<int>(this, &AnalyticsManager_TimeMaster::HandleApplicationStateChanged));
    }
    if (m_AppMainHubState != nullptr) {
        m_AppMainHubState->OnStateChanged.RemoveListener(
            ZarnTools::Callback<int>(this, &AnalyticsManager_TimeMaster::HandleMainHubStateChanged));
    }
    m_ApplicationFlowController = nullptr;
    m_AppMainHubState = nullptr;
}

void AnalyticsManager_TimeMaster::CustomUpdate(float deltaTime) {
    // Menu time and application time run side by side: 4 seconds in a menu of the main hub add 4
    // to both totals.
    if (m_LastMenuHubState != NO_STATE) {
        TimeInMenuHubSubState += deltaTime;
    }
    // Loading and the intro are not timed, nor is the span before the first state change is heard.
    if (m_LastApplicationState != NO_STATE && m_LastApplicationState != INITIALIZE_STATE &&
        m_LastApplicationState != INTRO_STATE) {
        TimeInAppState += deltaTime;
    }
}

void AnalyticsManager_TimeMaster::HandleApplicationStateChanged(int state) {
    if (state == m_LastApplicationState) {
        return;
    }
    // Leaving the hub also closes its open menu, and before the hub itself is reported. With 5
    // seconds in menu 1 and 12 in the hub, a change to the game sends MenuState 1 with 5, then
    // AppState 2 with 12.
    if (m_LastApplicationState == MAIN_HUB_STATE) {
        HandleMainHubStateChanged(NO_STATE);
    }
    if (m_LastApplicationState == MAIN_HUB_STATE || m_LastApplicationState == GAME_STATE ||
        m_LastApplicationState == CREDITS_STATE) {
        m_Owner.ReportAppStateChange(m_LastApplicationState, TimeInAppState);
    }
    // Reset even when the state left was not reported, so the next one starts from zero.
    TimeInAppState = 0;
    m_LastApplicationState = state;
}

// Passing NO_STATE closes the current menu without opening another; coming from NO_STATE reports
// nothing, as no menu was being timed.
void AnalyticsManager_TimeMaster::HandleMainHubStateChanged(int state) {
    if (state == m_LastMenuHubState) {
        return;
    }
    if (m_LastMenuHubState != NO_STATE) {
        m_Owner.ReportMenuStateChange(m_LastMenuHubState, TimeInMenuHubSubState);
    }
    TimeInMenuHubSubState = 0;
    m_LastMenuHubState = state;
}

AnalyticsManager* AnalyticsManager::Get() {
    return AnalyticsManagerState::Singleton().Get();
}

void AnalyticsManager::DescribeFields(Engine::Fields& fields) {
    fields.Optional("reportingEnabled", reportingEnabled);
}

void AnalyticsManager::OnCreate() {
    // The component created last becomes the one that Get returns.
    AnalyticsManagerState::Singleton() = Engine::Handle<AnalyticsManager>(this);
    m_GameStreakCounter[0] = 0;
    m_GameTotalCounter[0] = 0;
    m_GameTimeCounter[0] = 0;
}

void AnalyticsManager::OnStart() {
    timeMaster = std::make_unique<AnalyticsManager_TimeMaster>(*this);
    const ServiceLinks& links = ServiceLinks::Get();
    // Either link may be unset; the null passed instead means that machine is simply not listened
    // to.
    timeMaster->Initialize(links.applicationStateMachine ? links.applicationStateMachine() : nullptr,
                           links.menuStateMachine ? links.menuStateMachine() : nullptr);
}

void AnalyticsManager::OnUpdate() {
    if (timeMaster) {
        timeMaster->CustomUpdate(GetRuntime().GetTime().DeltaTime());
    }
}

void AnalyticsManager::OnApplicationPause(bool /*paused*/) {
    ReportQuitTime(true);
}

void AnalyticsManager::OnApplicationQuit() {
    ReportQuitTime(false);
    // Per-game statistics are gathered only by ReportGameResult, which the game never calls.
}

void AnalyticsManager::OnDestroy() {
    // Destroying the helper removes its listeners, so no state change can reach it or its
    // reference to this manager afterwards.
    timeMaster.reset();
    // Clears the registration only if it is still this component's, so an old instance going away
    // does not unregister a newer one.
    if (AnalyticsManagerState::Singleton().Get() == this) {
        AnalyticsManagerState::Singleton().Reset();
    }
}

// The switch stops sending only; times and counters go on while it is off. An engine set by hand
// wins over the linked one, which is looked up anew for each event, and with neither the event is
// dropped.
void AnalyticsManager::Send(std::string_view name, const std::vector<Platform::AnalyticsValue>& values) {
    if (!reportingEnabled) {
        return;
    }
    Platform::EngineAnalytics* engine = m_Engine != nullptr ? m_Engine : ServiceLinks::Get().engineAnalytics;
    if (engine != nullptr) {
        engine->CustomEvent(name, values);
    }
}

void AnalyticsManager::ReportCalendarDayOpened(int calendarDay) {
    Send("CalendarData", {{"Time", AnalyticsManagerState::UtcNowText()}, {"Day", std::int64_t{calendarDay}}});
}

void AnalyticsManager::ReportQuitTime(bool wasPaused) {
    Send("TimeData", {{"Time", AnalyticsManagerState::UtcNowText()},
                      {"QuitTime", GetRuntime().GetTime().TimeSinceStart()},
                      {"WasPaused", wasPaused}});
}

// Shares the event name StateData with the menu report; the key, AppState or MenuState, tells the
// two apart.
void AnalyticsManager::ReportAppStateChange(int state, float time) {
    Send("StateData", {{"AppState", std::int64_t{state}}, {"QuitTime", static_cast<double>(time)}});
}

void AnalyticsManager::ReportMenuStateChange(int state, float time) {
    Send("StateData", {{"MenuState", std::int64_t{state}}, {"QuitTime", static_cast<double>(time)}});
}

void AnalyticsManager::ReportGameMilestone(int gameId, int level) {
    // The game's id is itself the event name: level 12 of game 7 goes out as event "7" with Level
    // 12.
    Send(std::to_string(gameId), {{"Level", std::int64_t{level}}});
}

void AnalyticsManager::ReportGameStarted(int gameId, std::string_view mode, int startingStage) {
    m_CurrentPlaingGame = gameId;
    Send("GameData", {{"Date", AnalyticsManagerState::UtcNowText()},
                      {"GameID", std::int64_t{gameId}},
                      {"Mode", std::string(mode)},
                      {"StartingStage", std::int64_t{startingStage}}});
}

void AnalyticsManager::ReportGameResult(int gameId, std::string_view mode, int startingStage, bool isWon, int score,
                                        float time) {
    // A loss resets the streak, so win, win, loss stores 1, 2, 0.
    m_CurrentGameStreak = isWon ? m_CurrentGameStreak + 1 : 0;
    m_GameStreakCounter[gameId] = m_CurrentGameStreak;
    ++m_GameTotalCounter[gameId];
    // The stored total drops the fraction of each game, so 59.9 seconds add 59, while the event
    // below carries the full time.
    m_GameTimeCounter[gameId] += static_cast<int>(time);
    Send("GameData", {{"Date", AnalyticsManagerState::UtcNowText()},
                      {"GameID", std::int64_t{gameId}},
                      {"Mode", std::string(mode)},
                      {"StartingStage", std::int64_t{startingStage}},
                      {"IsWon", isWon},
                      {"Score", std::int64_t{score}},
                      {"Time", static_cast<double>(time)}});
}

void AnalyticsManager::ReportLevelQuit(float timeSinceLevelStart) {
    // Time is a number of seconds here, whereas the TimeData event from ReportQuitTime carries the
    // UTC time as text under that key.
    Send("TimeData", {{"Time", static_cast<double>(timeSinceLevelStart)}});
}

void AnalyticsManager::ReportCountryLoaded(std::string_view countryName, int tier) {
    Send("CountryData", {{"CountryName", std::string(countryName)}, {"Tier", std::int64_t{tier}}});
}

// The id is 20 random letters and digits followed by the current UTC time as text. Each call makes
// a new one and saves it over the previous id, so a caller that wants a lasting id must read the
// saved one instead.
std::string AnalyticsManager::GenerateRandomUserID() {
    std::string id;
    Engine::Random& random = GetRuntime().GetRandom();
    for (int i = 0; i < AnalyticsManagerState::USER_ID_LENGTH; ++i) {
        const auto letters = AnalyticsManagerState::USER_ID_LETTERS;
        id.push_back(letters[static_cast<std::size_t>(random.Range(0, static_cast<int>(letters.size())))]);
    }
    id += AnalyticsManagerState::UtcNowText();
    ZarnTools::SaveManager::Get().SaveString(USER_ID_KEY, id);
    return id;
}

void AnalyticsManager::HandleGameLevelUnlocked(int gameId, int level) {
    ReportGameMilestone(gameId, level);
}

} // namespace Orvel
