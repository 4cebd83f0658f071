#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/LoopbackAudioDevice.h"
#include "platform/audio/SoundFile.h"

/// Test tones written to files, a loopback mixer driven frame by frame, and measures of what it rendered.
namespace AudioTest {

constexpr int RATE = 48000;
/// One game frame at 60 frames a second.
constexpr int FRAME = RATE / 60;

enum class FileKind { Wav, Ogg };
const char* Extension(FileKind kind);

/// A sine of the given frequency; mono unless asked otherwise.
Platform::SoundData Tone(double frequency, double seconds, float amplitude = 0.5f, int channels = 1);
/// One sound after the other (same rate and channels).
Platform::SoundData Join(const Platform::SoundData& first, const Platform::SoundData& second);

/// A folder of sound files that is removed with it.
class SoundFolder {
public:
    SoundFolder();
    ~SoundFolder();
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    std::string Write(const std::string& name, const Platform::SoundData& sound, FileKind kind) const;
    std::string PathOf(const std::string& name) const { return (m_Path / name).string(); }

private:
    std::filesystem::path m_Path;
};

/// A mono loopback device advanced in game frames, with `Update` between them as the game loop would.
class Mixer {
public:
    explicit Mixer(const Platform::AudioSettings& settings = {});

    Platform::LoopbackAudioDevice& Device() { return *m_Device; }
    Platform::LoopbackAudioDevice* operator->() { return m_Device.get(); }

    /// Renders the next stretch of time and returns its samples.
    std::vector<float> Render(double seconds);

private:
    std::unique_ptr<Platform::LoopbackAudioDevice> m_Device;
};

double Rms(std::span<const float> samples);
/// The frequency of a steady tone, from the count of its rising zero crossings.
double MeasuredFrequency(std::span<const float> samples, int rate = RATE);
/// The amplitude of one frequency in the samples (a Goertzel filter).
double ToneAmplitude(std::span<const float> samples, double frequency, int rate = RATE);
/// The largest difference between the samples and a sine of the given frequency and amplitude that was
/// `startSeconds` in at the first sample.
double DeviationFromTone(std::span<const float> samples, double frequency, double startSeconds, float amplitude = 0.5f,
                         int rate = RATE);
/// The stretch from `from` to `to` seconds of a rendering.
std::span<const float> Between(const std::vector<float>& samples, double from, double to, int rate = RATE);

} // namespace AudioTest
