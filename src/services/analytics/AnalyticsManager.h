#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "platform/analytics/Analytics.h"

namespace ZarnTools {
class FiniteStateMachine;
}

namespace Orvel {

class AnalyticsManager;

/// Measures the time spent in each application state and hub menu, and reports a state's time when it is left.
class AnalyticsManager_TimeMaster {
public:
    static constexpr int NO_STATE = -1;
    static constexpr int INITIALIZE_STATE = 0;
    static constexpr int INTRO_STATE = 1;
    static constexpr int MAIN_HUB_STATE = 2;
    static constexpr int GAME_STATE = 3;
    static constexpr int CREDITS_STATE = 4;

    explicit AnalyticsManager_TimeMaster(AnalyticsManager& owner) : m_Owner(owner) {}
    ~AnalyticsManager_TimeMaster();

    /// Listens to the application state machine and to the hub's menu state machine (either may be missing).
    void Initialize(ZarnTools::FiniteStateMachine* application, ZarnTools::FiniteStateMachine* menu);
    void UnInitialize();
    /// Adds one frame's time to what is being measured.
    void CustomUpdate(float deltaTime);

    void HandleApplicationStateChanged(int state);
    void HandleMainHubStateChanged(int state);

    float TimeTillLevelStart = 0;
    float TimeInAppState = 0;
    float TimeInMenuHubSubState = 0;
    bool IsInMenuState = false;
    bool IsInGameState = false;

private:
    AnalyticsManager& m_Owner;
    ZarnTools::FiniteStateMachine* m_ApplicationFlowController = nullptr;
    ZarnTools::FiniteStateMachine* m_AppMainHubState = nullptr;
    int m_LastMenuHubState = NO_STATE;
    int m_LastApplicationState = NO_STATE;
};

/// Sends custom events with tables of values to the engine's analytics: time per state and menu, pauses and
/// quit, unlocked levels and opened calendar days; only while its scene switch `reportingEnabled` is on.
class AnalyticsManager final : public Engine::Component {
public:
    static constexpr std::string_view USER_ID_KEY = "AnalyticsUserID";

    void DescribeFields(Engine::Fields& fields) override;

    /// The component registered when it was created, or none.
    static AnalyticsManager* Get();

    void ReportCalendarDayOpened(int calendarDay);
    void ReportQuitTime(bool wasPaused);
    void ReportAppStateChange(int state, float time);
    void ReportMenuStateChange(int state, float time);
    void ReportGameMilestone(int gameId, int level);
    /// Present, and called by nothing.
    void ReportGameStarted(int gameId, std::string_view mode, int startingStage);
    void ReportGameResult(int gameId, std::string_view mode, int startingStage, bool isWon, int score, float time);
    void ReportLevelQuit(float timeSinceLevelStart);
    void ReportCountryLoaded(std::string_view countryName, int tier);
    std::string GenerateRandomUserID();

    /// A game level's completion unlocked the next one.
    void HandleGameLevelUnlocked(int gameId, int level);

    bool ReportingEnabled() const { return reportingEnabled; }
    void SetReportingEnabled(bool enabled) { reportingEnabled = enabled; }
    AnalyticsManager_TimeMaster* TimeMaster() const { return timeMaster.get(); }
    /// Where events go; the run's engine analytics when unset.
    void SetEngineAnalytics(Platform::EngineAnalytics* engine) { m_Engine = engine; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void Send(std::string_view name, const std::vector<Platform::AnalyticsValue>& values);

    std::unique_ptr<AnalyticsManager_TimeMaster> timeMaster;
    bool reportingEnabled = true;
    int m_CurrentPlaingGame = 0;
    int m_CurrentGameStreak = 0;
    std::map<int, int> m_GameStreakCounter;
    std::map<int, int> m_GameTotalCounter;
    std::map<int, int> m_GameTimeCounter;
    std::vector<int> m_GamesAnalitics{1};
    Platform::EngineAnalytics* m_Engine = nullptr;
};

} // namespace Orvel
