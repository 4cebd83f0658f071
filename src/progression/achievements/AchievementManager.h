#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "progression/achievements/Achievement.h"
#include "progression/achievements/AchievementsHub.h"
#include "progression/time/GameClock.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// One goal of the hub with the achievement it belongs to.
struct FinderAchievementReferences {
    Orvel::AchievementProfileDiagram* AchievementProfileDiagram = nullptr;
    Orvel::PlayerStatisticProperties* PlayerStatisticProperties = nullptr;
};

/// The player's achievements: counters that reach the goals of the hub, and tiers that are claimed or marked.
/// Saved under "achievements" at the app's save points and when uninitialised.
class AchievementManager {
public:
    static constexpr std::string_view ACHIEVEMENTS_KEY = "achievements";

    ZarnTools::Event<EAchivement> OnAchievementsUpdateStatistic;
    ZarnTools::Event<Achievement> OnAchivementComplete;
    ZarnTools::Event<FinderAchievementReferences> OnAchivementCompleteFinder;
    /// Offered to listeners; never raised.
    ZarnTools::Event<> OnAchievementsUpdate;
    ZarnTools::Event<> OnAchievementsDone;

    std::unique_ptr<Orvel::AchievementsHub> AchievementsHub;
    /// The hub's goals by the type they count.
    std::map<EAchivement, FinderAchievementReferences> SortFinderAchievement;

    /// The hub is read from `assets` (the running engine's asset folders when none are given); dates are stamped
    /// on `clock`'s local time.
    explicit AchievementManager(const Engine::AssetPaths* assets = nullptr, const Platform::Clock* clock = nullptr)
        : m_Assets(assets), m_Clock(clock) {}
    ~AchievementManager();
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

    void Initialize();
    void UnInitialize();
    void LoadLocal();
    void SaveLocal();
    void ClearAllSavedData();

    /// Adds to the counter of the type (saturating), creating the entry; always true.
    bool TryUpdateAchievement(EAchivement type, int tierIncrement);
    /// Claims or marks a tier: false when that tier or a higher one is already claimed; else stamps the date.
    bool SetAchievementComplete(EAchivement type, int tier);
    /// An entry exists and its claimed tier is at least `tier`.
    bool HasAchievementCompleted(EAchivement type, int tier) const;
    /// The first entry of the type, or null. Valid until the list is cleared.
    Achievement* GetAchievement(EAchivement type);
    const Achievement* GetAchievement(EAchivement type) const;
    Network::AchievementDefinitions GetAchievementDefinitions() const;
    std::vector<const Achievement*> Achievements() const;

    void LoadAchievementsHub();
    void SortFirstLookAchievement();
    void LoadStatusAchievement();
    /// Checks the hub's goal of the type against its counter; raises the notice once per process.
    void ReloadAchievementChange(EAchivement type);
    void BindAction();
    void UnBindAction();
    void ClearDictionary() { SortFinderAchievement.clear(); }

private:
    ZarnTools::Callback<EAchivement> ReloadCallback() {
        return ZarnTools::Callback<EAchivement>(this, &AchievementManager::ReloadAchievementChange);
    }

    const Engine::AssetPaths* m_Assets = nullptr;
    GameClock m_Clock;
    std::vector<std::unique_ptr<Achievement>> m_Achievements;
};

} // namespace Orvel
