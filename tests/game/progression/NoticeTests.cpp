#include <gtest/gtest.h>

#include "game/progression/QuestTesting.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/notices/GameNotificationManager.h"
#include "progression/quests/TaskEventBinders.h"

namespace Orvel {
namespace {

/// The notice panel as the queue sees it: it lists what it was asked to show, and hides when told.
class NoticeTestPanel final : public NotificationPanelView {
public:
    bool IsNoticeActive() const override { return m_Active; }
    void AddNotification(const Notification& notification) override {
        shown.push_back(notification.TitleKey);
        m_Active = true;
    }
    void AddTrackQuest(ZarnTools::Quest& quest) override {
        shown.push_back("progress " + std::to_string(quest.QuestID()));
        m_Active = true;
    }
    /// The notice has slid in and out again.
    void Hide() {
        m_Active = false;
        OnHideNotification.Invoke();
    }

    std::vector<std::string> shown;

private:
    bool m_Active = false;
};

/// What the notices need of a loading screen: its done event.
struct NoticeTestLoadingScreen {
    ZarnTools::Event<> OnDone;
};

class NoticeTest : public ProgressionTesting::QuestTest {
protected:
    void StartNotices() {
        Start();
        notices = std::make_unique<GameNotificationManager>(*manager);
        notices->SetPanelFinders([this] { return &panel; },
                                 [this]() -> ZarnTools::Event<>* { return loadingOpen ? &loading.OnDone : nullptr; });
        notices->Initialize();
    }
    /// One frame: the quests tick, then the notices step.
    void Frame() {
        manager->Tick();
        notices->ProcessNotifications();
    }
    void TearDown() override {
        if (notices) {
            notices->UnInitialize();
        }
        notices.reset();
    }

    NoticeTestPanel panel;
    NoticeTestLoadingScreen loading;
    bool loadingOpen = false;
    std::unique_ptr<GameNotificationManager> notices;
};

/// Two quests done in one frame give two notices in turn (the completion pass walks the list from its end), then one
/// progress notice of the open quest whose first task leads; a done quest is passed over even when its first task
/// leads.
TEST_F(NoticeTest, QueuedNoticesShowInTurnThenTheLeadingOpenQuest) {
    StartNotices();
    statistics[EPlayerStatisticType::GoldEarned] = 500;
    statistics[EPlayerStatisticType::LevelCompleted] = 3;
    QuestEventSources::Get().OnLevelCompleted.Invoke({EGameMode::Level, 3});
    Frame();
    EXPECT_EQ(panel.shown, (std::vector<std::string>{"t2"}));
    Frame();
    EXPECT_EQ(panel.shown.size(), 1u);
    panel.Hide();
    Frame();
    EXPECT_EQ(panel.shown, (std::vector<std::string>{"t2", "t1"}));
    panel.Hide();
    Frame();
    EXPECT_EQ(panel.shown, (std::vector<std::string>{"t2", "t1", "progress 3"}));
    panel.Hide();
    Frame();
    Frame();
    EXPECT_EQ(panel.shown.size(), 3u);
    EXPECT_TRUE(notices->Queue().empty());
}

TEST_F(NoticeTest, QuestNoticeWaitsForTheLoadingScreen) {
    loadingOpen = true;
    StartNotices();
    statistics[EPlayerStatisticType::LevelCompleted] = 3;
    Frame();
    Frame();
    EXPECT_TRUE(panel.shown.empty());
    loading.OnDone.Invoke();
    EXPECT_EQ(panel.shown, (std::vector<std::string>{"t2"}));

    // A loading screen that closes without reporting done lets the next notice through.
    panel.Hide();
    statistics[EPlayerStatisticType::GoldEarned] = 500;
    Frame();
    Frame();
    EXPECT_EQ(panel.shown.size(), 1u);
    loadingOpen = false;
    Frame();
    EXPECT_EQ(panel.shown, (std::vector<std::string>{"t2", "t1"}));
}

/// With every active quest done the progress notice is skipped, and a later achievement notice still shows.
TEST_F(NoticeTest, AchievementNoticeShowsAfterASkippedProgressNotice) {
    StartNotices();
    for (ZarnTools::Quest* quest : manager->GetAllActiveQuests()) {
        quest->QuestData->IsDone = true;
    }
    for (int i = 0; i < 3; ++i) {
        Frame();
        ASSERT_TRUE(panel.IsNoticeActive());
        panel.Hide();
    }
    Frame();
    Frame();
    EXPECT_EQ(panel.shown.size(), 3u);
    AchievementProfileDiagram diagram;
    diagram.TitleKey = "achievement_taps_title";
    PlayerStatisticProperties goal{0, EAchivement::TapsCount, 1000, 0};
    notices->AddAchievementToQueue({&diagram, &goal});
    Frame();
    ASSERT_EQ(panel.shown.size(), 4u);
    EXPECT_EQ(panel.shown.back(), "achievement_taps_title");
    EXPECT_EQ(notices->NotificationType(), GameNotificationManager::ENotificationType::Default);
}

} // namespace
} // namespace Orvel
