/*
 * Tests the pausable time service and the quality settings. The service is a static that reads a
 * clock supplied by the test, and a component on a runtime object drives it once per frame.
 * Listeners of the frame update are silent during a pause, while pause listeners hear each call
 * that sets the state. The quality tests check how a stored index or an alias is turned into a
 * valid level.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "toolkit/quality/QualitySettingsManager.h"
#include "toolkit/support/ToolkitFixture.h"
#include "toolkit/time/TimeManagement.h"

namespace ToolkitTests {

constexpr std::int64_t MICROS_PER_SECOND = 1000 * 1000;

class TimeManagementTest : public ToolkitFixture {
protected:
    TimeManagementTest() {
        // The clock is replaced before the service is first used, so its starting moment comes
        // from the test's own time. Tests move time forward by changing that value, which is in
        // microseconds.
        Orvel::TimeManagement::SetClock([this] { return now; });
        runtime->CreateObject("Time").AddComponent<Orvel::TimeManagement_Updater>();
        time().TimeDependantUpdate.AddListener(ZarnTools::Callback<>::Lambda(this, [this] { ++ticks; }));
    }
    static Orvel::TimeManagement& time() { return Orvel::TimeManagement::Get(); }

    std::int64_t now = 1'700'000'000 * MICROS_PER_SECOND;
    int ticks = 0;
};

TEST_F(TimeManagementTest, PausedServiceRunsNoListenerAndNewOnesStartAfterThePause) {
    Frames(1);
    EXPECT_EQ(ticks, 1);
    time().SetPauseState(true);
    int late = 0;
    // Added during the pause, this listener must wait like the older one. Reset ends the pause,
    // and the next frame runs both, giving 2 ticks and 1 late call.
    time().TimeDependantUpdate.AddListener(ZarnTools::Callback<>::Lambda(&late, [&late] { ++late; }));
    Frames(2);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(late, 0);
    time().Reset();
    Frames(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(late, 1);
}

TEST_F(TimeManagementTest, EverySetTellsThePauseListenersAndLogs) {
    std::vector<bool> heard;
    time().PauseListeners.AddListener(
        ZarnTools::Callback<bool>::Lambda(&heard, [&heard](bool paused) { heard.push_back(paused); }));
    Log::Capture capture;
    time().SetPauseState(true);
    // Setting the same state again is not filtered out: listeners hear it twice and two warnings
    // are logged.
    time().SetPauseState(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_EQ(capture.Count(Log::Level::Warning), 2);
    EXPECT_TRUE(capture.Contains("PauseState: True"));
    time().Reset();
    EXPECT_EQ(heard.size(), 2u) << "Reset tells nobody";
}

TEST_F(TimeManagementTest, PKeySwitchesThePauseAfterThatFramesListeners) {
    Log::Capture capture;
    runtime->GetInput().PressKey(Engine::Key::P);
    // The listeners run before the key is examined, so this frame still ticks and the pause holds
    // from the next one on.
    Frames(1);
    EXPECT_EQ(ticks, 1) << "the frame's listeners ran by the old state";
    EXPECT_TRUE(time().IsPaused());
    EXPECT_TRUE(capture.Contains("PauseState: True"));
    runtime->GetInput().ReleaseKey(Engine::Key::P);
    Frames(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimeManagementTest, MinutesCountFromTheFirstUse) {
    // The constructor already used the service, so counting began there: 90 seconds later it reads
    // 90 / 60 = 1.5 minutes.
    now += 90 * MICROS_PER_SECOND;
    EXPECT_DOUBLE_EQ(time().InGameMinutes(), 1.5);
}

using QualitySettingsTest = ToolkitFixture;

TEST_F(QualitySettingsTest, StoredIndexSelectsALevelAndIsWrittenBackWithoutSaving) {
    struct Case {
        std::optional<int> stored;
        int selected;
    };
    // Valid indices run from 0 to 2. A missing value, 7 and -4 all select 2, while 1 is kept. The
    // selected index is written back to the store, but no save follows.
    for (const Case& c : std::vector<Case>{{std::nullopt, 2}, {1, 1}, {7, 2}, {-4, 2}}) {
        store.DeleteKey("QUALITY_SETTINGS_KEY");
        if (c.stored) {
            store.SetInt("QUALITY_SETTINGS_KEY", *c.stored);
        }
        Orvel::QualitySettingsManager quality;
        quality.Initialize();
        EXPECT_EQ(quality.GetCurrentQualityLevel(), c.selected);
        EXPECT_EQ(store.GetInt("QUALITY_SETTINGS_KEY", -1), c.selected);
    }
    EXPECT_EQ(store.SaveCount(), 0);
}

TEST_F(QualitySettingsTest, LevelsByAlias) {
    Orvel::QualitySettingsManager quality;
    quality.Initialize();
    EXPECT_EQ(quality.GetQualityKeys(), (std::vector<std::string>{"DISABLED", "BEST_PERFORMANCE", "BEST_QUALITY"}));
    quality.SetQualityLevel("BEST_PERFORMANCE");
    EXPECT_EQ(quality.GetCurrentQualityLevel(), 1);
    Log::Capture capture;
    // Aliases are matched with their case, so this one is unknown. No level object is current
    // afterwards, although the index reads 2.
    quality.SetQualityLevel("best_quality");
    EXPECT_TRUE(capture.Contains("Unable to set quality level for key best_quality"));
    EXPECT_EQ(quality.CurrentQualityLevel(), nullptr);
    EXPECT_EQ(quality.GetCurrentQualityLevel(), 2);
}

} // namespace ToolkitTests
