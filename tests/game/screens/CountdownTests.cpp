/*
 * Runs the countdown panel by stage time and checks its two endings: the count running out, and a
 * return to the hub cutting it short. Both raise the completion event once and close the panel a
 * frame later. The fixture counts completions and keeps the label, which is read while the panel
 * is open.
 */
#include <gtest/gtest.h>

#include "game/screens/MireldaStage.h"
#include "screens/common/ActiveGameLinks.h"
#include "screens/countdown/UITimeChallengeCountdown.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace MireldaTests {
namespace {

using Orvel::PanelID;
using Orvel::UITimeChallengeCountdown;

class CountdownTest : public ::testing::Test {
protected:
    UITimeChallengeCountdown& Open() {
        auto* countdown = stage.Manager().CreatePanel<UITimeChallengeCountdown>(PanelID::TimeChallengeCountdownPanel);
        EXPECT_NE(countdown, nullptr);
        countdown->Show();
        countdown->OnCountdownCompleted.AddListener(ZarnTools::Callback<>::Lambda(this, [this] { ++completed; }));
        label = countdown->GetObject().Find("Count")->GetComponent<Orvel::UILabel>();
        return *countdown;
    }
    bool IsOpen() { return stage.Manager().GetPanel(PanelID::TimeChallengeCountdownPanel) != nullptr; }

    MireldaStage stage;
    Orvel::UILabel* label = nullptr;
    int completed = 0;
};

// Four steps of 1.4 s, each shrinking away; the start word of a language without it reads as the missing key.
TEST_F(CountdownTest, CountsThreeTwoOneAndTheStartWordThenTellsOnceAndCloses) {
    Open().StartCountingDown();
    const std::vector<std::string> steps{"3", "2", "1", "[game_mode_time_challenge_countdown_start_message]"};
    for (const std::string& step : steps) {
        // Half a step is run before the checks and half after, so samples fall mid-shrink at about
        // 0.7, 2.1, 3.5 and 4.9 s.
        stage.Seconds(0.7f);
        EXPECT_EQ(label->Text(), step);
        const float scale = label->GetObject().LocalScale().x;
        EXPECT_GT(scale, 0.05f) << step;
        EXPECT_LT(scale, 0.95f) << step;
        EXPECT_EQ(completed, 0) << step;
        stage.Seconds(0.7f);
    }
    // Each step may start a frame after the last ended.
    stage.Frames(6);
    EXPECT_EQ(completed, 1);
    stage.Frames(1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(CountdownTest, LeavingForTheHubEndsTheCountAtOnceAndOnlyOnce) {
    ZarnTools::Event<> backToHub;
    Orvel::ActiveGameLinks& links = Orvel::ActiveGameLinks::Get();
    // The links are set before the panel opens, so that it can subscribe to this local event.
    links.addBackToMainHubListener = [&](const ZarnTools::Callback<>& listener) {
        backToHub.AddListener(listener);
    };
    links.removeBackToMainHubListener = [&](const ZarnTools::Callback<>& listener) {
        backToHub.RemoveListener(listener);
    };
    UITimeChallengeCountdown& countdown = Open();
    countdown.StartCountingDown();
    stage.Seconds(1);
    backToHub.Invoke();
    EXPECT_EQ(completed, 1);
    stage.Frames(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(backToHub.ListenerCount(), 0u) << "the closed panel stops listening";
    // Six more seconds outlast the full 5.6 s count, so a step still running would raise a second
    // completion.
    stage.Seconds(6);
    EXPECT_EQ(completed, 1);
    // The links are global and their lambdas refer to the local event, so they must be cleared
    // before it goes out of scope.
    links = {};
}

} // namespace
} // namespace MireldaTests
