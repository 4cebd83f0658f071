/*
 * Turns quest and achievement events into queued notices and drives the notice panel from a
 * per-frame step. The step starts a notice only while m_IsHidingNotification, the idle flag, is
 * true; showing clears it, and the panel's hide event sets it again and drops the shown head. An
 * open loading screen delays the start until it reports done or is gone. Once the queue has run
 * empty, one progress notice may follow, armed by m_AllowShowNotificationTrack. Initialize
 * connects the events, and UnInitialize disconnects them before it closes the panel.
 */
#include "progression/notices/GameNotificationManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/quests/QuestsManager.h"
#include "screens/loading/UILoadingScreenPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPrefabHolder.h"

namespace Orvel {

GameNotificationManager::GameNotificationManager(QuestsManager& questManager) : m_QuestManager(questManager) {
    m_FindPanel = []() -> NotificationPanelView* {
        UIManager* ui = UIManager::Instance();
        if (ui == nullptr) {
            return nullptr;
        }
        UIPanel* panel = ui->GetPanel(PanelID::UINotificationPanel);
        // Asked every frame while a notice waits, so a build without the panel's layout asks quietly.
        if (panel == nullptr && GameNotificationManager::PanelLayoutExists()) {
            panel = ui->CreatePanel(PanelID::UINotificationPanel);
        }
        // A panel that does not implement the view gives null, just like a missing one, so callers
        // handle a single case.
        return dynamic_cast<NotificationPanelView*>(panel);
    };
    m_FindLoadingScreen = []() -> ZarnTools::Event<>* {
        UIManager* ui = UIManager::Instance();
        UILoadingScreenPanel* loading =
            ui != nullptr ? ui->GetPanel<UILoadingScreenPanel>(PanelID::LoadingScreen) : nullptr;
        // The event's address also identifies the screen: later steps compare it to tell whether
        // the same loading screen is still open.
        return loading != nullptr ? &loading->OnDone : nullptr;
    };
}

bool GameNotificationManager::PanelLayoutExists() {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    const Engine::DataLoader* loader = runtime != nullptr ? runtime->GetService<Engine::DataLoader>() : nullptr;
    return loader != nullptr && loader->HasTemplate(UIPrefabHolder::GetPathToPrefab(PanelID::UINotificationPanel));
}

GameNotificationManager::~GameNotificationManager() {
    UnBindAction();
}

void GameNotificationManager::SetPanelFinders(PanelFinder panel, LoadingScreenFinder loadingScreen) {
    m_FindPanel = std::move(panel);
    m_FindLoadingScreen = std::move(loadingScreen);
}

void GameNotificationManager::Initialize() {
    CreateNotificationPanel();
    BindAction();
}

void GameNotificationManager::UnInitialize() {
    // Unbinding comes first because it needs m_UINotificationPanel, which closing resets to null.
    UnBindAction();
    CloseNotificationPanel();
}

void GameNotificationManager::CreateNotificationPanel() {
    FindOrCreatePanel();
}

void GameNotificationManager::CloseNotificationPanel() {
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->GetPanel(PanelID::UINotificationPanel) != nullptr) {
        ui->ClosePanel(PanelID::UINotificationPanel);
    }
    m_UINotificationPanel = nullptr;
}

// Asks the finder on each call, since the stored pointer may belong to a panel closed elsewhere. A
// null answer is stored too, so the next panel counts as new and gets its listeners.
NotificationPanelView* GameNotificationManager::FindOrCreatePanel() {
    NotificationPanelView* panel = m_FindPanel ? m_FindPanel() : nullptr;
    // A panel made anew (the old one closed) is listened to afresh; the closed one took its listeners with it.
    if (panel != m_UINotificationPanel) {
        m_UINotificationPanel = panel;
        if (panel != nullptr) {
            panel->OnHideNotification.AddListener({this, &GameNotificationManager::ChangeStatusNotification});
            panel->OnHideNotification.AddListener({this, &GameNotificationManager::RemoveNotificationQueue});
        }
    }
    return panel;
}

void GameNotificationManager::BindAction() {
    // Drops an earlier binding, so that binding again does not register the quest and achievement
    // listeners twice.
    UnBindAction();
    m_QuestManager.OnQuestCompleted.AddListener({this, &GameNotificationManager::AddQuestToQueue});
    if (m_Achievements != nullptr) {
        m_Achievements->OnAchivementCompleteFinder.AddListener({this, &GameNotificationManager::AddAchievementToQueue});
    }
    m_Bound = true;
}

void GameNotificationManager::UnBindAction() {
    if (!m_Bound) {
        return;
    }
    m_QuestManager.OnQuestCompleted.RemoveListener({this, &GameNotificationManager::AddQuestToQueue});
    if (m_Achievements != nullptr) {
        m_Achievements->OnAchivementCompleteFinder.RemoveListener(
            {this, &GameNotificationManager::AddAchievementToQueue});
    }
    // The stored pointer may outlive its panel, so it is used only if the finder still returns the
    // same address. The loading screen below is treated likewise.
    if (m_UINotificationPanel != nullptr && m_FindPanel && m_FindPanel() == m_UINotificationPanel) {
        m_UINotificationPanel->OnHideNotification.RemoveListener(
            {this, &GameNotificationManager::ChangeStatusNotification});
        m_UINotificationPanel->OnHideNotification.RemoveListener(
            {this, &GameNotificationManager::RemoveNotificationQueue});
    }
    if (m_WaitingLoadingScreen != nullptr && m_FindLoadingScreen && m_FindLoadingScreen() == m_WaitingLoadingScreen) {
        m_WaitingLoadingScreen->RemoveListener({this, &GameNotificationManager::HandleLoadingDone});
    }
    m_WaitingLoadingScreen = nullptr;
    m_Bound = false;
}

