/*
 * Exercises streams, which a voice plays from a file path instead of a loaded clip, for both WAV
 * and Ogg. Rendering through Mixer alternates short blocks with Update, and the output is compared
 * sample by sample with an ideal sine, so a gap, repeat or misplaced seek shows as a deviation.
 * One test calls the device's Render directly to leave Update out. Tests that play several sounds
 * in turn stop each one and render its fade before measuring the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/audio/AudioTestSupport.h"
#include "platform/log/Log.h"

namespace StreamPlaybackTests {

using namespace AudioTest;
using Platform::VoiceId;
using Platform::VoiceState;

// At RATE the two tones take 100 and 40 samples a cycle. One game frame of 800 samples therefore
// holds 8 and 20 whole cycles, which lets ToneAmplitude separate them frame by frame.
constexpr double LOW_HZ = 480.0;
constexpr double HIGH_HZ = 1200.0;
// Has to equal the default amplitude of Tone, which the tests here rely on when they write their
// files.
constexpr float AMPLITUDE = 0.5f;
constexpr double SETTLE = 0.05;
/// Long enough for a stopped sound to have faded out.
constexpr double FADE_OUT = 0.02;

class StreamPlayback : public ::testing::TestWithParam<FileKind> {
protected:
    /// How far the rendering may stray from the ideal tone: 16-bit rounding, or the codec's loss.
    double Tolerance() const { return GetParam() == FileKind::Wav ? 1e-3 : 0.05; }

    // Each call writes a new file, so a stream that is still playing does not have its file
    // overwritten.
    std::string Write(const Platform::SoundData& sound) {
        return folder.Write("stream" + std::to_string(++files), sound, GetParam());
    }

    // Outlives the mixer, which is declared after it and so destroyed first.
    SoundFolder folder;
    Mixer mixer;
    int files = 0;
};

INSTANTIATE_TEST_SUITE_P(Kinds, StreamPlayback, ::testing::Values(FileKind::Wav, FileKind::Ogg),
                         [](const auto& info) { return info.param == FileKind::Wav ? "Wav" : "Ogg"; });

TEST_P(StreamPlayback, PlaysThroughItsEndAndStops) {
    const VoiceId voice = mixer->PlayStream(Write(Tone(LOW_HZ, 1.5)));
    ASSERT_TRUE(mixer->IsPlaying(voice));
    const std::vector<float> sound = mixer.Render(2.0);
    // Compared from the very first sample: a stream starts at full level, without a fade-in.
    EXPECT_LT(DeviationFromTone(Between(sound, 0.0, 1.5), LOW_HZ, 0.0), Tolerance());
    // Starts 10 ms after the end of the sound, where only silence may follow.
    EXPECT_LT(Rms(Between(sound, 1.51, 2.0)), 1e-3);
    EXPECT_EQ(mixer->State(voice), VoiceState::Stopped);
}

TEST_P(StreamPlayback, LoopsWithoutAGap) {
    // Whole numbers of cycles, so that each lap joins the tone to itself; the shorter file laps within one buffer.
    for (const double length : {0.1, 0.5}) {
        SCOPED_TRACE(testing::Message() << length << " s");
        const VoiceId voice = mixer->PlayStream(Write(Tone(LOW_HZ, length)), {.Loop = true});
        // 2.35 s is 23.5 laps of the short file and 4.7 of the long one, all measured against a
        // single unbroken sine.
        EXPECT_LT(DeviationFromTone(mixer.Render(2.35), LOW_HZ, 0.0), Tolerance());
        EXPECT_TRUE(mixer->IsPlaying(voice));
        // The place within the lap: 0.05 s for the short file and 0.35 s for the long one.
        EXPECT_NEAR(mixer->Position(voice), std::fmod(2.35, length), 0.002);
        mixer->Stop(voice);
        // A stopped sound fades out over a few milliseconds before the next is measured.
        mixer.Render(FADE_OUT);
    }
}

TEST_P(StreamPlayback, PositionCanBeSetAndRead) {
    const VoiceId voice = mixer->PlayStream(Write(Join(Tone(LOW_HZ, 1.0), Tone(HIGH_HZ, 1.0))));
    mixer.Render(0.2);
    EXPECT_NEAR(mixer->Position(voice), 0.2, 0.002);

    mixer->SetPosition(voice, 1.25);
    // Read before anything more is rendered, so the new position must be reported at once.
    EXPECT_NEAR(mixer->Position(voice), 1.25, 0.002);
    // The higher tone starts after 1.0 s, which is 1200 of its cycles, so its phase fits a sine
    // counted from zero. Sound still waiting from before the jump would deviate at the first
    // sample.
    EXPECT_LT(DeviationFromTone(mixer.Render(0.5), HIGH_HZ, 1.25), Tolerance());
    EXPECT_NEAR(mixer->Position(voice), 1.75, 0.002);

    // Moved while paused, it stays paused and starts from there.
    mixer->Pause(voice);
    mixer->SetPosition(voice, 0.5);
    EXPECT_EQ(mixer->State(voice), VoiceState::Paused);
    EXPECT_NEAR(mixer->Position(voice), 0.5, 0.002);
    // Rendering while paused must not use up the stream; the resumed tone is expected at 0.5 s,
    // not 0.7.
    EXPECT_LT(Rms(Between(mixer.Render(0.2), SETTLE, 0.2)), 1e-3);
    mixer->Resume(voice);
    EXPECT_LT(DeviationFromTone(mixer.Render(0.3), LOW_HZ, 0.5), Tolerance());
    EXPECT_NEAR(mixer->Position(voice), 0.8, 0.002);

    // Past the end of a stream that does not loop is its end.
    mixer->SetPosition(voice, 5.0);
    // Holds without another Render: the call to SetPosition itself ends the stream.
    EXPECT_EQ(mixer->State(voice), VoiceState::Stopped);
}

TEST_P(StreamPlayback, VolumeAndPitchApply) {
    struct Case {
        float Volume;
        float Pitch;
    };
    const std::string path = Write(Tone(LOW_HZ, 2.0));
    for (const Case& c : {Case{1.0f, 1.0f}, Case{0.5f, 1.0f}, Case{1.0f, 2.0f}, Case{0.25f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "volume " << c.Volume << ", pitch " << c.Pitch);
        const VoiceId voice = mixer->PlayStream(path, {.Volume = c.Volume, .Pitch = c.Pitch});
        const std::vector<float> sound = mixer.Render(0.5);
        // The RMS of a sine is its amplitude divided by the square root of two, so volume 0.25
        // gives about 0.088.
        EXPECT_NEAR(Rms(Between(sound, SETTLE, 0.5)), c.Volume * AMPLITUDE / std::numbers::sqrt2, 0.01);
        EXPECT_NEAR(MeasuredFrequency(sound) / LOW_HZ, c.Pitch, 0.01);
        // Position counts file time: half a second at pitch 2 is 1.0 s, still inside the 2 s file.
        EXPECT_NEAR(mixer->Position(voice), 0.5 * c.Pitch, 0.002);
        mixer->Stop(voice);
        mixer.Render(FADE_OUT);
    }
}

TEST_P(StreamPlayback, TwoStreamsCrossFadeByTheirVolumes) {
    const VoiceId outgoing = mixer->PlayStream(Write(Tone(LOW_HZ, 1.0)), {.Loop = true});
    // Starts silent but must still play, so that it is already running when its volume rises.
    const VoiceId incoming = mixer->PlayStream(Write(Tone(HIGH_HZ, 1.0)), {.Volume = 0.0f, .Loop = true});
    ASSERT_TRUE(incoming.IsValid());
    // A fade of 1.5 s is longer than either 1 s file, so both streams loop while it is under way.
    constexpr int FADE_FRAMES = 90;
    for (int frame = 0; frame <= FADE_FRAMES; ++frame) {
        const float mix = static_cast<float>(frame) / FADE_FRAMES;
        mixer->SetVolume(outgoing, 1.0f - mix);
        mixer->SetVolume(incoming, mix);
        const std::vector<float> sound = mixer.Render(1.0 / 60.0);
        // Each change glides in over the start of the frame, from the last frame's level.
        const double lastMix = std::max(frame - 1, 0) / static_cast<double>(FADE_FRAMES);
        // The frame's average level lies halfway between the old and new volume. At frame 45 that
        // is about 0.494, so the low tone should measure 0.253 and the high one 0.247.
        const double expected = (mix + lastMix) / 2.0;
        ASSERT_NEAR(ToneAmplitude(sound, LOW_HZ), AMPLITUDE * (1.0 - expected), 0.02) << "frame " << frame;
        ASSERT_NEAR(ToneAmplitude(sound, HIGH_HZ), AMPLITUDE * expected, 0.02) << "frame " << frame;
    }
    mixer->Stop(outgoing);
    EXPECT_TRUE(mixer->IsPlaying(incoming));
    EXPECT_NEAR(ToneAmplitude(Between(mixer.Render(0.5), SETTLE, 0.5), HIGH_HZ), AMPLITUDE, 0.01);
}

TEST_P(StreamPlayback, LoopingCanBeTurnedOffAndOnWhilePlaying) {
    const VoiceId voice = mixer->PlayStream(Write(Tone(LOW_HZ, 0.5)), {.Loop = true});
    mixer.Render(0.6);
    // 0.6 s into a 0.5 s loop is 0.1 s into the second lap. That lap still plays its remaining 0.4
    // s, and no third may be heard.
    mixer->SetLooping(voice, false);
    const std::vector<float> ending = mixer.Render(0.5);
    EXPECT_LT(DeviationFromTone(Between(ending, 0.0, 0.4), LOW_HZ, 0.1), Tolerance());
    EXPECT_LT(Rms(Between(ending, 0.41, 0.5)), 1e-3);
    EXPECT_EQ(mixer->State(voice), VoiceState::Stopped);

    const VoiceId again = mixer->PlayStream(Write(Tone(LOW_HZ, 0.5)));
    mixer.Render(0.4);
    mixer->SetLooping(again, true);
    // The end comes 0.1 s into this rendering. Looping was switched on before it, so the tone must
    // carry on across the join, and the other 0.4 s leave the position where it began.
    EXPECT_LT(DeviationFromTone(mixer.Render(0.5), LOW_HZ, 0.4), Tolerance());
    EXPECT_TRUE(mixer->IsPlaying(again));
    EXPECT_NEAR(mixer->Position(again), 0.4, 0.002);
}

TEST_P(StreamPlayback, ALongFrameThatDrainsTheQueueDoesNotEndTheStream) {
    const VoiceId voice = mixer->PlayStream(Write(Tone(LOW_HZ, 3.0)));
    std::vector<float> hitch(RATE * 2);
    // Two seconds in one call, with no Update in between to supply more sound. The voice must
    // still count as playing, because the 3 s file has not reached its end.
    mixer->Render(hitch);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Update();
    // Only the tone's level is checked, since ToneAmplitude ignores phase; where in the file the
    // stream picks up again is left open.
    EXPECT_GT(ToneAmplitude(mixer.Render(0.2), LOW_HZ), 0.45);
    EXPECT_TRUE(mixer->IsPlaying(voice));
}

TEST(StreamVoices, AreLimitedAndFreedWhenAStreamStops) {
    SoundFolder folder;
    Mixer mixer({.StreamVoices = 1});
    const std::string path = folder.Write("music", Tone(LOW_HZ, 1.0), FileKind::Ogg);
    const VoiceId first = mixer->PlayStream(path);
    {
        Log::Capture log;
        // The single stream voice is busy, so the newcomer is refused with a warning; the stream
        // already playing is not taken over.
        EXPECT_FALSE(mixer->PlayStream(path).IsValid());
        EXPECT_EQ(log.Count(Log::Level::Warning), 1);
        EXPECT_FALSE(mixer->PlayStream(folder.PathOf("missing.ogg")).IsValid());
        // A missing file must be named even while no voice is free.
        EXPECT_TRUE(log.Contains("missing.ogg"));
    }
    mixer->Stop(first);
    // No Render follows Stop, so the voice must be available again at once, without waiting for
    // the fade.
    EXPECT_TRUE(mixer->PlayStream(path).IsValid());
}

} // namespace StreamPlaybackTests
