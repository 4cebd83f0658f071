#pragma once

#include "progression/inventory/ICurrencyAnalytics.h"
#include "progression/profile/IPlayerAchievements.h"
#include "progression/settings/IFrameRateTarget.h"

namespace Engine {
class Host;
}

namespace Orvel {

class AchievementManager;
class AnalyticsReporter;

/// Passes the settings' frame-rate choices to the frame-rate target of the running engine (the session registers
/// its host's as a runtime service); without an engine they go nowhere.
class RunningFrameRateTarget final : public IFrameRateTarget {
public:
    void SetTargetFrameRate(int framesPerSecond) override;
    void SetVSyncCount(int count) override;
};

/// The engine host's side of the frame-rate choices; the host keeps no vertical-sync count.
class HostFrameRateTarget final : public IFrameRateTarget {
public:
    static constexpr int DESKTOP_FRAME_RATE = 60;

    explicit HostFrameRateTarget(Engine::Host& host) : m_Host(host) {}
    void SetTargetFrameRate(int framesPerSecond) override;
    void SetVSyncCount(int count) override;

private:
    Engine::Host& m_Host;
};

/// The achievements as the player profile feeds them, answered by the achievement manager.
class AchievementsOfProfile final : public IPlayerAchievements {
public:
    explicit AchievementsOfProfile(AchievementManager& achievements) : m_Achievements(achievements) {}
    void AddLevelsCompleted(int count) override;
    void AddGoldEarned(int amount) override;
    float CalculateAchievementsGoldBonus() const override;

private:
    AchievementManager& m_Achievements;
};

/// The balances' analytics reports, answered by the analytics reporter.
class CurrencyAnalyticsLink final : public ICurrencyAnalytics {
public:
    explicit CurrencyAnalyticsLink(AnalyticsReporter& analytics) : m_Analytics(analytics) {}
    void LogEarnedGold(const Engine::BigInt& balance) override;
    void LogEarnedCrystal(const Engine::BigInt& balance) override;
    void LogResetCurrency(const Engine::BigInt& balance) override;
    void LogSpentGold(int amount) override;

private:
    AnalyticsReporter& m_Analytics;
};

/// The number of levels that ship for a game id, counted in its mode's level list; 0 without asset folders.
int CountShippedLevels(int gameId);

} // namespace Orvel
