/*
 * Checks the loopback device itself: sample types, channel layout, and the refusal of wrong
 * buffers or formats. Each test opens its own device, because the format is fixed at Open, then
 * plays a tone and inspects the interleaved mix it renders. RenderChannel hides the sample type so
 * that float and 16-bit devices can be compared by the same measure.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/audio/AudioTestSupport.h"
#include "platform/log/Log.h"

namespace LoopbackTests {

using namespace AudioTest;
using Platform::LoopbackAudioDevice;
using Platform::LoopbackFormat;
using Platform::LoopbackSampleType;

// A tenth of a second, 4800 frames per channel. It holds 48 cycles of 480 Hz and 120 of 1200 Hz,
// whole numbers, so ToneAmplitude reads either tone without leakage from the other.
constexpr int FRAMES = RATE / 10;
// Maps the lowest 16-bit value to exactly -1.
constexpr float PCM16_FULL_SCALE = 32768.0f;

/// One channel of a rendering, as floats whatever the device's sample type.
std::vector<float> RenderChannel(LoopbackAudioDevice& device, int channel) {
    const LoopbackFormat& format = device.Format();
    // The buffer counts samples, not frames: a stereo device needs 9600 for 4800 frames.
    const auto samples = static_cast<std::size_t>(FRAMES * format.Channels);
    std::vector<float> out;
    // The element type of the buffer must match the device's format; the other type would only
    // render silence.
    if (format.Type == LoopbackSampleType::Float32) {
        std::vector<float> mix(samples);
        device.Render(mix);
        // Starts at the wanted channel and steps by whole frames, which picks that channel out of
        // the interleaved mix.
        for (std::size_t index = channel; index < mix.size(); index += format.Channels) {
            out.push_back(mix[index]);
        }
    } else {
        std::vector<std::int16_t> mix(samples);
        device.Render(mix);
        for (std::size_t index = channel; index < mix.size(); index += format.Channels) {
            out.push_back(mix[index] / PCM16_FULL_SCALE);
        }
    }
    return out;
}

TEST(Loopback, RendersEverySampleTypeAndChannelCountAlike) {
    SoundFolder folder;
    const std::string path = folder.Write("tone", Tone(480.0, 1.0), FileKind::Wav);
    struct Case {
        int Channels;
        LoopbackSampleType Type;
    };
    // Levels are compared only between devices with the same channel count, so mono and stereo may
    // differ in level.
    std::map<int, double> levels;
    for (const Case& c : {Case{1, LoopbackSampleType::Float32}, Case{1, LoopbackSampleType::Int16},
                          Case{2, LoopbackSampleType::Float32}, Case{2, LoopbackSampleType::Int16}}) {
        SCOPED_TRACE(testing::Message() << c.Channels << " channels, type " << static_cast<int>(c.Type));
        auto device = LoopbackAudioDevice::Open({RATE, c.Channels, c.Type});
        ASSERT_TRUE(device);
        device->Play(device->LoadClip(path));
        const std::vector<float> left = RenderChannel(*device, 0);
        const double level = ToneAmplitude(left, 480.0);
        EXPECT_GT(level, 0.2);
        // emplace keeps an entry that is already there, so the Float32 case, which comes first for
        // each count, sets the level and the Int16 case is held to it.
        const auto [first, inserted] = levels.emplace(c.Channels, level);
        EXPECT_NEAR(level, first->second, 1e-3);
    }
}

TEST(Loopback, AStereoClipKeepsItsChannelsApart) {
    SoundFolder folder;
    Platform::SoundData stereo{RATE, 2, {}};
    const Platform::SoundData low = Tone(480.0, 1.0);
    const Platform::SoundData high = Tone(1200.0, 1.0);
    // Left and right alternate, giving each side its own frequency, so leakage or a swap shows up
    // as the wrong tone.
    for (std::size_t index = 0; index < low.Samples.size(); ++index) {
        stereo.Samples.push_back(low.Samples[index]);
        stereo.Samples.push_back(high.Samples[index]);
    }
    auto device = LoopbackAudioDevice::Open({RATE, 2, LoopbackSampleType::Float32});
    ASSERT_TRUE(device);
    device->Play(device->LoadClip(folder.Write("stereo", stereo, FileKind::Wav)));
    std::vector<float> mix(static_cast<std::size_t>(FRAMES * 2));
    device->Render(mix);
    std::vector<float> left;
    std::vector<float> right;
    for (std::size_t index = 0; index < mix.size(); index += 2) {
        left.push_back(mix[index]);
        right.push_back(mix[index + 1]);
    }
    EXPECT_NEAR(ToneAmplitude(left, 480.0), 0.5, 0.01);
    EXPECT_LT(ToneAmplitude(left, 1200.0), 0.01);
    EXPECT_NEAR(ToneAmplitude(right, 1200.0), 0.5, 0.01);
    EXPECT_LT(ToneAmplitude(right, 480.0), 0.01);
}

TEST(Loopback, RenderingIntoTheOtherSampleTypeGivesSilenceAndAnError) {
    SoundFolder folder;
    auto device = LoopbackAudioDevice::Open({RATE, 1, LoopbackSampleType::Int16});
    ASSERT_TRUE(device);
    device->Play(device->LoadClip(folder.Write("tone", Tone(480.0, 1.0), FileKind::Wav)));
    Log::Capture log;
    // Filled with ones so that the zeros must come from Render; a buffer left untouched would
    // fail.
    std::vector<float> wrong(FRAMES, 1.0f);
    device->Render(wrong);
    EXPECT_EQ(Rms(wrong), 0.0);
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
}

TEST(Loopback, AnUnsupportedFormatIsRefused) {
    Log::Capture log;
    // Six channels yield a null device and one logged error, not an exception.
    EXPECT_FALSE(LoopbackAudioDevice::Open({RATE, 6, LoopbackSampleType::Float32}));
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
}

} // namespace LoopbackTests
