#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "progression/notices/Notification.h"
#include "progression/notices/NotificationPanelView.h"

namespace Orvel {

class AchievementManager;
class QuestsManager;
struct FinderAchievementReferences;

/// The queue of in-game notices: finished quests and reached achievement goals slide in one at a time, and once
/// the queue is empty one more notice shows the progress of the active quest closest to completion.
class GameNotificationManager {
public:
    enum class ENotificationType : std::int32_t { Default = 0, TrackProgress = 1 };

    using PanelFinder = std::function<NotificationPanelView*()>;
    /// The open loading screen's done event, or null while none is open.
    using LoadingScreenFinder = std::function<ZarnTools::Event<>*()>;

    explicit GameNotificationManager(QuestsManager& questManager);
    ~GameNotificationManager();
    GameNotificationManager(const GameNotificationManager&) = delete;
    GameNotificationManager& operator=(const GameNotificationManager&) = delete;

    /// The achievements whose reached goals make notices; the app gives them before `Initialize`.
    void SetAchievementManager(AchievementManager* achievements) { m_Achievements = achievements; }
    /// Where the notice panel and the loading screen are found; the UI manager's panels unless given.
    void SetPanelFinders(PanelFinder panel, LoadingScreenFinder loadingScreen);

    void Initialize();
    void UnInitialize();
    void CreateNotificationPanel();
    void CloseNotificationPanel();
    void AddQuestToQueue(ZarnTools::Quest& quest);
    void AddAchievementToQueue(const FinderAchievementReferences& achievement);
    /// The per-frame step.
    void ProcessNotifications();
    void PopNotificationLock() { m_ProcessingStatus = false; }
    void PopNotificationUnlock() { m_ProcessingStatus = true; }

    const std::deque<Notification>& Queue() const { return m_NotificationQueue; }
    ENotificationType NotificationType() const { return m_NotificationType; }

    /// Whether the game ships the notice panel's layout.
    static bool PanelLayoutExists();

private:
    void BindAction();
    void UnBindAction();
    NotificationPanelView* FindOrCreatePanel();
    void ShowNotificationIfVisible();
    void ShowNotification();
    void ShowTrackProgresQuest();
    void HandleLoadingDone();
    void ChangeStatusNotification() { m_IsHidingNotification = true; }
    void RemoveNotificationQueue();
    /// The active quests, highest first task progress first; a quest without tasks counts as 0.
    std::vector<ZarnTools::Quest*> SortQuestByProgress() const;
    bool IsActive(const ZarnTools::Quest* quest) const;

    std::deque<Notification> m_NotificationQueue;
    NotificationPanelView* m_UINotificationPanel = nullptr;
    QuestsManager& m_QuestManager;
    AchievementManager* m_Achievements = nullptr;
    std::vector<ZarnTools::Quest*> m_QuestsProgress;
    ENotificationType m_NotificationType = ENotificationType::Default;
    bool m_ProcessingStatus = true;
    bool m_IsHidingNotification = true;
    bool m_AllowShowNotificationTrack = false;
    /// A queued notice waits for the loading screen to report done.
    ZarnTools::Event<>* m_WaitingLoadingScreen = nullptr;
    PanelFinder m_FindPanel;
    LoadingScreenFinder m_FindLoadingScreen;
    bool m_Bound = false;
};

} // namespace Orvel
