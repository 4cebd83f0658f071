/*
 * Builds a runtime around a loopback sound device, writes sine tones as WAV files into a temporary
 * folder, and measures the sound that comes back. The constructor registers the device and paths
 * before it adds the toolkit system. From then on a frame steps the game, renders a fixed block of
 * samples and updates the device. The measuring functions are free of state and work on whatever
 * block a frame returned.
 */
#include "toolkit/audio/AudioTestRig.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include <unistd.h>

namespace AudioRigTests {
namespace WavFile {

// Emits the low byte first: 48000 is 0xBB80, so four bytes come out as 80 BB 00 00.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int index = 0; index < bytes; ++index) {
        out.put(static_cast<char>((value >> (8 * index)) & 0xffu));
    }
}

/// A minimal RIFF file: one mono 16-bit PCM chunk.
void Write(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    // The RIFF size leaves out its own eight-byte prefix. The 36 is 4 for WAVE, 8 + 16 for the
    // format chunk and 8 for the data chunk's header.
    constexpr std::uint32_t HEADER_BYTES = 36;
    constexpr std::uint32_t FORMAT_BYTES = 16;
    constexpr std::uint32_t PCM = 1;
    constexpr std::uint32_t BYTES_PER_SAMPLE = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BYTES_PER_SAMPLE);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    PutLittleEndian(out, HEADER_BYTES + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, FORMAT_BYTES, 4);
    PutLittleEndian(out, PCM, 2);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, RATE, 4);
    PutLittleEndian(out, RATE * BYTES_PER_SAMPLE, 4);
    PutLittleEndian(out, BYTES_PER_SAMPLE, 2);
    PutLittleEndian(out, 8 * BYTES_PER_SAMPLE, 2);
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
}

} // namespace WavFile

double Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (const float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// One crossing in a block of 800 samples stands for 60 Hz, so short blocks give coarse answers. A
// crossing needs a sample before it, so one at the very first sample is not counted.
double MeasuredFrequency(std::span<const float> samples) {
    int crossings = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        crossings += samples[index - 1] < 0.0f && samples[index] >= 0.0f ? 1 : 0;
    }
    return samples.empty() ? 0.0 : crossings * static_cast<double>(RATE) / static_cast<double>(samples.size());
}

double ToneAmplitude(std::span<const float> samples, double frequency) {
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / RATE);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (const float sample : samples) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // Rounding can leave a tiny negative power for an absent tone, which would make the square
    // root NaN without the clamp below.
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return samples.empty() ? 0.0 : 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

AudioRig::AudioRig() : m_FrameSamples(SAMPLES_PER_FRAME) {
    // The process id and the counter keep rigs in parallel processes, and rigs within one process,
    // out of each other's folders.
    static std::atomic<int> count{0};
    m_Folder = std::filesystem::temp_directory_path() /
               ("orvel-audio-rig-" + std::to_string(getpid()) + "-" + std::to_string(count++));
    std::filesystem::create_directories(m_Folder);
    m_Device = Platform::LoopbackAudioDevice::Open({RATE, 1, Platform::LoopbackSampleType::Float32});
    if (!m_Device) {
        throw std::runtime_error("no loopback sound device");
    }
    runtime->SetService<Platform::AudioDevice>(m_Device.get());
    paths.AddRoot(m_Folder);
    paths.AddRoot(ORVEL_TEST_DATA);
    services.Paths = &paths;
    runtime->AddSystem(services);
}

AudioRig::~AudioRig() {
    // Sources and clips go before the device that plays them.
    runtime.reset();
    m_Device.reset();
    // With an error code, a failed removal is ignored rather than thrown out of the destructor,
    // which would end the test run.
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

void AudioRig::WriteTone(const std::string& relative, double frequency, double seconds, float amplitude) {
    constexpr double FULL_SCALE = 32767.0;
    const auto frames = static_cast<std::size_t>(std::llround(seconds * RATE));
    std::vector<std::int16_t> samples(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double phase = 2.0 * std::numbers::pi * frequency * static_cast<double>(frame) / RATE;
        // At the default amplitude of 0.8 the peak is 26214. An amplitude above 1 would leave the
        // 16-bit range.
        samples[frame] = static_cast<std::int16_t>(std::lround(FULL_SCALE * amplitude * std::sin(phase)));
    }
    WavFile::Write(m_Folder / "Sounds" / relative, samples);
}

std::shared_ptr<Engine::AudioClip> AudioRig::LoadTone(const std::string& relative, bool streamed) {
    return Engine::AudioClip::Load(m_Device.get(), (m_Folder / "Sounds" / relative).string(), {.Streamed = streamed});
}

Orvel::AudioManager& AudioRig::CreateManager(bool withBanks) {
    Engine::Object& object = runtime->CreateObject("AudioManager");
    object.BeginWiring();
    auto& manager = object.AddComponent<Orvel::AudioManager>();
    // The bank file is set before the wiring is finished and before the first frame runs.
    if (withBanks) {
        manager.SetSoundBankFile({MANIFEST});
    }
    object.FinishWiring();
    Frame();
    return manager;
}

// The span views the rig's own buffer, so the next frame overwrites it: measure first, or copy.
// The rendered length stays at 800 samples whatever stepSeconds is.
std::span<const float> AudioRig::Frame() {
    runtime->Step(stepSeconds);
    m_Device->Render(m_FrameSamples);
    m_Device->Update();
    return m_FrameSamples;
}

void AudioRig::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Frame();
    }
}

} // namespace AudioRigTests
