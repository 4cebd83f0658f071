/*
 * Generates sine tones, writes them to sound files through libsndfile, renders a loopback device
 * and measures the resulting samples. Tests usually pass a tone through SoundFolder to get a path,
 * load or stream that path on the Mixer's device, and hand the rendered samples to the measuring
 * functions. Those work on plain spans of samples, so they treat one channel at a time and know
 * nothing of the device.
 */
#include "platform/audio/AudioTestSupport.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <sndfile.h>
#include <unistd.h>

namespace AudioTest {

const char* Extension(FileKind kind) {
    return kind == FileKind::Wav ? ".wav" : ".ogg";
}

Platform::SoundData Tone(double frequency, double seconds, float amplitude, int channels) {
    Platform::SoundData sound{RATE, channels, {}};
    // Rounded, not truncated, so a product just below a whole number does not lose a frame; 0.25 s
    // gives 12000 frames.
    const auto frames = static_cast<std::size_t>(std::llround(seconds * RATE));
    sound.Samples.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(frame) / RATE;
        // Samples are interleaved: each frame holds the same value once per channel.
        sound.Samples.insert(sound.Samples.end(), static_cast<std::size_t>(channels),
                             amplitude * static_cast<float>(std::sin(phase)));
    }
    return sound;
}

// The result carries the rate and channel count of the first sound; the second adds only its
// samples, so both must match.
Platform::SoundData Join(const Platform::SoundData& first, const Platform::SoundData& second) {
    Platform::SoundData joined = first;
    joined.Samples.insert(joined.Samples.end(), second.Samples.begin(), second.Samples.end());
    return joined;
}

SoundFolder::SoundFolder() {
    // The process id separates test programs running at the same time, and the counter separates
    // folders within one of them.
    static std::atomic<int> count{0};
    m_Path = std::filesystem::temp_directory_path() /
             ("orvel-sounds-" + std::to_string(getpid()) + "-" + std::to_string(count++));
    std::filesystem::create_directories(m_Path);
}

SoundFolder::~SoundFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string SoundFolder::Write(const std::string& name, const Platform::SoundData& sound, FileKind kind) const {
    const std::string path = PathOf(name + Extension(kind));
    SF_INFO info{};
    info.samplerate = sound.SampleRate;
    info.channels = sound.Channels;
    // Neither format keeps the floats exactly: WAV rounds to 16 bits and Vorbis is lossy, so
    // comparisons need a tolerance.
    info.format = kind == FileKind::Wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16) : (SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        // With no open handle, sf_strerror takes a null pointer and describes the last failed
        // open.
        throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    }
    sf_writef_float(file, sound.Samples.data(), sound.Frames());
    sf_close(file);
    return path;
}

// Throws when no device opens, so Device and the arrow operator can rely on a non-null pointer.
Mixer::Mixer(const Platform::AudioSettings& settings)
    : m_Device(Platform::LoopbackAudioDevice::Open({RATE, 1, Platform::LoopbackSampleType::Float32}, settings)) {
    if (!m_Device) {
        throw std::runtime_error("no loopback sound device");
    }
}

std::vector<float> Mixer::Render(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(std::llround(seconds * RATE)));
    for (std::size_t done = 0; done < samples.size(); done += FRAME) {
        // The last block may be short: 4825 samples make six blocks of 800 and one of 25. Update
        // follows that one too.
        const std::size_t count = std::min<std::size_t>(FRAME, samples.size() - done);
        m_Device->Render(std::span<float>(samples).subspan(done, count));
        m_Device->Update();
    }
    return samples;
}

// A full-scale reading is not 1 for a sine: an amplitude of 0.5 measures about 0.354. No samples
// measure 0.
double Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The count resolves steps of rate / size. Half a second of 480 Hz starting at phase zero has
// about 239 rising crossings in 24000 samples and reads 478 Hz, so callers allow for that.
double MeasuredFrequency(std::span<const float> samples, int rate) {
    int crossings = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        crossings += samples[index - 1] < 0.0f && samples[index] >= 0.0f ? 1 : 0;
    }
    return samples.empty() ? 0.0 : crossings * static_cast<double>(rate) / static_cast<double>(samples.size());
}

// Exact when the span holds whole cycles: 800 samples of a 480 Hz tone are 8 cycles, and amplitude
// 0.5 gives a magnitude of 200, scaled back by 2 / 800. Phase does not matter.
double ToneAmplitude(std::span<const float> samples, double frequency, int rate) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / rate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (float sample : samples) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    // Rounding can leave the power slightly below zero when the tone is absent, and the square
    // root would then be NaN.
    return samples.empty() ? 0.0 : 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

// Phase counts here, unlike in ToneAmplitude: a 480 Hz tone of amplitude 0.5 that is one sample
// late already deviates by about 0.03.
double DeviationFromTone(std::span<const float> samples, double frequency, double startSeconds, float amplitude,
                         int rate) {
    double deviation = 0.0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double time = startSeconds + static_cast<double>(index) / rate;
        const double expected = amplitude * std::sin(2.0 * std::numbers::pi * frequency * time);
        deviation = std::max(deviation, std::abs(samples[index] - expected));
    }
    return deviation;
}

std::span<const float> Between(const std::vector<float>& samples, double from, double to, int rate) {
    const auto first = std::min(static_cast<std::size_t>(std::llround(from * rate)), samples.size());
    // Clamping to first keeps the length from going negative, and an end past the rendering is cut
    // to its size. The span only views the vector, so a temporary one must be used within the same
    // expression.
    const auto last = std::clamp(static_cast<std::size_t>(std::llround(to * rate)), first, samples.size());
    return std::span<const float>(samples).subspan(first, last - first);
}

} // namespace AudioTest