void GameNotificationManager::AddQuestToQueue(ZarnTools::Quest& quest) {
    // The content is taken now, so the notice keeps its text even if the quest leaves the active
    // list while it waits.
    m_NotificationQueue.push_back(Notification::ConvertQuestToNotification(quest));
}

void GameNotificationManager::AddAchievementToQueue(const FinderAchievementReferences& achievement) {
    m_NotificationQueue.push_back(Notification::ConvertAchievementToNotification(achievement));
}

void GameNotificationManager::ProcessNotifications() {
    // The lock pauses only this step; events still add to the queue, and the waiting notices start
    // after the unlock.
    if (!m_ProcessingStatus) {
        return;
    }
    if (m_WaitingLoadingScreen != nullptr) {
        // A loading screen closed without reporting done must not hold the queue for ever.
        ZarnTools::Event<>* loading = m_FindLoadingScreen ? m_FindLoadingScreen() : nullptr;
        // Null and a different event both mean that the awaited screen is gone. The pointer is
        // cleared before showing, so a late done event finds nothing left to do.
        if (loading != m_WaitingLoadingScreen) {
            m_WaitingLoadingScreen = nullptr;
            ShowNotification();
        }
        return;
    }
    // The head stays queued while it is on screen, so only the cleared idle flag keeps the next
    // frames from starting it again.
    if (!m_NotificationQueue.empty() && m_IsHidingNotification) {
        m_IsHidingNotification = false;
        m_AllowShowNotificationTrack = true;
        ShowNotificationIfVisible();
    } else if (m_NotificationQueue.empty() && m_IsHidingNotification && m_AllowShowNotificationTrack) {
        // Disarmed before the attempt, so a run of queued notices is followed by at most one
        // progress notice, even when no quest qualifies.
        m_AllowShowNotificationTrack = false;
        ShowTrackProgresQuest();
    }
}

void GameNotificationManager::ShowNotificationIfVisible() {
    ZarnTools::Event<>* loading = m_FindLoadingScreen ? m_FindLoadingScreen() : nullptr;
    if (loading != nullptr) {
        m_WaitingLoadingScreen = loading;
        loading->AddListener({this, &GameNotificationManager::HandleLoadingDone}, true);
        return;
    }
    ShowNotification();
}

void GameNotificationManager::HandleLoadingDone() {
    // The event may arrive after UnBindAction or the per-frame step has ended the wait; null marks
    // that case.
    if (m_WaitingLoadingScreen == nullptr) {
        return;
    }
    m_WaitingLoadingScreen = nullptr;
    ShowNotification();
}

void GameNotificationManager::ShowNotification() {
    NotificationPanelView* panel = FindOrCreatePanel();
    // A notice that cannot show yet is not lost: it stays at the front, and the idle flag lets the
    // next step try again.
    if (panel == nullptr || panel->IsNoticeActive() || m_NotificationQueue.empty()) {
        m_IsHidingNotification = true;
        return;
    }
    Notification& head = m_NotificationQueue.front();
    // The quest may have gone since it was queued. Its pointer is only compared with the active
    // ones, never followed, and the panel then gets null instead.
    if (!IsActive(head.Quest)) {
        head.Quest = nullptr;
    }
    m_NotificationType = ENotificationType::Default;
    panel->AddNotification(head);
}

void GameNotificationManager::ShowTrackProgresQuest() {
    NotificationPanelView* panel = FindOrCreatePanel();
    if (panel != nullptr && panel->IsNoticeActive()) {
        return;
    }
    m_QuestsProgress = SortQuestByProgress();
    // The list is sorted by falling progress, so the first quest not done is the closest one. With
    // 0.9 (done), 0.6 and 0.2, the quest at 0.6 is shown.
    const auto open = std::find_if(m_QuestsProgress.begin(), m_QuestsProgress.end(),
                                   [](const ZarnTools::Quest* quest) { return !quest->QuestData->IsDone; });
    if (open == m_QuestsProgress.end() || panel == nullptr) {
        m_IsHidingNotification = true;
        return;
    }
    m_IsHidingNotification = false;
    m_NotificationType = ENotificationType::TrackProgress;
    panel->AddTrackQuest(**open);
}

void GameNotificationManager::RemoveNotificationQueue() {
    // Only a default notice came from the queue. When a progress notice hides, the front may hold
    // a notice queued meanwhile and not yet shown, which must stay.
    if (m_NotificationType == ENotificationType::Default && !m_NotificationQueue.empty()) {
        m_NotificationQueue.pop_front();
    }
}

std::vector<ZarnTools::Quest*> GameNotificationManager::SortQuestByProgress() const {
    std::vector<ZarnTools::Quest*> quests = m_QuestManager.GetAllActiveQuests();
    const auto progress = [](const ZarnTools::Quest* quest) {
        const auto& tasks = quest->QuestData->Tasks;
        return !tasks.empty() && tasks.front() ? tasks.front()->Progress : 0.0F;
    };
    // The stable sort keeps quests of equal progress in the quest manager's order, so ties are not
    // reshuffled between calls.
    std::stable_sort(quests.begin(), quests.end(), [&progress](const ZarnTools::Quest* a, const ZarnTools::Quest* b) {
        return progress(a) > progress(b);
    });
    return quests;
}

bool GameNotificationManager::IsActive(const ZarnTools::Quest* quest) const {
    const std::vector<ZarnTools::Quest*> active = m_QuestManager.GetAllActiveQuests();
    return quest != nullptr && std::find(active.begin(), active.end(), quest) != active.end();
}

} // namespace Orvel
