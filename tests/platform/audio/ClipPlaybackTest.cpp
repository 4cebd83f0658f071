/*
 * Exercises clips, which are loaded once and played by voices, by rendering a loopback device and
 * measuring the sound as well as asking the device for its state. The fixture writes each tone to
 * a file, loads it and plays it; time passes only when a test calls Render, so results do not
 * depend on the wall clock. Levels are mostly compared as ratios against a reference rendering.
 * Several tests start a sound while the previous one is still fading, and therefore measure only
 * after SETTLE_SECONDS.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioTestSupport.h"
#include "platform/log/Log.h"

namespace ClipPlaybackTests {

using namespace AudioTest;
using Platform::ClipId;
using Platform::PlayOptions;
using Platform::VoiceId;
using Platform::VoiceState;

// One cycle is exactly 100 samples at RATE, so the clip lengths used here hold whole cycles and a
// loop joins without a step.
constexpr double TONE_HZ = 480.0;
// Gain changes glide over a few milliseconds; measure after them.
constexpr double SETTLE_SECONDS = 0.05;

class ClipPlayback : public ::testing::Test {
protected:
    // Uses EXPECT because a fatal ASSERT is only allowed in functions returning void. The running
    // number gives each clip its own file.
    ClipId Load(const Platform::SoundData& sound, FileKind kind = FileKind::Wav) {
        const ClipId clip = mixer->LoadClip(folder.Write("clip" + std::to_string(++files), sound, kind));
        EXPECT_TRUE(clip.IsValid());
        return clip;
    }

    // Declared before the mixer, so it is destroyed after it and the files outlast the device.
    SoundFolder folder;
    Mixer mixer;
    int files = 0;
};

TEST_F(ClipPlayback, LoadsBothFormatsWithTheirLengthAndReportsBadFiles) {
    EXPECT_NEAR(mixer->ClipSeconds(Load(Tone(TONE_HZ, 0.25), FileKind::Wav)), 0.25, 1e-6);
    EXPECT_NEAR(mixer->ClipSeconds(Load(Tone(TONE_HZ, 0.75), FileKind::Ogg)), 0.75, 1e-6);

    Log::Capture log;
    EXPECT_FALSE(mixer->LoadClip(folder.PathOf("missing.ogg")).IsValid());
    // Four channels are written without trouble but refused on loading; the log must then name the
    // channel count.
    EXPECT_FALSE(mixer->LoadClip(folder.Write("quad", Tone(TONE_HZ, 0.1, 0.5f, 4), FileKind::Wav)).IsValid());
    EXPECT_EQ(log.Count(Log::Level::Error), 2);
    EXPECT_TRUE(log.Contains("missing.ogg"));
    EXPECT_TRUE(log.Contains("4 channels"));
}

TEST_F(ClipPlayback, VolumeAndMasterVolumeScaleTheAmplitude) {
    const ClipId clip = Load(Tone(TONE_HZ, 1.0));
    const VoiceId reference = mixer->Play(clip);
    const double full = Rms(Between(mixer.Render(0.3), SETTLE_SECONDS, 0.3));
    mixer->Stop(reference);
    // Guards the ratios below, which divide by this level and would mean nothing if the reference
    // were silent.
    ASSERT_GT(full, 0.1);

    struct Case {
        float Volume;
        float Master;
        double Ratio;
    };
    // Volume and master multiply, so 0.5 and 0.5 give 0.25. The last case shows that a volume
    // above 1 is held at 1: asking for 2.0 plays at the reference level.
    for (const Case& c : {Case{0.5f, 1.0f, 0.5}, Case{0.25f, 1.0f, 0.25}, Case{1.0f, 0.5f, 0.5}, Case{0.5f, 0.5f, 0.25},
                          Case{0.0f, 1.0f, 0.0}, Case{2.0f, 1.0f, 1.0}}) {
        SCOPED_TRACE(testing::Message() << "volume " << c.Volume << ", master " << c.Master);
        mixer->SetMasterVolume(c.Master);
        const VoiceId voice = mixer->Play(clip, {.Volume = c.Volume});
        EXPECT_NEAR(Rms(Between(mixer.Render(0.3), SETTLE_SECONDS, 0.3)) / full, c.Ratio, 0.01);
        // The fade of this voice runs into the next rendering, but falls within the stretch that
        // Between skips.
        mixer->Stop(voice);
    }
}

TEST_F(ClipPlayback, VolumeChangesWhilePlaying) {
    const VoiceId voice = mixer->Play(Load(Tone(TONE_HZ, 1.0)));
    const double before = Rms(Between(mixer.Render(0.2), SETTLE_SECONDS, 0.2));
    mixer->SetVolume(voice, 0.5f);
    const double after = Rms(Between(mixer.Render(0.2), SETTLE_SECONDS, 0.2));
    EXPECT_NEAR(after / before, 0.5, 0.01);
}

TEST_F(ClipPlayback, PitchMultipliesFrequencyAndSpeed) {
    const ClipId clip = Load(Tone(TONE_HZ, 2.0));
    // At pitch 2.0 half a second of rendering uses 1.0 s of the clip, so the 2 s clip does not end
    // while being measured. Position counts clip time, not elapsed time: pitch 1.5 gives 0.75.
    for (const float pitch : {0.5f, 1.0f, 1.5f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "pitch " << pitch);
        const VoiceId voice = mixer->Play(clip, {.Pitch = pitch});
        const std::vector<float> sound = mixer.Render(0.5);
        EXPECT_NEAR(MeasuredFrequency(sound) / TONE_HZ, pitch, 0.01);
        EXPECT_NEAR(mixer->Position(voice), 0.5 * pitch, 0.01);
        mixer->Stop(voice);
    }
    const VoiceId changed = mixer->Play(clip);
    mixer.Render(0.1);
    mixer->SetPitch(changed, 2.0f);
    EXPECT_NEAR(MeasuredFrequency(Between(mixer.Render(0.5), 0.02, 0.5)) / TONE_HZ, 2.0, 0.01);
}

TEST_F(ClipPlayback, AOneShotEndsAndALoopKeepsSounding) {
    const ClipId clip = Load(Tone(TONE_HZ, 0.1));
    const VoiceId once = mixer->Play(clip);
    const VoiceId looped = mixer->Play(clip, {.Loop = true});
    // Muting does not stop a voice: it goes on silently and still ends when its 0.1 s are over.
    mixer->SetVolume(once, 0.0f);
    mixer.Render(0.2);
    EXPECT_EQ(mixer->State(once), VoiceState::Stopped);
    ASSERT_EQ(mixer->State(looped), VoiceState::Playing);

    // A second of laps is one unbroken tone.
    EXPECT_LT(DeviationFromTone(mixer.Render(1.0), TONE_HZ, 0.2), 1e-3);
    // A looping voice reports its place within the current lap, not the 1.2 s rendered so far.
    EXPECT_LT(mixer->Position(looped), 0.1);

    // Clearing the flag lets the current lap finish; 0.15 s is enough for whatever remains of a
    // 0.1 s lap.
    mixer->SetLooping(looped, false);
    mixer.Render(0.15);
    EXPECT_EQ(mixer->State(looped), VoiceState::Stopped);
}

TEST_F(ClipPlayback, PauseHoldsThePlaceAndResumeGoesOn) {
    const VoiceId voice = mixer->Play(Load(Tone(TONE_HZ, 1.0)));
    mixer.Render(0.2);
    mixer->Pause(voice);
    EXPECT_EQ(mixer->State(voice), VoiceState::Paused);
    const double held = mixer->Position(voice);
    EXPECT_LT(Rms(Between(mixer.Render(0.3), SETTLE_SECONDS, 0.3)), 1e-4);
    // Exact equality: the position must not creep forward while the paused sound ramps down.
    EXPECT_DOUBLE_EQ(mixer->Position(voice), held);

    mixer->Resume(voice);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    EXPECT_GT(Rms(Between(mixer.Render(0.2), SETTLE_SECONDS, 0.2)), 0.1);
    EXPECT_NEAR(mixer->Position(voice), held + 0.2, 0.005);
}

TEST_F(ClipPlayback, PositionCanBeSetAndRead) {
    // Low for the first half second, high for the second: a jump must be heard, not only reported.
    const ClipId clip = Load(Join(Tone(TONE_HZ, 0.5), Tone(2 * TONE_HZ, 0.5)));
    const VoiceId voice = mixer->Play(clip);
    mixer->SetPosition(voice, 0.6);
    EXPECT_NEAR(mixer->Position(voice), 0.6, 0.001);
    // The higher tone begins at 0.5 s, which is 480 whole cycles of 960 Hz, so its phase matches a
    // sine counted from zero. One sample off would deviate by about 0.06, far over the limit.
    EXPECT_LT(DeviationFromTone(mixer.Render(0.2), 2 * TONE_HZ, 0.6), 1e-3);
    EXPECT_NEAR(mixer->Position(voice), 0.8, 0.001);

    mixer->SetPosition(voice, 0.1);
    EXPECT_LT(DeviationFromTone(mixer.Render(0.2), TONE_HZ, 0.1), 1e-3);
}

TEST_F(ClipPlayback, StaleIdsAreIgnored) {
    const ClipId clip = Load(Tone(TONE_HZ, 1.0));
    const VoiceId first = mixer->Play(clip);
    mixer->Stop(first);
    EXPECT_EQ(mixer->State(first), VoiceState::Stopped);
    const VoiceId second = mixer->Play(clip);
    // The same voice may carry the new sound; the old id must not reach it.
    mixer->Pause(first);
    // If this reached the second sound, the level measured below would be zero.
    mixer->SetVolume(first, 0.0f);
    mixer->Resume(first);
    EXPECT_TRUE(mixer->IsPlaying(second));
    EXPECT_GT(Rms(Between(mixer.Render(0.2), SETTLE_SECONDS, 0.2)), 0.1);
    EXPECT_EQ(mixer->State(VoiceId{}), VoiceState::Stopped);
    EXPECT_FALSE(mixer->Play(ClipId{}).IsValid());
}

// The loop is the oldest voice of all, yet the fourth Play takes the first one-shot instead.
// Nothing is rendered between the calls, so age has to come from the order of the Play calls, not
// from progress through the clip.
TEST_F(ClipPlayback, AFullPoolGivesUpItsOldestOneShotFirst) {
    Mixer small({.EffectVoices = 3, .StreamVoices = 0});
    const ClipId clip = small->LoadClip(folder.Write("long", Tone(TONE_HZ, 2.0), FileKind::Wav));
    const VoiceId loop = small->Play(clip, {.Loop = true});
    const VoiceId oldest = small->Play(clip);
    const VoiceId newer = small->Play(clip);
    const VoiceId newest = small->Play(clip);
    EXPECT_TRUE(small->IsPlaying(loop));
    EXPECT_EQ(small->State(oldest), VoiceState::Stopped);
    EXPECT_TRUE(small->IsPlaying(newer));
    EXPECT_TRUE(small->IsPlaying(newest));
}

// Unloading also invalidates the clip id: its length reads as 0 and playing it gives an invalid
// voice, while the voice that was using it stops even though it loops.
TEST_F(ClipPlayback, UnloadingAClipSilencesItsVoices) {
    const ClipId clip = Load(Tone(TONE_HZ, 1.0));
    const VoiceId voice = mixer->Play(clip, {.Loop = true});
    mixer.Render(0.1);
    mixer->UnloadClip(clip);
    EXPECT_EQ(mixer->State(voice), VoiceState::Stopped);
    EXPECT_EQ(mixer->ClipSeconds(clip), 0.0);
    EXPECT_FALSE(mixer->Play(clip).IsValid());
    EXPECT_LT(Rms(Between(mixer.Render(0.2), SETTLE_SECONDS, 0.2)), 1e-4);
}

TEST_F(ClipPlayback, StoppingRampsTheSoundDownInsteadOfCuttingIt) {
    // A loop stopped near the crest of its wave: cut there, the mix would drop from the crest to nothing in one
    // sample, a click. It fades over a few milliseconds instead, each step no larger than the tone's own.
    const ClipId clip = Load(Tone(TONE_HZ, 1.0));
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "a loop" : "a one-shot");
        const VoiceId voice = mixer->Play(clip, {.Loop = loop});
        // 0.1 s is 48 whole cycles, and the extra quarter cycle ends the rendering near the crest:
        // 4825 samples in all.
        const std::vector<float> before = mixer.Render(0.1 + 0.25 / TONE_HZ);
        mixer->Stop(voice);
        EXPECT_EQ(mixer->State(voice), VoiceState::Stopped);
        const std::vector<float> after = mixer.Render(0.1);

        float ordinary = 0;
        // Only the second half is scanned, so that nothing from the start of the sound counts as
        // its normal step, which is about 0.03 here.
        for (std::size_t index = before.size() / 2; index + 1 < before.size(); ++index) {
            ordinary = std::max(ordinary, std::abs(before[index + 1] - before[index]));
        }
        ASSERT_GT(ordinary, 0.01f);
        // The seam between the two renderings is included, since a hard cut would show exactly
        // there, as a step of almost 0.5.
        float largest = std::abs(after.front() - before.back());
        for (std::size_t index = 0; index + 1 < after.size(); ++index) {
            largest = std::max(largest, std::abs(after[index + 1] - after[index]));
        }
        EXPECT_LT(largest, ordinary * 1.1f);
        EXPECT_LT(Rms(Between(after, 0.02, 0.1)), 1e-4);

        // The voice is free again: the next sound plays from its start.
        const VoiceId next = mixer->Play(clip);
        EXPECT_TRUE(mixer->IsPlaying(next));
        EXPECT_GT(Rms(Between(mixer.Render(0.2), SETTLE_SECONDS, 0.2)), 0.1);
        mixer->Stop(next);
        // Lets the fade run out, so the next pass compares steps of its own sound only.
        mixer.Render(0.1);
    }
}

} // namespace ClipPlaybackTests
