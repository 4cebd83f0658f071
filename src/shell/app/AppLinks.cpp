/*
 * Connects interfaces used by other modules to the objects that do the work: frame rate,
 * achievements, currency analytics and the count of shipped levels. The link methods mostly
 * forward their arguments unchanged. The level count is the exception, as it reads and converts a
 * level file.
 */
#include "shell/app/AppLinks.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/data/AssetPaths.h"
#include "engine/host/Host.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementUtils.h"
#include "progression/progress/GameType.h"
#include "puzzle/levels/OrvelJSONConverter.h"
#include "services/analytics/AnalyticsReporter.h"
#include "toolkit/core/ToolkitServices.h"

namespace Orvel {

// The runtime and its service are looked up on every call, so nothing is cached that could outlive
// them. Without a runtime or a registered target, the request is dropped silently.
void RunningFrameRateTarget::SetTargetFrameRate(int framesPerSecond) {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    if (IFrameRateTarget* target = runtime != nullptr ? runtime->GetService<IFrameRateTarget>() : nullptr) {
        target->SetTargetFrameRate(framesPerSecond);
    }
}

void RunningFrameRateTarget::SetVSyncCount(int count) {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    if (IFrameRateTarget* target = runtime != nullptr ? runtime->GetService<IFrameRateTarget>() : nullptr) {
        target->SetVSyncCount(count);
    }
}

// Only the platform-default marker is replaced; any other rate reaches the host unchanged.
void HostFrameRateTarget::SetTargetFrameRate(int framesPerSecond) {
    // The platform's own rate is the display's, which the desktop takes as 60.
    m_Host.SetTargetFrameRate(framesPerSecond == PLATFORM_DEFAULT_FRAME_RATE ? DESKTOP_FRAME_RATE : framesPerSecond);
}

void HostFrameRateTarget::SetVSyncCount(int /*count*/) {
    // The host paces its frames by the target rate alone.
}

void AchievementsOfProfile::AddLevelsCompleted(int count) {
    m_Achievements.TryUpdateAchievement(EAchivement::LevelCompleted, count);
}

void AchievementsOfProfile::AddGoldEarned(int amount) {
    m_Achievements.TryUpdateAchievement(EAchivement::GoldEarned, amount);
}

// Computed by the static helper, not through m_Achievements.
float AchievementsOfProfile::CalculateAchievementsGoldBonus() const {
    return AchievementUtils::CalculateAchievementsGoldBonus();
}

void CurrencyAnalyticsLink::LogEarnedGold(const Engine::BigInt& balance) {
    m_Analytics.LogEarnedGold(balance);
}

void CurrencyAnalyticsLink::LogEarnedCrystal(const Engine::BigInt& balance) {
    m_Analytics.LogEarnedCrystal(balance);
}

void CurrencyAnalyticsLink::LogResetCurrency(const Engine::BigInt& balance) {
    m_Analytics.LogResetCurrency(balance);
}

// Takes the amount spent, whereas the other three calls pass on a balance.
void CurrencyAnalyticsLink::LogSpentGold(int amount) {
    m_Analytics.LogSpentGold(amount);
}

namespace ShippedLevels {

/// The level folder of a game id; the hard mode plays the standard levels.
const char* ModeFolder(int gameId) {
    // The id may be any integer; one without a level folder falls to the default and gives null,
    // which the caller must check.
    switch (static_cast<GameType>(gameId)) {
    case GameType::OrvelStandard:
    case GameType::Hard:
        return "Standard";
    case GameType::OrvelTimeChallenge:
        return "TimeChallenge";
    case GameType::OrvelTapChallenge:
        return "TapChallenge";
    default:
        return nullptr;
    }
}

} // namespace ShippedLevels

// Zero can mean an unknown mode, absent services, an unreadable file or an empty list. The file is
// read and converted anew on each call, so frequent callers should keep the result.
int CountShippedLevels(int gameId) {
    const char* folder = ShippedLevels::ModeFolder(gameId);
    const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::FindCurrent();
    if (folder == nullptr || services == nullptr || services->Paths == nullptr) {
        return 0;
    }
    // The hard mode's id gives GameData/JSONLevels/Standard/Levels.json, so its count equals the
    // standard mode's.
    const std::string path = fmt::format("GameData/JSONLevels/{}/Levels.json", folder);
    const auto text = services->Paths->ReadText(path);
    if (!text) {
        return 0;
    }
    return static_cast<int>(OrvelJSONConverter::ConvertToLevelDataList(*text, path).size());
}

} // namespace Orvel
