/*
 * Drives the reward panel queue only through the panel manager: the tests create and close panels,
 * then check which are visible and how many still wait. The queue is attached once the fixture has
 * started and detached in TearDown, before any member is destroyed.
 */
#include <gtest/gtest.h>

#include "game/ui/UiTestFixture.h"
#include "shell/core/RewardPanelsController.h"

namespace Orvel {
namespace {

class RewardQueueTest : public UiTestFixture {
protected:
    void SetUp() override {
        Start();
        queue.Initialize();
    }
    void TearDown() override { queue.UnInitialize(); }

    bool Visible(PanelID id) const { return manager->IsPanelVisible(id); }

    RewardPanelsController queue;
};

TEST_F(RewardQueueTest, ShowsRewardPanelsOneAtATimeInCreationOrder) {
    manager->CreatePanel(PanelID::GameOver);
    manager->CreatePanel(PanelID::QuestRewardPanel);
    manager->CreatePanel(PanelID::MainHub);
    EXPECT_TRUE(Visible(PanelID::GameOver));
    // The quest panel already exists but waits hidden. Closing GameOver brings it up within the
    // same call, since no frame is stepped before the next check.
    EXPECT_FALSE(Visible(PanelID::QuestRewardPanel));
    EXPECT_TRUE(Visible(PanelID::MainHub)) << "other panels are never hidden";
    manager->ClosePanel(PanelID::GameOver);
    EXPECT_TRUE(Visible(PanelID::QuestRewardPanel));
    manager->ClosePanel(PanelID::QuestRewardPanel);
    EXPECT_FALSE(queue.IsQueueInProgress());
}

TEST_F(RewardQueueTest, APanelClosedBeforeItsTurnNeverHoldsUpTheQueue) {
    manager->CreatePanel(PanelID::GameOver);
    manager->CreatePanel(PanelID::QuestRewardPanel);
    manager->CreatePanel(PanelID::GoldRewardPanel);
    manager->ClosePanel(PanelID::QuestRewardPanel);
    // The panel on screen is not counted. Two were waiting behind GameOver and the closed one has
    // left, so only GoldRewardPanel remains.
    EXPECT_EQ(queue.QueuedCount(), 1u);
    manager->ClosePanel(PanelID::GameOver);
    EXPECT_TRUE(Visible(PanelID::GoldRewardPanel));
    manager->ClosePanel(PanelID::GoldRewardPanel);
    EXPECT_FALSE(queue.IsQueueInProgress());
    manager->CreatePanel(PanelID::QuestRewardPanel);
    EXPECT_TRUE(Visible(PanelID::QuestRewardPanel)) << "the queue is idle again and shows the next one at once";
}

} // namespace
} // namespace Orvel
