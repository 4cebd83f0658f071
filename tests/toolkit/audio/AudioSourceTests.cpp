/*
 * Plays short written tones through one source and checks its state and position after counted
 * frames. The rig renders a sixtieth of a second per frame, so positions follow from frame counts.
 * The same steps run on a streamed clip and one in memory.
 */
#include <gtest/gtest.h>

#include "toolkit/audio/AudioTestRig.h"

namespace AudioRigTests {

using AudioSourcePlayback = AudioRig;

TEST_F(AudioSourcePlayback, AClipPlayedOutStaysAtItsEndUntilPlayedAgain) {
    constexpr double LENGTH = 0.5;
    constexpr double FRAME_SECONDS = 1.0 / 60.0;
    WriteTone("Effects/Short.wav", 600.0, LENGTH);
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "in memory");
        auto& source = runtime->CreateObject("Source").AddComponent<Engine::AudioSource>();
        source.SetClip(LoadTone("Effects/Short.wav", streamed));
        ASSERT_NEAR(source.Clip()->Length(), LENGTH, 1e-6);
        EXPECT_EQ(source.Clip()->Name(), "Short");

        source.Play();
        Frames(15);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(source.Time(), 15 * FRAME_SECONDS, 0.003);
        source.Pause();
        Frames(10);
        EXPECT_TRUE(source.IsPaused());
        EXPECT_NEAR(source.Time(), 15 * FRAME_SECONDS, 0.003);
        source.UnPause();
        // At the pause 0.25 s had played. Thirty more frames offer 0.5 s, more than the 0.25 s
        // left, so the position must rest at exactly 0.5.
        Frames(30);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_DOUBLE_EQ(source.Time(), LENGTH);

        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_LT(source.Time(), 0.003);
        source.Stop();
        EXPECT_DOUBLE_EQ(source.Time(), 0.0);

        source.SetLoop(true);
        source.Play();
        // 45 frames are 0.75 s, so the position has wrapped once, to about 0.25 s.
        Frames(45);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_LT(source.Time(), LENGTH);
        source.GetObject().Destroy();
        Frame();
    }
}

TEST_F(AudioSourcePlayback, WithoutASoundDeviceNothingPlays) {
    WriteTone("Effects/Short.wav", 600.0, 0.5);
    auto& source = runtime->CreateObject("Source").AddComponent<Engine::AudioSource>();
    source.SetClip(LoadTone("Effects/Short.wav", false));
    // The clip was loaded while the device was registered. The rig still owns the device; just the
    // runtime's registration goes.
    runtime->SetService<Platform::AudioDevice>(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

} // namespace AudioRigTests
