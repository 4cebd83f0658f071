/*
 * Keeps the player's achievement entries, loads and saves them as one record, and checks their
 * counters against the goals of the hub. Counting goes through TryUpdateAchievement, which raises
 * an event; once BindAction has run, ReloadAchievementChange hears it and marks a reached goal as
 * done. Claiming goes through SetAchievementComplete and touches only the claimed tier, so the two
 * numbers of an entry move independently.
 */
#include "progression/achievements/AchievementManager.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"
#include "progression/achievements/AchievementUtils.h"
#include "progression/records/StoredDocument.h"
#include "progression/records/StoredNumbers.h"
#include "progression/time/StoredDates.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {

AchievementManager::~AchievementManager() = default;

// The order matters: the goal index points into the hub, and the first check needs both the index
// and the loaded entries. Goals already reached raise their notices during that check, so only
// listeners added earlier hear them.
void AchievementManager::Initialize() {
    LoadLocal();
    LoadAchievementsHub();
    SortFirstLookAchievement();
    LoadStatusAchievement();
    BindAction();
}

// The entries and the hub stay in memory; only the index of goals is dropped.
void AchievementManager::UnInitialize() {
    SaveLocal();
    UnBindAction();
    ClearDictionary();
}

void AchievementManager::LoadLocal() {
    // Cleared before reading, so a missing record leaves an empty list. Entry pointers handed out
    // earlier are invalid from here on.
    m_Achievements.clear();
    const std::optional<Network::AchievementDefinitions> record = StoredDocument::Load<Network::AchievementDefinitions>(
        ACHIEVEMENTS_KEY, Network::AchievementDefinitions::Deserialize);
    if (!record || !record->Achievements) {
        return;
    }
    for (const Network::AchievementDefinition& entry : *record->Achievements) {
        m_Achievements.push_back(std::make_unique<Achievement>(entry));
    }
}

void AchievementManager::SaveLocal() {
    ZarnTools::SaveManager::Get().SaveString(ACHIEVEMENTS_KEY, GetAchievementDefinitions().ToJson());
}

// Saves an empty list over the old record and reads it back. The hub's goals are not checked again
// here.
void AchievementManager::ClearAllSavedData() {
    m_Achievements.clear();
    SaveLocal();
    LoadLocal();
}

bool AchievementManager::TryUpdateAchievement(EAchivement type, int tierIncrement) {
    if (Achievement* entry = GetAchievement(type)) {
        entry->Tier = StoredNumbers::AddSaturated(entry->Tier, tierIncrement);
    } else {
        m_Achievements.push_back(std::make_unique<Achievement>(type, tierIncrement));
    }
    // Raised after the counter has changed, because the listener reads the counter again. A new
    // entry starts at the increment, the same as adding it to zero.
    OnAchievementsUpdateStatistic.Invoke(type);
    return true;
}

bool AchievementManager::SetAchievementComplete(EAchivement type, int tier) {
    Achievement* entry = GetAchievement(type);
    // With tier 3 claimed, asking for 2 or 3 is refused and 4 is accepted. An entry that has only
    // counted has claimed tier 0, so tier 0 is refused for it, but accepted when there is no entry
    // yet.
    if (entry != nullptr && entry->Claimed >= tier) {
        return false;
    }
    if (entry == nullptr) {
        // The counter starts at 0, so a mark does not count as progress.
        entry = m_Achievements.emplace_back(std::make_unique<Achievement>(type, 0)).get();
    }
    const Engine::DateTime now = m_Clock.UtcNow();
    // The offset is taken for this same instant, since a local offset can change over the year.
    entry->CompletitionDate = StoredDates::ToLocalText(now, m_Clock.LocalOffset(now));
    entry->Claimed = std::max(tier, 0);
    OnAchivementComplete.Invoke(*entry);
    return true;
}

bool AchievementManager::HasAchievementCompleted(EAchivement type, int tier) const {
    const Achievement* entry = GetAchievement(type);
    return entry != nullptr && entry->Claimed >= tier;
}

Achievement* AchievementManager::GetAchievement(EAchivement type) {
    // as_const picks the const overload below; without it this method would call itself. The cast
    // is sound because the entries themselves are not const.
    return const_cast<Achievement*>(std::as_const(*this).GetAchievement(type));
}

