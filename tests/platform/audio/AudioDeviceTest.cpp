/*
 * Checks what a caller gets when nothing can be heard: a usable device object rather than a null
 * pointer. One test asks for an output that does not exist; the other drives the null device
 * directly through loading, playing, volume and unloading.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/log/Log.h"

namespace AudioDeviceTests {

using namespace AudioTest;

TEST(AudioDevice, WithoutTheOutputItFallsBackToSilenceWithOneLine) {
    Log::Capture log;
    std::unique_ptr<Platform::AudioDevice> device = Platform::OpenAudioDevice({.DeviceName = "no such output"});
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->HasOutput());
    // The three levels are summed, so the one line may have any of them, but a second line at any
    // of them fails the test.
    EXPECT_EQ(log.Count(Log::Level::Warning) + log.Count(Log::Level::Error) + log.Count(Log::Level::Info), 1);
    EXPECT_TRUE(log.Contains("no such output"));
}

TEST(NullAudioDevice, ChecksFilesAndKnowsLengthsButPlaysNothing) {
    SoundFolder folder;
    Platform::NullAudioDevice device;
    const Platform::ClipId clip = device.LoadClip(folder.Write("clip", Tone(480.0, 0.4), FileKind::Ogg));
    ASSERT_TRUE(clip.IsValid());
    EXPECT_NEAR(device.ClipSeconds(clip), 0.4, 1e-6);

    const Platform::VoiceId voice = device.Play(clip, {.Loop = true});
    EXPECT_EQ(device.State(voice), Platform::VoiceState::Stopped);
    EXPECT_FALSE(device.PlayStream(folder.Write("music", Tone(480.0, 0.4), FileKind::Ogg), {}).IsValid());
    device.SetMasterVolume(0.25f);
    EXPECT_EQ(device.MasterVolume(), 0.25f);

    Log::Capture log;
    EXPECT_FALSE(device.LoadClip(folder.PathOf("missing.wav")).IsValid());
    device.PlayStream(folder.PathOf("missing.ogg"), {});
    // One error for the clip and one for the stream: a missing file is reported even though
    // neither would have sounded.
    EXPECT_EQ(log.Count(Log::Level::Error), 2);
    device.UnloadClip(clip);
    EXPECT_EQ(device.ClipSeconds(clip), 0.0);
}

} // namespace AudioDeviceTests
