/*
 * Exercises GameplayCore in two ways: the pause flag and its event on a bare object, and the
 * reward panel queue on the UI fixture, where reward panels are held back between Initialize and
 * UnInitialize.
 */
#include <gtest/gtest.h>

#include "game/ui/UiTestFixture.h"
#include "shell/core/GameplayCore.h"

namespace Orvel {
namespace {

TEST(GameplayCore, EveryPauseRequestIsRaisedButTheSetterIsQuiet) {
    GameplayCore core;
    std::vector<bool> raised;
    int key = 0;
    core.OnGamePause.AddListener(
        ZarnTools::Callback<bool>::Lambda(&key, [&](bool paused) { raised.push_back(paused); }));
    core.SetPauseGameState(false);
    EXPECT_FALSE(core.GamePaused());
    core.SetPauseGameState(true);
    core.SetPauseGameState(true);
    EXPECT_TRUE(core.GamePaused());
    // Changes the flag without touching the event, so raised stays at the three entries from the
    // calls above: false, true, true.
    core.SetGamePaused(false);
    EXPECT_FALSE(core.GamePaused());
    EXPECT_EQ(raised, (std::vector{false, true, true})) << "also when nothing changes; the setter raises nothing";
}

class GameplayCoreQueueTest : public UiTestFixture {
protected:
    void SetUp() override { Start(); }
    GameplayCore core;
};

TEST_F(GameplayCoreQueueTest, StartsAndStopsTheRewardQueue) {
    core.Initialize();
    manager->CreatePanel(PanelID::GameOver);
    manager->CreatePanel(PanelID::QuestRewardPanel);
    EXPECT_EQ(core.RewardPanelsController().QueuedCount(), 1u) << "the second reward panel waits";
    manager->ClosePanel(PanelID::GameOver);
    manager->ClosePanel(PanelID::QuestRewardPanel);
    core.UnInitialize();
    // The same order as before, GameOver and then a reward panel, but now the second one shows at
    // once instead of being queued.
    manager->CreatePanel(PanelID::GameOver);
    manager->CreatePanel(PanelID::GoldRewardPanel);
    EXPECT_FALSE(core.RewardPanelsController().IsQueueInProgress()) << "no longer watching the panels";
    EXPECT_TRUE(manager->IsPanelVisible(PanelID::GoldRewardPanel));
}

} // namespace
} // namespace Orvel