const Achievement* AchievementManager::GetAchievement(EAchivement type) const {
    for (const auto& entry : m_Achievements) {
        if (entry->Achivement == type) {
            return entry.get();
        }
    }
    return nullptr;
}

Network::AchievementDefinitions AchievementManager::GetAchievementDefinitions() const {
    const std::vector<const Achievement*> list = Achievements();
    return AchievementUtils::ToAchievementDefinitions(&list);
}

std::vector<const Achievement*> AchievementManager::Achievements() const {
    std::vector<const Achievement*> list;
    list.reserve(m_Achievements.size());
    for (const auto& entry : m_Achievements) {
        list.push_back(entry.get());
    }
    return list;
}

void AchievementManager::LoadAchievementsHub() {
    // Folders given to the constructor win over those of the running engine.
    const Engine::AssetPaths* assets = m_Assets;
    if (assets == nullptr) {
        const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::FindCurrent();
        assets = services != nullptr ? services->Paths : nullptr;
    }
    if (assets == nullptr) {
        Log::Error("The achievement hub cannot be read: no asset folders were given");
        AchievementsHub.reset();
        return;
    }
    AchievementsHub = Orvel::AchievementsHub::Load(*assets);
}

void AchievementManager::SortFirstLookAchievement() {
    if (!AchievementsHub) {
        return;
    }
    for (const auto& diagram : AchievementsHub->AchievementProfileDiagrams) {
        if (!diagram || !diagram->PlayerStatisticProperties) {
            Log::Error("achievementProfile was null !");
            continue;
        }
        for (Orvel::PlayerStatisticProperties& goal : *diagram->PlayerStatisticProperties) {
            // The index holds raw pointers into the hub, so the hub and its goal lists must
            // outlive it unchanged. try_emplace keeps an existing entry, so ClearDictionary has to
            // run before a newly loaded hub is sorted in, as UnInitialize does.
            const auto [it, added] =
                SortFinderAchievement.try_emplace(goal.Type, FinderAchievementReferences{diagram.get(), &goal});
            if (!added) {
                // One goal per type: a second one would never be reached, so the data is at fault.
                Log::Error("The achievement hub has a second goal for type {}; only the first counts",
                           static_cast<int>(goal.Type));
            }
        }
    }
}

void AchievementManager::LoadStatusAchievement() {
    // The types are copied first because each check can raise events, and a listener that changes
    // the map would otherwise break the loop.
    std::vector<EAchivement> types;
    for (const auto& [type, references] : SortFinderAchievement) {
        types.push_back(type);
    }
    for (EAchivement type : types) {
        ReloadAchievementChange(type);
    }
}

void AchievementManager::ReloadAchievementChange(EAchivement type) {
    const auto it = SortFinderAchievement.find(type);
    if (it == SortFinderAchievement.end()) {
        return;
    }
    const FinderAchievementReferences references = it->second;
    const Achievement* entry = GetAchievement(type);
    // A missing entry counts as not reached, even for a goal of 0. Clearing the flag lets a later
    // check raise the notices again.
    if (entry == nullptr || entry->Tier < references.PlayerStatisticProperties->Value) {
        references.AchievementProfileDiagram->IsDone = false;
        return;
    }
    // The flag stops repeats. For a goal of 10, a counter of 9 leaves it unset, 12 sets it and
    // raises the notices, and 15 returns here.
    if (references.AchievementProfileDiagram->IsDone) {
        return;
    }
    constexpr int FULL_PROGRESS = 100;
    references.PlayerStatisticProperties->Progress = FULL_PROGRESS;
    // Set before the notices go out, so listeners see the finished state and a nested check of the
    // same goal returns early.
    references.AchievementProfileDiagram->IsDone = true;
    OnAchievementsDone.Invoke();
    OnAchivementCompleteFinder.Invoke(references);
}

void AchievementManager::BindAction() {
    OnAchievementsUpdateStatistic.AddListener(ReloadCallback());
}

void AchievementManager::UnBindAction() {
    OnAchievementsUpdateStatistic.RemoveListener(ReloadCallback());
}

} // namespace Orvel
